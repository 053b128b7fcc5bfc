#pragma once

#include "game/Screens/ContentMagicBook/ContentMagicBookStylesheet.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class ZMI18n;
class ZMStyle;
struct SkeletonServices;
} // namespace mw::zm

namespace mw::game {

/// The plate that covers a locked page, with a column of things on it under a heading. Its origin is the
/// page's centre.
class Seal : public Group, public zm::ZMGameObject {
public:
    using Paper = ContentMagicBookStylesheet::Paper;

    [[nodiscard]] const Group& column() const { return *column_; }
    [[nodiscard]] zm::Header& heading() const { return *heading_; }

protected:
    /// The column starts with the heading, and is at first centred on the page.
    Seal(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n, Paper paper,
         std::string_view headingKey);

    /// Adds a centred text to the column.
    std::shared_ptr<Node> addText(const zm::TextStyle& style, std::string_view key, double width);
    /// Spreads the column's items, each of which is centred on its position. One of them may count for
    /// another height than its own.
    void spread(zm::Distribution distribution, const Node& oddItem, double oddHeight);

    std::shared_ptr<Group> column_;

private:
    const zm::ZMStyle& style_;
    const zm::ZMI18n& i18n_;
    std::shared_ptr<zm::Header> heading_;
};

/// The notice on the later pages of a chapter that waits for its riddle.
class OverlayTrivia final : public Seal {
public:
    OverlayTrivia(const zm::CoreServices& core, const zm::ZMStyle& style, const zm::ZMI18n& i18n,
                  Paper paper);
};

/// Stands in for every page of a chapter that the story has not opened yet. It brings its own paper.
class PageLocked final : public Seal {
public:
    explicit PageLocked(const zm::SkeletonServices& services);
};

} // namespace mw::game
