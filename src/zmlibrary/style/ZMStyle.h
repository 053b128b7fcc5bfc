/// The factory that screens draw with. What it makes has no parent yet:
///
///     title_ = insert(style.newText({.style = kTitle, .label = i18n.t("Title"), .y = 40}));
///
/// A style that can't be found, or a picture that is missing, is the programmer's error and throws.
/// The factories of buttons and lists live with those controls.
#pragma once

#include "zmlibrary/style/PanelStyles.h"

namespace mw::zm {

class LineSpacedText;
class UpdatableText;
class ZMBitmapText;
struct StageServices;

class ZMStyle {
public:
    ZMStyle(const StageServices& services, ZMBitmapText& texts) : services_(services), texts_(texts) {}

    /// At first an empty one.
    [[nodiscard]] const std::shared_ptr<const StyleSheet>& defaultStyleSheet() const { return default_; }
    void configureDefaultStyleSheet(const StyleSheetRef& sheet);

    /// `caller` names the factory in the error.
    template <class Style>
    [[nodiscard]] Style getStyle(const StyleRef<Style>& style, const StyleSheetRef& sheet,
                                 std::string_view caller) const {
        std::optional<Style> found = findStyle(style, sheet);
        if (!found)
            throw Error(unknownStyle(caller, *style.id()));
        return *std::move(found);
    }

    [[nodiscard]] std::shared_ptr<Text> newText(TextParams params) const;
    /// As `newText`, without translation and colours for characters.
    [[nodiscard]] std::shared_ptr<Text> newMultilineText(TextParams params) const;
    /// Never has a shadow, and is always flush left.
    [[nodiscard]] std::shared_ptr<Text> newAlignedText(const TextParams& params) const;
    [[nodiscard]] std::shared_ptr<UpdatableText> newUpdatableText(const TextParams& params, double value = 0,
                                                                  std::string stringFormat = "%d") const;
    [[nodiscard]] std::shared_ptr<LineSpacedText> newLineSpacedText(const TextParams& params,
                                                                    double lineSpacing = 20) const;

    /// With `frames`, the current locale's sheet is taken if it has them all.
    [[nodiscard]] Sheet getSheet(const SheetRef& sheet, const std::vector<std::string>& frames = {}) const;
    /// The sheet's named frames alone, laid out anew (`ImageSheets`), for a figure that shows a few of them.
    [[nodiscard]] Sheet getSheetOfFrames(const SheetRef& sheet, std::span<const std::string> frames) const;
    /// Warns and answers null when there is neither a sheet nor a size.
    [[nodiscard]] std::shared_ptr<Image> newImage(const ImageParams& params) const;
    [[nodiscard]] std::optional<Size> getImageSize(const ImageParams& params) const;
    /// Covers the screen, keeping its proportions.
    [[nodiscard]] std::shared_ptr<Image> newBackgroundImage(const ImageParams& params) const;
    [[nodiscard]] std::shared_ptr<TiledImage> newTiledImage(const TiledImageParams& params) const;
    [[nodiscard]] std::shared_ptr<TiledSprite> newTiledSprite(const TiledSpriteParams& params) const;
    [[nodiscard]] std::shared_ptr<Rect> newTiledTexturedImage(const TexturedImageParams& params) const;
    [[nodiscard]] std::shared_ptr<StateImage> newStateImage(const StateImageParams& params) const;
    [[nodiscard]] std::shared_ptr<Rect> newGradient(const GradientParams& params) const;

    /// Null when the style gives too little to draw.
    [[nodiscard]] std::shared_ptr<Node> newBackground(const BackgroundParams& params) const;
    [[nodiscard]] std::shared_ptr<Group> newBorder(const BorderParams& params,
                                                   EdgeLayout layout = EdgeLayout::ByPicture) const;
    [[nodiscard]] std::shared_ptr<Box> newBox(const BoxParams& params,
                                              EdgeLayout layout = EdgeLayout::ByPicture) const;
    [[nodiscard]] std::shared_ptr<Header> newHeader(const HeaderParams& params) const;
    [[nodiscard]] std::shared_ptr<Holder> newHolder(const HolderParams& params) const;

private:
    template <class Style>
    [[nodiscard]] std::optional<Style> findStyle(const StyleRef<Style>& style,
                                                 const StyleSheetRef& sheet) const {
        if (!style.id())
            return style.build();
        const Style* const found = getStyleSheet(sheet, Style::kCategory)->template find<Style>(*style.id());
        return found ? std::optional(*found) : std::nullopt;
    }

    [[nodiscard]] std::shared_ptr<const StyleSheet> getStyleSheet(const StyleSheetRef& sheet,
                                                                  std::string_view category) const;
    [[nodiscard]] std::shared_ptr<const StyleSheet> load(const StyleSheetRef& sheet,
                                                         std::string_view caller) const;
    [[nodiscard]] static std::string unknownStyle(std::string_view caller, const StyleId& id);
    [[nodiscard]] std::shared_ptr<Text> styledText(TextParams params, std::string_view caller) const;

    const StageServices& services_;
    ZMBitmapText& texts_;
    std::shared_ptr<const StyleSheet> default_ = std::make_shared<StyleSheet>();
};

} // namespace mw::zm
