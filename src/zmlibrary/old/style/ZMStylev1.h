/// The first version of the style factory, for apps that still ask for it by its versioned name. It draws
/// with today's factory and controls; what it adds is its own default stylesheet, its stricter stylesheet
/// checks, and the button, scroll view, table view and page marker as they used to be styled.
///
///     const auto style = modules.require<ZMStylev1>("ZMStyle-v1");
///     style->configureDefaultStyleSheet("Stylesheets.Old");
///     stage.insert(style->newButton({.style = "ok", .label = "OK", .onReleaseOutside = undo}));
///
/// What it makes may use it, so it outlives its drawings.
#pragma once

#include "zmlibrary/controls/buttons/StyledButtons.h"
#include "zmlibrary/controls/gauges/LevelBar.h"
#include "zmlibrary/controls/gauges/PageMarker.h"
#include "zmlibrary/controls/lists/StyledLists.h"
#include "zmlibrary/controls/maps/ZMParallax.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {

/// Named as the push button used to take them.
struct ButtonStylev1 {
    static constexpr std::string_view kCategory = "buttons";

    /// With a sheet, `defaultImage` must be one of its frames and gives the button its size.
    SheetRef imageSheet;
    std::string defaultImage;
    /// The released image where there is none.
    std::string overImage;
    /// Without a sheet: the size of a drawn button in `defaultColor`, `overColor` while pressed.
    std::optional<double> width, height;
    std::optional<Color> defaultColor, overColor, strokeColor;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<DefaultAndOver<Color>> labelColor;
    /// The point of the label that lies where its centre would.
    std::optional<ReferencePoint> labelReferencePoint;
    /// Of the label from the centre.
    double xOffset = 0;
    double yOffset = 0;
    bool emboss = false;
};

struct ButtonParamsv1 {
    std::string id = "bt";
    StyleRef<ButtonStylev1> style;
    std::string label;
    /// The centre of the screen when absent.
    std::optional<double> x, y;
    std::optional<double> labelWidth, labelHeight;

    ButtonAction onPress;
    /// Within the button.
    ButtonAction onRelease;
    /// Beyond it, or a touch that the system cancelled. A state button's entries have none.
    ButtonAction onReleaseOutside;
    std::function<void(const TouchEvent&, bool withinBounds)> onDrag;
    /// Hears every phase in place of all the others.
    ButtonAction onEvent;
    StyleSheetRef styleSheet;
};

struct StateButtonParamsv1 {
    struct State {
        /// Its place is the state button's.
        ButtonParamsv1 button;
        std::optional<ZMStateButton::Key> state;
    };

    std::vector<State> states;
    /// A number counts from 1 here.
    ZMStateButton::Key initialState = 1;
    double x = 0;
    double y = 0;
};

struct ScrollViewStylev1 {
    static constexpr std::string_view kCategory = "scrollView";

    bool hideBackground = false;
    /// The image file of the mask over the area.
    std::string maskFile;
    std::optional<Color> bgColor;
};

struct ScrollViewParamsv1 {
    StyleRef<ScrollViewStylev1> style;
    /// The screen's where absent.
    std::optional<double> top, left, width, height;
    /// The rest: its listener, its reach and the like. The style decides the background and the mask.
    ScrollView::Options options;
    StyleSheetRef styleSheet;
};

struct GradientParamsv1 {
    StyleRef<GradientStyle> style;
    /// The screen's when absent.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};

/// Counts its pages from 1.
class PageMarkerv1 final : public PageMarker {
public:
    using PageMarker::PageMarker;

    /// A page without a dot is ignored.
    void setIndex(int index) { PageMarker::setIndex(index - 1); }
};

/// Busy from the start until the next frame, when its first move ends, however short; what is asked of it
/// before then waits. It lists a sound each time one starts with a move.
class LevelBarv1 final : public LevelBar {
public:
    LevelBarv1(const StageServices& services, const Parts& parts, const Options& options);
};

class ZMStylev1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ZMStyle-v1";

    explicit ZMStylev1(const StyleServices& services);
    ZMStylev1(const ZMStylev1&) = delete;
    ZMStylev1& operator=(const ZMStylev1&) = delete;

    /// At first the library's own, whose categories are all empty.
    [[nodiscard]] const std::shared_ptr<const StyleSheet>& defaultStyleSheet() const {
        return style_.defaultStyleSheet();
    }
    void configureDefaultStyleSheet(const StyleSheetRef& sheet);

    [[nodiscard]] std::shared_ptr<Text> newText(const TextParams& params) const {
        return checked<TextStyle>(params.styleSheet).newText(params);
    }
    [[nodiscard]] std::shared_ptr<Text> newMultilineText(const TextParams& params) const {
        return checked<TextStyle>(params.styleSheet).newMultilineText(params);
    }
    /// Never has a shadow.
    [[nodiscard]] std::shared_ptr<Text> newAlignedText(const TextParams& params) const {
        return checked<TextStyle>(params.styleSheet).newAlignedText(params);
    }
    [[nodiscard]] std::shared_ptr<UpdatableText> newUpdatableText(const TextParams& params, double value = 0,
                                                                  std::string stringFormat = "%d") const {
        return checked<TextStyle>(params.styleSheet).newUpdatableText(params, value, std::move(stringFormat));
    }

