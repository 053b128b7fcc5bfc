/// Stylesheets and texts. The images and the panels have a source file each.
#include "zmlibrary/style/ZMStyle.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/text/ZMBitmapText.h"
#include "zmlibrary/style/text/ZMText.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

void place(Node& text, const TextParams& params) {
    // A reference point wins over anchorX and anchorY, which count only when it is absent.
    text.setAnchor(params.referencePoint ? convertReferencePointConstantsToAnchor(*params.referencePoint)
                                         : Vec2{params.anchorX, params.anchorY});
    text.setPosition(params.x, params.y);
}

} // namespace

// The new sheet is stored only once load has answered, so a module path that gives nothing throws
// and leaves the default as it was. An empty ref loads the present default and changes nothing.
void ZMStyle::configureDefaultStyleSheet(const StyleSheetRef& sheet) {
    default_ = load(sheet, "configureDefaultStyleSheet");
}

// Never answers null, which callers rely on when they dereference the result. A path must yield a
// sheet or it throws; a null pointer or an empty ref falls back to default_, which starts non-null
// and is set only from here.
std::shared_ptr<const StyleSheet> ZMStyle::load(const StyleSheetRef& sheet, std::string_view caller) const {
    if (const auto* const path = std::get_if<std::string>(&sheet)) {
        if (auto loaded = services_.modules.require<StyleSheet>(*path))
            return loaded;
        throw Error(fmt::format("ERROR : ZMStyle : {} - module path \"{}\" returned nil instead of a table",
                                caller, *path));
    }
    const auto* const given = std::get_if<std::shared_ptr<const StyleSheet>>(&sheet);
    return given && *given ? *given : default_;
}

std::shared_ptr<const StyleSheet> ZMStyle::getStyleSheet(const StyleSheetRef& sheet,
                                                         std::string_view category) const {
    auto loaded = load(sheet, "getStyleSheet");
    // With an empty ref the default sheet may lack the category: the look-up then finds no style,
    // and getStyle reports the style's id instead. A sheet that the caller names must have the
    // category.
    if (std::holds_alternative<std::monostate>(sheet) || loaded->hasCategory(category))
        return loaded;
    const auto* const path = std::get_if<std::string>(&sheet);
    throw Error(fmt::format("ERROR : ZMStyle : getStyleSheet - style sheet {} has no field \"{}\"",
                            path ? fmt::format("loaded from module \"{}\"", *path) : "table", category));
}

std::string ZMStyle::unknownStyle(std::string_view caller, const StyleId& id) {
    return fmt::format("ERROR : ZMStyle : {} - Style ID {} gave rise to non-table style nil", caller,
                       id.text);
}

// The shared path of the factories whose text can have a shadow. A main style that isn't found
// throws, while a shadow style that isn't found only prints a warning and leaves the text without
// its shadow.
std::shared_ptr<Text> ZMStyle::styledText(TextParams params, std::string_view caller) const {
    const TextStyle style = getStyle(params.style, params.styleSheet, caller);
    // A shadow in the parameters replaces the style's own; either is looked up in the sheet that
    // the text itself uses.
    const auto& shadowRef = params.shadowStyle ? params.shadowStyle : style.shadowStyle;
    const std::optional<TextStyle> shadow =
        shadowRef ? findStyle(*shadowRef, params.styleSheet) : std::nullopt;
    if (shadowRef && !shadow)
        services_.engine.console().print(
            fmt::format("WARNING : ZMStyle : {} (shadow) - Style Id {} gave rise to non-table style nil",
                        caller, shadowRef->id()->text));

    // Moves out just the label and the character colours, because the shadow offsets and the
    // placement are still read from params below.
    TextSpec spec{std::move(params.label),
                  style.font,
                  style.size,
                  params.width,
                  params.height,
                  params.align,
                  std::move(params.colorForCharacter)};
    std::shared_ptr<Text> text;
    if (shadow) {
        // Offsets in the parameters replace the style's whole list; the two are not merged.
        const std::vector<Vec2>& offsets =
            params.shadowOffset.empty() ? style.shadowOffset : params.shadowOffset;
        if (offsets.empty())
            throw Error(fmt::format("ERROR : ZMStyle : {} - a shadow needs a shadowOffset", caller));
        const auto font = shadow->font.empty() ? std::nullopt : std::optional(shadow->font);
        const auto shadowed =
            std::make_shared<ShadowText>(texts_, std::move(spec), TextShadow{font, shadow->size, offsets});
        shadowed->setShadowTextColor(shadow->color);
        text = shadowed;
    } else {
        text = texts_.newText(std::move(spec));
    }
    text->setFillColor(style.color);
    place(*text, params);
    return text;
}

std::shared_ptr<Text> ZMStyle::newText(TextParams params) const {
    // An empty label is not looked up, so it stays empty.
    if (params.localize && !params.label.empty())
        params.label = services_.i18n.t(params.label, params.labelOptions);
    return styledText(std::move(params), "newText");
}

std::shared_ptr<Text> ZMStyle::newMultilineText(TextParams params) const {
    params.colorForCharacter.clear();
    return styledText(std::move(params), "newMultilineText");
}

std::shared_ptr<Text> ZMStyle::newAlignedText(const TextParams& params) const {
    const TextStyle style = getStyle(params.style, params.styleSheet, "newAlignedText");
    auto text = texts_.newText({params.label, style.font, style.size, params.width, params.height});
    text->setFillColor(style.color);
    place(*text, params);
    return text;
}

std::shared_ptr<UpdatableText> ZMStyle::newUpdatableText(const TextParams& params, double value,
                                                         std::string stringFormat) const {
    const auto display = styledText(params, "newUpdatableText");
    // styledText has already placed the display by params. It goes back to the default place,
    // since the updatable text made from it is placed by the same params below, and an x of 40 is
    // meant to count once.
    place(*display, {});
    auto text = std::make_shared<UpdatableText>(services_.timers, display, value, std::move(stringFormat));
    text->setFillColor(display->fillColor());
    place(*text, params);
    return text;
}

std::shared_ptr<LineSpacedText> ZMStyle::newLineSpacedText(const TextParams& params,
                                                           double lineSpacing) const {
    // The builder keeps its own copy of params, as the caller's may be gone when it runs, but only
    // a pointer to this factory, which must outlive every call of it.
    auto text =
        std::make_shared<LineSpacedText>([this, params] { return newMultilineText(params); }, lineSpacing);
    text->setText(params.label);
    return text;
}

} // namespace mw::zm
