/*
 * Serves the old style interface by translating its parameters and handing the drawing to the
 * current factory and controls. Calls that take a stylesheet mostly pass through checkCategory
 * first, which throws if the sheet in force lacks the category; the style is then looked up,
 * converted where its old form differs, and given to style_ or to a free function along with
 * services_. Buttons take the longest path: old style to current style, to options, to the
 * caller's overrides, and last to adjustments of the finished button.
 */
#include "zmlibrary/old/style/ZMStylev1.h"

#include "engine/render/Textures.h"
#include "zmlibrary/controls/buttons/ButtonLabel.h"
#include "zmlibrary/core/ZMRequire.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr std::string_view kError = "ERROR : ZMStyle : ";

/// The library's own default stylesheet, which names its categories and holds no style.
std::shared_ptr<const StyleSheet> libraryStyleSheet() {
    auto sheet = std::make_shared<StyleSheet>();
    // The categories must exist even though they are empty: checkCategory throws for a missing
    // one, so dropping "buttons" would make newButton fail for callers who rely on this sheet.
    for (const std::string_view category :
         {"text", "background", "border", "header", "scrollView", "buttons", "box", "tableView", "cell",
          "pageMarker", "holder", "levelBar", "gameTitle", "logo", "tutorial", "achievements",
          "achievementsDisplay", "newHighScore"})
        sheet->addCategory(category);
    return sheet;
}

/// The old names put into today's button style.
ButtonStyle currentStyle(const ButtonStylev1& old) {
    ButtonStyle style{.imageSheet = old.imageSheet,
                      .defaultImage = old.defaultImage,
                      .overImage = old.overImage.empty() ? old.defaultImage : old.overImage};
    PushButton::Options& options = style.options;
    // The size is taken only as a pair; a width without a height is ignored and the option keeps
    // its default.
    if (old.width && old.height)
        options.size = Size{*old.width, *old.height};
    // A sheet leaves the look untouched, since the images draw the button. Without one,
    // `defaultColor` gives a rounded rectangle, and without that either the button is text only,
    // so a `strokeColor` on its own has no effect.
    if (!old.imageSheet && old.defaultColor) {
        ShapeLook look{.shape = ShapeLook::Kind::RoundedRect,
                       .fillColor = {*old.defaultColor, old.overColor}};
        if (old.strokeColor) {
            look.strokeColor = DefaultAndOver<Color>{*old.strokeColor};
            look.strokeWidth = 1;
        }
        options.look = look;
    } else if (!old.imageSheet) {
        options.look = TextOnlyLook{};
    }
    options.font = old.font;
    options.fontSize = old.fontSize;
    options.labelColor = old.labelColor;
    options.labelOffset = {old.xOffset, old.yOffset};
    options.emboss = old.emboss;
    return style;
}

/// A release beyond the button reaches `onReleaseOutside`: the button itself tells its caller only of
/// releases within it, so all the phases go through one listener.
void hearReleasesOutside(PushButton::Options& options, const ButtonParamsv1& params,
                         const std::shared_ptr<std::weak_ptr<PushButton>>& button) {
    // `params` is copied because the listener outlives this call. The button is reached through a
    // weak pointer, as the button owns these options and a strong one would keep it alive for
    // good.
    options.onEvent = [params, button](const TouchEvent& event) {
        switch (event.phase) {
        case TouchEvent::Phase::Began:
            return params.onPress(event);
        case TouchEvent::Phase::Moved:
            // The flag tells whether the touch lies within the button's content bounds. A move
            // that arrives after the button has gone is dropped.
            if (const auto shown = button->lock(); shown && params.onDrag)
                params.onDrag(event, shown->contentBounds().contains(event.position));
            return;
        case TouchEvent::Phase::Ended:
            return params.onRelease(event);
        case TouchEvent::Phase::Cancelled:
            return params.onReleaseOutside(event);
        }
    };
    // Leaves the listener above as the only route to the caller's callbacks.
    options.onPress = {};
    options.onRelease = {};
    options.onDrag = {};
}

/// Leaves the point of the label that `point` names where its centre was.
void reanchorLabel(const PushButton& button, ReferencePoint point) {
    // Looks at direct children only and moves just the labels; other children stay where they are.
    for (const auto& child : button.children())
        if (const auto label = std::dynamic_pointer_cast<ButtonLabel>(child)) {
            const Size size = label->boundsInParent().size();
            const Vec2 anchor = convertReferencePointConstantsToAnchor(point);
            // For a label 100 wide and 20 high, an anchor of (0, 0.5) gives an offset of (-50, 0),
            // so the label moves by +50 in x. An anchor of (0.5, 0.5) moves nothing.
            label->setPosition(label->position() -
                               Vec2{(anchor.x - 0.5) * size.width, (anchor.y - 0.5) * size.height});
        }
}

} // namespace

