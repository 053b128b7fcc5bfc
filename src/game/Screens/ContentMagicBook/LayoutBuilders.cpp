/*
 * Sets the words and pictures of one book page into a group whose origin is the page's centre.
 * build() picks the layout and hands it to a Typesetter made for that page alone. The bounds of an
 * item, read once it is inserted, give the place of those that follow, so the order of the steps
 * is part of the layout. The long-image layout also cuts its text with splitBoldRuns(), to set
 * each piece in its own style.
 */
#include "game/Screens/ContentMagicBook/LayoutBuilders.h"

#include "game/Screens/ContentMagicBook/ContentMagicBookStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game::LayoutBuilders {
namespace {

namespace styles = ContentMagicBookStylesheet;
using Point = zm::ReferencePoint;

// The edges around a centre at 0: x runs from -136.5 to 136.5, and y from -194 at the top to 194
// at the bottom. The margins below are measured inwards from these, which puts kTitleY at -169.
constexpr Bounds kPage = Bounds::around({}, styles::kPageSize);
constexpr double kMargin = 20;
constexpr double kBasicMargin = 24;
constexpr double kLeft = kPage.xMin + kMargin;
constexpr double kRight = kPage.xMax - kMargin;
constexpr double kPictureLeft = kPage.xMin + 19;
constexpr double kTitleY = kPage.yMin + 25;
constexpr double kBigPictureScale = 0.95;
constexpr double kParagraphGap = 3;
/// Keeps a spell's sparks off the page's border.
constexpr Size kSpellClip{kPage.width() - 35, kPage.height()};

// Being a game object as well as a clip, it can take the spell's skeleton as a child, and Page,
// which tests a layout for ZMGameObject, can then link the whole to itself.
class SpellPage final : public Container, public zm::ZMGameObject {
public:
    explicit SpellPage(const zm::CoreServices& services) : Container(kSpellClip), ZMGameObject(services) {}
};

zm::SkeletonConfig spellPreview(const std::string& animation) {
    const auto sparks = [](const char* file) {
        return zm::EmitterConfig{.filePath = styles::kFolder + file,
                                 .assetsPath = styles::kFolder,
                                 .textureFileName = "particle_spellpath.png"};
    };
    return {.json = styles::kFolder + "spells_preview.json",
            .playOnStart = {{animation, true}},
            .customAttachmentConfigs = {.emitter = {{"particle_light", sparks("light.json")},
                                                    {"particle_dark", sparks("dark.json")}}}};
}

// Trims the space character only, not tabs or line breaks. In a text of nothing but spaces the
// first search gives npos, which min() turns into the full length; the second gives npos on the
// empty rest, and npos + 1 wraps to 0, so the result is empty.
std::string withoutOuterSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

/// Sets one page. Each step puts one of an item's reference points somewhere and answers what the item
/// covers, for the next to be placed by.
class Typesetter {
public:
    Typesetter(const zm::SkeletonServices& services, const LayoutConfig& config, const std::string& textKey)
        : services_(services), config_(config), text_(services.i18n.t(textKey)) {}

    std::shared_ptr<Group> basic() {
        paragraph(styles::textStyle(config_.textStyle), text_, kPage.xMin + kBasicMargin,
                  kPage.xMax - kBasicMargin, kPage.yMin + kBasicMargin);
        return group_;
    }

    std::shared_ptr<Group> twoImages() {
        const auto page = std::make_shared<SpellPage>(services_);
        // Must come before anything is placed: place() inserts into group_, and items set earlier
        // would stay behind in the old group.
        group_ = page;
        const zm::TextStyle& ink = styles::textStyle(config_.textStyle);

        const Bounds heading = title(styles::textStyle(config_.titleStyle));
        const Bounds circle = picture(styles::imageStyle(config_.bigImageBackground), Point::TopCenter,
                                      {0, heading.yMax + 3}, kBigPictureScale);
        page->gameObject_insert(page->add<zm::ZMSkeleton>(services_, spellPreview(config_.animation)))
            ->setPosition(circle.center());

        const Bounds emblem =
            picture(styles::imageStyle(config_.smallImage), Point::TopLeft, {kLeft, circle.yMax + 5});
        // paragraph() takes words that are already translated, so the key goes through t() here,
        // whereas line() is given the key itself.
        paragraph(ink, services_.i18n.t(config_.smallText), emblem.xMax + 5, kRight, emblem.center().y + 2,
                  Point::CenterLeft);
        paragraph(ink, text_, kLeft, kRight, emblem.yMax + 1);
        return page;
    }

    std::shared_ptr<Group> imageWithDescription() {
        const double top = titleWithSubtitle().yMax + 10;
        const Bounds image = picture(styles::imageStyle(config_.image), Point::TopLeft, {kPictureLeft, top});
        const Bounds lead = line(styles::text::DescriptionTitleDark, config_.descriptionTitle, Point::TopLeft,
                                 {image.xMax + 6, top});
        line(styles::text::DescriptionTextDark, config_.descriptionText, Point::TopLeft,
             {lead.xMin, lead.yMax + 4});
        paragraph(styles::text::TextDark, text_, kLeft, kRight, image.yMax + 7);
        return group_;
    }

