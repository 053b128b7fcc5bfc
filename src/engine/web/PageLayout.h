#pragma once

#include "base/Color.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"

namespace mw {

class Fonts;
class Group;

/// Lays out a page of HTML and CSS, one CSS pixel to the content unit, and paints it as nodes.
/// It runs no scripts and fetches nothing by itself.
class PageLayout {
public:
    /// What a page refers to. Whatever has not arrived, or may not be had, is answered as empty.
    struct Sources {
        std::function<std::string(const Url&)> stylesheet;
        std::function<TexturePtr(const Url&)> picture;
    };

    PageLayout(Fonts& fonts, const std::string& html, Url address, Size window, Sources sources);
    ~PageLayout();

    /// Whether a page's elements nest too deeply for it to be laid out in good time, or at all. Judged by its
    /// tags alone, so it errs towards refusing.
    [[nodiscard]] static bool nestsTooDeeply(std::string_view html);

    [[nodiscard]] double height() const;
    /// The page's top left corner goes to the group's origin. Answers the colour that lies behind it all.
    std::optional<Color> paint(Group& target);
    [[nodiscard]] std::optional<Url> linkAt(Vec2 point) const;

private:
    class Document;
    std::unique_ptr<Document> document_;
};

} // namespace mw
