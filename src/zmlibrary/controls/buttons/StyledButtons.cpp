/*
 * Resolves a named button style into push button options and builds buttons from them. The style
 * is looked up first, its image names become frame indices of a sheet, and the caller's label,
 * actions and extra content are laid over the result. The two builders then settle size and label
 * box in opposite ways: for a single button the caller wins, for a state button the style does.
 */
#include "zmlibrary/controls/buttons/StyledButtons.h"

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

std::size_t frameOf(const Sheet& sheet, const std::string& name) {
    if (const auto index = sheet.info->getFrameIndex(name))
        return *index;
    throw Error("ERROR : ZMStyle : Cant find button image frame\n" + (name.empty() ? "nil" : name));
}

// Keeps the order of the names, which the nine-slice look reads row by row; the first name without
// a frame throws.
std::array<std::size_t, 9> framesOf(const Sheet& sheet, const std::array<std::string, 9>& names) {
    std::array<std::size_t, 9> frames{};
    std::ranges::transform(names, frames.begin(),
                           [&](const std::string& name) { return frameOf(sheet, name); });
    return frames;
}

PushButtonLook lookOf(const ZMStyle& factory, const ButtonStyle& style) {
    // One image name alone is not enough: the style is then read as a nine-slice, and all eighteen
    // slice names have to be found.
    const bool hasTwoFrames = !style.defaultImage.empty() && !style.overImage.empty();
    std::vector<std::string> names{style.defaultImage, style.overImage};
    if (!hasTwoFrames) {
        names.assign(style.sliceImages.begin(), style.sliceImages.end());
        names.insert(names.end(), style.sliceOverImages.begin(), style.sliceOverImages.end());
    }
    // Only a localized style hands over its names, for the choice of sheet. The indices are looked
    // up in the sheet that comes back, since they count within that sheet.
    const Sheet sheet =
        style.localize ? factory.getSheet(style.imageSheet, names) : factory.getSheet(style.imageSheet);
    if (hasTwoFrames)
        return SheetLook{sheet.image, {frameOf(sheet, style.defaultImage), frameOf(sheet, style.overImage)}};
    return NineSliceLook{sheet.image,
                         {framesOf(sheet, style.sliceImages), framesOf(sheet, style.sliceOverImages)}};
}

/// With what always comes from the caller.
PushButton::Options optionsOf(const StyleServices& services, const ButtonParams& params) {
    // What follows is assigned unconditionally, so an absent action or empty label from the caller
    // also replaces the style's.
    PushButton::Options options = getButtonParamsForStyle(services, params.style, params.styleSheet);
    options.id = params.id;
    options.label = params.label;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    options.extraContent = params.extraContent;
    return options;
}

} // namespace

PushButton::Options getButtonParamsForStyle(const StyleServices& services, const StyleRef<ButtonStyle>& style,
                                            const StyleSheetRef& styleSheet) {
    ButtonStyle found = services.style.getStyle(style, styleSheet, "getButtonParamsForStyle");
    // The sheet's look replaces one set in the style's options; without a sheet that one stays.
    if (found.imageSheet)
        found.options.look = lookOf(services.style, found);
    // The released frame's size replaces the style's. A look without a sheet is left for the face
    // to reject.
    if (const auto* look = std::get_if<SheetLook>(&found.options.look); look && look->sheet)
        found.options.size = look->sheet->frames.at(look->frame.released).size();
    // A member is not moved implicitly on return, so without the move the options would be copied.
    return std::move(found.options);
}

std::shared_ptr<PushButton> newButton(const StyleServices& services, const ButtonParams& params) {
    PushButton::Options options = optionsOf(services, params);
    options.size = params.size ? params.size : options.size;
    options.labelWidth = params.labelWidth.value_or(options.labelWidth);
    options.labelHeight = params.labelHeight.value_or(options.labelHeight);
    options.labelAlign = params.labelAlign;
    options.placement = {.x = params.x, .y = params.y};
    return std::make_shared<PushButton>(services, std::move(options));
}

std::shared_ptr<ZMStateButton> newStateButton(const StyleServices& services,
                                              const StateButtonParams& params) {
    std::vector<ZMStateButton::State> states;
    states.reserve(params.states.size());
    for (const auto& [button, state] : params.states) {
        PushButton::Options options = optionsOf(services, button);
        // A style width of 120 beats a caller's 90; a style width of 0 lets the 90 through, and
        // with neither it stays 0, which fits the text.
        options.labelWidth = options.labelWidth > 0 ? options.labelWidth : button.labelWidth.value_or(0);
        options.labelHeight = options.labelHeight > 0 ? options.labelHeight : button.labelHeight.value_or(0);
        options.labelAlign = options.labelAlign.value_or(button.labelAlign);
        states.push_back({std::move(options), state});
    }
    auto control = std::make_shared<ZMStateButton>(services, std::move(states), params.initialState);
    control->setPosition(params.x, params.y);
    return control;
}

} // namespace mw::zm