// services_ is built from style_, so style_ must stay declared before it in the class: members are
// initialized in declaration order.
ZMStylev1::ZMStylev1(const StyleServices& services)
    : style_(services, services.bitmapText), services_{services, services.bitmapText, style_} {
    style_.configureDefaultStyleSheet(libraryStyleSheet());
}

void ZMStylev1::configureDefaultStyleSheet(const StyleSheetRef& sheet) {
    // An empty reference and a null sheet are both refused. A path is passed on without being
    // loaded here.
    const auto* const given = std::get_if<std::shared_ptr<const StyleSheet>>(&sheet);
    if (std::holds_alternative<std::monostate>(sheet) || (given && !*given))
        throw Error(fmt::format("{}configureDefaultStyleSheet - expected a table or a path, got nil instead",
                                kError));
    style_.configureDefaultStyleSheet(sheet);
}

// Follows the reference in order: a path is loaded through the module loader, a non-null sheet is
// used as it is, and anything else, a null sheet included, means the default sheet.
void ZMStylev1::checkCategory(const StyleSheetRef& sheet, std::string_view category) const {
    if (const auto* const path = std::get_if<std::string>(&sheet)) {
        const auto loaded = services_.modules.require<StyleSheet>(*path);
        if (!loaded)
            throw Error(fmt::format("{}getStyleSheet - module path \"{}\" returned nil instead of a table",
                                    kError, *path));
        if (!loaded->hasCategory(category))
            throw Error(
                fmt::format("{}getStyleSheet - style sheet loaded from module \"{}\" has no field \"{}\"",
                            kError, *path, category));
        return;
    }
    const auto* const given = std::get_if<std::shared_ptr<const StyleSheet>>(&sheet);
    if (given && *given) {
        if (!(*given)->hasCategory(category))
            throw Error(
                fmt::format("{}getStyleSheet - style sheet table has no field \"{}\"", kError, category));
        return;
    }
    if (!defaultStyleSheet()->hasCategory(category))
        throw Error(fmt::format("{}getStyleSheet - default style sheet table has the value nil in the field "
                                "\"{}\", expected a table instead",
                                kError, category));
}

std::shared_ptr<Rect> ZMStylev1::newGradient(const GradientParamsv1& params) const {
    checkCategory(params.styleSheet, GradientStyle::kCategory);
    return style_.newGradient({params.style, params.width, params.height, params.styleSheet});
}

std::shared_ptr<ZMParallax> ZMStylev1::newParallax(const StyleRef<ZMParallax::Params>& style,
                                                   const StyleSheetRef& styleSheet) const {
    checkCategory(styleSheet, ZMParallax::Params::kCategory);
    // The `zm::` is needed, because the plain name would find this member function instead of the
    // free one.
    return zm::newParallax(services_, style, styleSheet);
}

std::shared_ptr<Holder> ZMStylev1::newHolder(const HolderParams& params) const {
    checkCategory(params.styleSheet, HolderStyle::kCategory);
    auto holder = style_.newHolder(params);
    holder->setAnchorChildren(false);
    return holder;
}

PushButton::Options ZMStylev1::getButtonParamsForStyle(const StyleRef<ButtonStylev1>& style,
                                                       const StyleSheetRef& styleSheet) const {
    const ButtonStylev1 found = getStyle(style, styleSheet, "getButtonParamsForStyle");
    return zm::getButtonParamsForStyle(services_, currentStyle(found));
}

PushButton::Options ZMStylev1::buttonOptions(const ButtonParamsv1& params, const ButtonStylev1& style) const {
    // The style comes first and the caller's values go over it. Label sizes replace the style's
    // only when given, whereas the listeners are always replaced. Placement and `onReleaseOutside`
    // are left to newButton.
    PushButton::Options options = zm::getButtonParamsForStyle(services_, currentStyle(style));
    options.id = params.id;
    options.label = params.label;
    options.labelWidth = params.labelWidth.value_or(options.labelWidth);
    options.labelHeight = params.labelHeight.value_or(options.labelHeight);
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    return options;
}

