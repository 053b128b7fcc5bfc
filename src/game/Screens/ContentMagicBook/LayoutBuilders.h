/// The five ways in which a page of the magic book sets its words and pictures.
#pragma once

#include "game/Models/MagicBook/ContentMagicBookData.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw {
class Group;
}

namespace mw::game::LayoutBuilders {

/// What stands on one of a chapter's pages, which count from 1. The group's origin is the page's centre, and
/// it is a game object if something on it moves.
[[nodiscard]] std::shared_ptr<Group> build(const zm::SkeletonServices& services, const ChapterConfig& chapter,
                                           int pageIndex);

struct Paragraph {
    std::string text;
    bool bold = false;

    bool operator==(const Paragraph&) const = default;
};

/// Cuts a text at its "<b>…</b>" runs, which do not nest, and trims the spaces of each piece. A "<b>" that is
/// never closed is plain text.
[[nodiscard]] std::vector<Paragraph> splitBoldRuns(std::string_view text);

} // namespace mw::game::LayoutBuilders