    [[nodiscard]] std::optional<Size> getImageSize(const ImageParams& params) const {
        return style_.getImageSize(params);
    }
    /// Null, with a warning, when there is neither a sheet nor a size.
    [[nodiscard]] std::shared_ptr<Image> newImage(const ImageParams& params) const {
        return style_.newImage(params);
    }
    [[nodiscard]] std::shared_ptr<Image> newBackgroundImage(const ImageParams& params) const {
        return style_.newBackgroundImage(params);
    }
    [[nodiscard]] std::shared_ptr<TiledImage> newTiledImage(const TiledImageParams& params) const {
        return style_.newTiledImage(params);
    }
    [[nodiscard]] std::shared_ptr<TiledSprite> newTiledSprite(const TiledSpriteParams& params) const {
        return style_.newTiledSprite(params);
    }
    [[nodiscard]] std::shared_ptr<StateImage> newStateImage(const StateImageParams& params) const {
        return style_.newStateImage(params);
    }
    [[nodiscard]] std::shared_ptr<Rect> newGradient(const GradientParamsv1& params) const;
    /// Null when the style gives too little to draw.
    [[nodiscard]] std::shared_ptr<Node> newBackground(const BackgroundParams& params) const {
        return checked<BackgroundStyle>(params.styleSheet).newBackground(params);
    }
    [[nodiscard]] std::shared_ptr<ZMParallax> newParallax(const StyleRef<ZMParallax::Params>& style = {},
                                                          const StyleSheetRef& styleSheet = {}) const;
    template <std::derived_from<CellStyle> Style>
    [[nodiscard]] Style getCellStyle(const StyleRef<Style>& style,
                                     const StyleSheetRef& styleSheet = {}) const {
        checkCategory(styleSheet, Style::kCategory);
        return zm::getCellStyle(services_, style, styleSheet);
    }

    /// An edge's picture is placed as if it were as long as the edge.
    [[nodiscard]] std::shared_ptr<Group> newBorder(const BorderParams& params) const {
        return checked<BorderStyle>(params.styleSheet).newBorder(params, EdgeLayout::ByLength);
    }
    [[nodiscard]] std::shared_ptr<Box> newBox(const BoxParams& params) const {
        return checked<BoxStyle>(params.styleSheet).newBox(params, EdgeLayout::ByLength);
    }
    [[nodiscard]] std::shared_ptr<Header> newHeader(const HeaderParams& params) const {
        return checked<HeaderStyle>(params.styleSheet).newHeader(params);
    }
    /// Its origin is the centre of its image.
    [[nodiscard]] std::shared_ptr<Holder> newHolder(const HolderParams& params) const;

    [[nodiscard]] PushButton::Options getButtonParamsForStyle(const StyleRef<ButtonStylev1>& style,
                                                              const StyleSheetRef& styleSheet = {}) const;
    [[nodiscard]] std::shared_ptr<PushButton> newButton(const ButtonParamsv1& params) const;
    [[nodiscard]] std::shared_ptr<ZMStateButton> newStateButton(const StateButtonParamsv1& params) const;
    [[nodiscard]] std::shared_ptr<ScrollView> newScrollView(const ScrollViewParamsv1& params) const;
    /// Null when the style has no orientation. The style's gaps and borders replace the caller's. Its items
    /// count from 0, as the list's do.
    [[nodiscard]] std::shared_ptr<ZMScrollList> newTableView(TableViewParams params) const;
    [[nodiscard]] std::shared_ptr<PageMarkerv1> newPageMarker(const PageMarkerParams& params) const;
    [[nodiscard]] std::shared_ptr<LevelBarv1> newLevelBar(const LevelBarParams& params) const;

private:
    /// The stylesheet must have the category, be it the default one, one given or one at a module path.
    void checkCategory(const StyleSheetRef& sheet, std::string_view category) const;
    /// Today's factory, once the stylesheet is known to have the style's category.
    template <class Style>
    [[nodiscard]] const ZMStyle& checked(const StyleSheetRef& sheet) const {
        checkCategory(sheet, Style::kCategory);
        return style_;
    }
    template <class Style>
    [[nodiscard]] Style getStyle(const StyleRef<Style>& style, const StyleSheetRef& sheet,
                                 std::string_view caller) const {
        checkCategory(sheet, Style::kCategory);
        return style_.getStyle(style, sheet, caller);
    }
    [[nodiscard]] PushButton::Options buttonOptions(const ButtonParamsv1& params,
                                                    const ButtonStylev1& style) const;

    /// Today's factory, with a default stylesheet of its own.
    ZMStyle style_;
    /// The layers' services with that factory in place of theirs.
    StyleServices services_;
};

} // namespace mw::zm
