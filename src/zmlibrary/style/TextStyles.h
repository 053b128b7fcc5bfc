/// The styles and parameters of the text factories.
#pragma once

#include "engine/system/Translator.h"
#include "zmlibrary/core/util/Layout.h"
#include "zmlibrary/style/StyleSheet.h"
#include "zmlibrary/style/text/Text.h"

namespace mw::zm {

struct TextStyle {
    static constexpr std::string_view kCategory = "text";

    std::string font;
    std::optional<double> size;
    Color color;
    /// Its font, size and colour draw a copy behind the text at each of `shadowOffset`, which must not be
    /// empty.
    std::optional<StyleRef<TextStyle>> shadowStyle;
    std::vector<Vec2> shadowOffset;
};

struct TextParams {
    StyleRef<TextStyle> style;
    std::string label;
    double x = 0;
    double y = 0;
    /// Of the box; 0 leaves it to the text.
    double width = 0;
    double height = 0;
    Align align = Align::Left;
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// Wins over the two anchors.
    std::optional<ReferencePoint> referencePoint;
    /// Each wins over the style's.
    std::optional<StyleRef<TextStyle>> shadowStyle;
    std::vector<Vec2> shadowOffset;
    /// Only without a shadow.
    CharacterColors colorForCharacter;
    /// The label is a key to translate.
    bool localize = false;
    TranslateOptions labelOptions;
    StyleSheetRef styleSheet;
};

} // namespace mw::zm