std::shared_ptr<PushButton> ZMStylev1::newButton(const ButtonParamsv1& params) const {
    const ButtonStylev1 style = getStyle(params.style, params.styleSheet, "newButton");
    PushButton::Options options = buttonOptions(params, style);
    // Each coordinate falls back by itself: an x of 40 without a y gives 40 and the vertical
    // centre of the screen.
    options.placement = {.x = params.x.value_or(services_.screen.centerX),
                         .y = params.y.value_or(services_.screen.centerY)};
    // The listener has to be in the options before the button exists, so it gets this empty slot,
    // which is filled right after construction.
    const auto shown = std::make_shared<std::weak_ptr<PushButton>>();
    // A caller's own `onEvent` takes precedence and is not replaced by the combined listener.
    if (params.onReleaseOutside && !params.onEvent)
        hearReleasesOutside(options, params, shown);

    auto button = std::make_shared<PushButton>(services_, std::move(options));
    *shown = button;
    // Done last, since the label is a child of the button and has no size to measure until the
    // button is built.
    if (style.labelReferencePoint)
        reanchorLabel(*button, *style.labelReferencePoint);
    return button;
}

std::shared_ptr<ZMStateButton> ZMStylev1::newStateButton(const StateButtonParamsv1& params) const {
    std::vector<ZMStateButton::State> states;
    for (const auto& [button, state] : params.states)
        states.push_back(
            {buttonOptions(button, getStyle(button.style, button.styleSheet, "newStateButton")), state});
    ZMStateButton::Key initial = params.initialState;
    // Turns the old count from 1 into a place counted from 0, so 1 selects the first state. A key
    // that is not a number is left alone.
    if (int* const index = std::get_if<int>(&initial))
        --*index;
    auto control = std::make_shared<ZMStateButton>(services_, std::move(states), initial);
    control->setPosition(params.x, params.y);
    return control;
}

std::shared_ptr<ScrollView> ZMStylev1::newScrollView(const ScrollViewParamsv1& params) const {
    const ScrollViewStylev1 style = getStyle(params.style, params.styleSheet, "newScrollView");
    // Starts from a copy of the caller's options; the background and mask fields in it are then
    // overwritten from the style.
    ScrollView::Options options = params.options;
    options.hideBackground = style.hideBackground;
    // Without a style colour this takes the scroll view's own default, not the colour in the
    // caller's options.
    options.backgroundColor = style.bgColor.value_or(ScrollView::Options{}.backgroundColor);
    // Clears a mask set by the caller, so a style without a mask file gives a view without a mask.
    // A file that is named but cannot be loaded throws.
    options.mask = nullptr;
    if (!style.maskFile.empty()) {
        const auto mask = services_.engine.textures().loadMask(style.maskFile);
        if (!mask)
            throw Error(fmt::format("{}newScrollView - cant find mask {}", kError, style.maskFile));
        options.mask = *mask;
    }
    return zm::newScrollView(services_, {.style = ScrollViewStyle{options},
                                         .top = params.top,
                                         .left = params.left,
                                         .width = params.width,
                                         .height = params.height,
                                         .scrollWidth = options.scrollWidth,
                                         .scrollHeight = options.scrollHeight});
}

std::shared_ptr<ZMScrollList> ZMStylev1::newTableView(TableViewParams params) const {
    checkCategory(params.styleSheet, TableViewStyle::kCategory);
    // `params` is taken by value, so emptying the border here leaves the caller's object
    // unchanged.
    params.list.border = {};
    return zm::newTableView(services_, std::move(params));
}

std::shared_ptr<PageMarkerv1> ZMStylev1::newPageMarker(const PageMarkerParams& params) const {
    checkCategory(params.styleSheet, PageMarkerStyle::kCategory);
    // Built directly rather than by the factory, so that callers get the type whose setIndex
    // counts from 1: page 3 goes to the base class as 2.
    return std::make_shared<PageMarkerv1>(services_, params);
}

LevelBarv1::LevelBarv1(const StageServices& services, const Parts& parts, const Options& options)
    : LevelBar(services, parts, options, SoundListing::EveryStart) {
    setPercentComplete(options.initialPercent);
}

std::shared_ptr<LevelBarv1> ZMStylev1::newLevelBar(const LevelBarParams& params) const {
    const LevelBarStyle style = getStyle(params.style, params.styleSheet, "newLevelBar");
    // The label is made at once, but the background and fill are lambdas that refer to the local
    // `style`, so they must be run before this function returns.
    const LevelBar::Parts parts{.label = style_.newText({.style = style.text}),
                                .background = [&] { return style_.newImage(style.background); },
                                .fill = [&] { return style_.newImage(style.fill); },
                                .mask = style.mask};
    return std::make_shared<LevelBarv1>(services_, parts, params.options);
}

} // namespace mw::zm
