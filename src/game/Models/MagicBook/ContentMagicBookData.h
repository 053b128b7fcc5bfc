/// What the magic book holds: sections of chapters of pages. Texts are string keys; pictures and styles are
/// names in the book's stylesheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {
class Files;
}

namespace mw::game {

enum class PageLayout { Basic, TwoImages, ImageWithDescription, LongImage, Image };

/// A chapter's content. Each layout reads the members that it has a place for.
struct LayoutConfig {
    /// One text for each page.
    std::vector<std::string> textsByPage;
    std::string title;
    std::string subtitle;
    std::string titleStyle = "TitleDark";
    std::string textStyle = "TextDark";
    std::string image;
    std::string descriptionTitle;
    std::string descriptionText;
    /// The circle behind a spell's animation.
    std::string bigImageBackground;
    std::string animation;
    std::string smallImage;
    std::string smallText;
};

struct ChapterConfig {
    /// Unique in the book. The save and the story's triggers name the chapter by it.
    std::string key;
    /// The two locks as a new player finds them; from then on the save decides.
    bool lockedByText = false;
    std::optional<int> lockedByTrivia;
    std::string background = "BackgroundLight";
    /// Of the first page, and the same throughout a section. Later pages are basic.
    PageLayout layout = PageLayout::Basic;
    LayoutConfig layoutConfig;

    [[nodiscard]] int pageCount() const { return static_cast<int>(layoutConfig.textsByPage.size()); }
};

struct SectionConfig {
    /// The tab's two images are named by this and "On" or "Off".
    std::string button;
    std::string title;
    std::vector<ChapterConfig> chapters;
};

struct ContentMagicBookData {
    static constexpr std::string_view kFileName = "assets/ContentMagicBook/Book.json";

    /// The setting that holds the locks.
    std::string saveKey;
    /// In the order of the tabs. Neither this nor any list in it is empty.
    std::vector<SectionConfig> sectionConfigs;

    /// Reads the shipped book; a fault in it throws an `Error` that names the place.
    [[nodiscard]] static ContentMagicBookData load(const Files& files);
};

} // namespace mw::game