    std::shared_ptr<Group> longImage() {
        const Bounds divider = titleWithSubtitle();
        // Centred between the divider and the bottom margin: with a divider that ends at -120, the
        // centre is at (-120 + 194 - 20) / 2 = 27.
        const Bounds image = picture(styles::imageStyle(config_.image), Point::CenterLeft,
                                     {kPictureLeft, (divider.yMax + kPage.yMax - kMargin) / 2});

        const double firstLine = divider.yMax + 8;
        std::optional<Bounds> column;
        // Each piece is placed by the height of all those before it. If a plain first piece is 30
        // high, the second starts at firstLine + 33; if that one is 20 high, the column has grown
        // to 53 and the third starts at firstLine + 56. Earlier gaps are part of the column's
        // height and needn't be summed apart.
        for (const auto& [words, bold] : splitBoldRuns(text_)) {
            const double top =
                firstLine + (column ? column->height() : 0) + (column || bold ? kParagraphGap : 0);
            const Bounds set = paragraph(bold ? styles::text::TextBoldDark : styles::text::TextDark, words,
                                         image.xMax + 4, kRight, top);
            column = column.value_or(set).united(set);
        }
        return group_;
    }

    std::shared_ptr<Group> image() {
        const Bounds heading = title(styles::text::TitleDark);
        const Bounds divider = picture(styles::image::Divider, Point::TopCenter, {0, heading.yMax + 5});
        const Bounds image = picture(styles::imageStyle(config_.image), Point::TopCenter,
                                     {0, divider.yMax + 5}, kBigPictureScale);
        // Places the text as if the picture had its full size: one of 200 is drawn 190 high, yet
        // the text starts 101 below its centre, not 96.
        const double unscaledBottom = image.center().y + image.height() / kBigPictureScale / 2;
        paragraph(styles::text::TextDark, text_, kLeft, kRight, unscaledBottom + 1);
        return group_;
    }

private:
    // The bounds are in the coordinates of group_, which are the page's own, so a caller can use
    // them directly to place the next item.
    Bounds place(const std::shared_ptr<Node>& item, Point point, Vec2 position) {
        item->setAnchor(zm::convertReferencePointConstantsToAnchor(point));
        item->setPosition(position);
        return group_->insert(item)->boundsInParent();
    }

    Bounds picture(const zm::ImageParams& style, Point point, Vec2 position, double scale = 1) {
        const auto image = services_.style.newImage(style);
        image->setScale(scale);
        return place(image, point, position);
    }

    Bounds line(const zm::TextStyle& style, const std::string& key, Point point, Vec2 position) {
        return place(services_.style.newText({.style = style, .label = key, .localize = true}), point,
                     position);
    }

    // The text's reference point goes to the left edge, so it takes one of the left-hand points to
    // keep the words between left and right.
    Bounds paragraph(const zm::TextStyle& style, const std::string& words, double left, double right,
                     double y, Point point = Point::TopLeft) {
        return place(services_.style.newText({.style = style, .label = words, .width = right - left}), point,
                     {left, y});
    }

    Bounds title(const zm::TextStyle& style) {
        return line(style, config_.title, Point::Center, {0, kTitleY});
    }

    /// Answers the divider under them.
    Bounds titleWithSubtitle() {
        const Bounds heading = title(styles::text::TitleDark);
        const Bounds subtitle =
            line(styles::text::SubtitleDark, config_.subtitle, Point::TopCenter, {0, heading.yMax});
        return picture(styles::image::Divider, Point::Center, {0, subtitle.yMax + 5});
    }

    const zm::SkeletonServices& services_;
    const LayoutConfig& config_;
    std::string text_;
    std::shared_ptr<Group> group_ = std::make_shared<Group>();
};

} // namespace

std::shared_ptr<Group> build(const zm::SkeletonServices& services, const ChapterConfig& chapter,
                             int pageIndex) {
    // Pages count from 1 but their texts from 0, and at() refuses a page that has no text. Only
    // the first page gets the chapter's own layout; later ones carry text alone.
    Typesetter page(services, chapter.layoutConfig, chapter.layoutConfig.textsByPage.at(pageIndex - 1));
    switch (pageIndex == 1 ? chapter.layout : PageLayout::Basic) {
    case PageLayout::TwoImages:
        return page.twoImages();
    case PageLayout::ImageWithDescription:
        return page.imageWithDescription();
    case PageLayout::LongImage:
        return page.longImage();
    case PageLayout::Image:
        return page.image();
    case PageLayout::Basic:
        break;
    }
    return page.basic();
}

// Takes one run and the plain text before it on each pass: "One <b>two</b> three" gives "One",
// then "two" in bold, then "three". The closing tag is sought from the opening one on, so a stray
// one before it stays in the plain text. An empty text gives no paragraphs, but spaces alone
// between two runs give an empty one.
std::vector<Paragraph> splitBoldRuns(std::string_view text) {
    constexpr std::string_view kOpen = "<b>";
    constexpr std::string_view kClose = "</b>";

    std::vector<Paragraph> paragraphs;
    while (!text.empty()) {
        const std::size_t open = text.find(kOpen);
        const std::size_t close = text.find(kClose, open);
        if (close == std::string_view::npos) {
            paragraphs.push_back({withoutOuterSpaces(text)});
            break;
        }
        if (open > 0)
            paragraphs.push_back({withoutOuterSpaces(text.substr(0, open))});
        paragraphs.push_back({withoutOuterSpaces(text.substr(0, close).substr(open + kOpen.size())), true});
        text.remove_prefix(close + kClose.size());
    }
    return paragraphs;
}

} // namespace mw::game::LayoutBuilders
