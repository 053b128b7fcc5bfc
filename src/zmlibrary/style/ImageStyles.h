/// The parameters of the image factories, and the nodes that they make.
#pragma once

#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/stage/ImageSheets.h"
#include "zmlibrary/style/StyleSheet.h"

namespace mw::zm {

/// A sheet by its image file, or one that is already loaded. Its descriptor is the one that lies beside the
/// image unless another's module path is given.
struct SheetRef {
    SheetRef() = default;
    SheetRef(const char* image) : imageSheet(image) {}
    SheetRef(std::string_view image) : imageSheet(image) {}
    SheetRef(std::string image, std::string info = {})
        : imageSheet(std::move(image)), sheetInfo(std::move(info)) {}
    SheetRef(Sheet sheet) : loaded(std::move(sheet)) {}

    explicit operator bool() const { return loaded || !imageSheet.empty(); }

    /// The same sheet without frames that nothing drawn through it shows, such as frames that the sheet holds
    /// for no code at all: its other frames are laid out anew on a picture of their own (`ImageSheets`), and
    /// these are neither read nor held on the graphics card. Through it they are not found.
    [[nodiscard]] SheetRef without(std::vector<std::string> frames) const {
        SheetRef sheet = *this;
        sheet.leftOut = std::move(frames);
        return sheet;
    }

    std::string imageSheet;
    std::string sheetInfo;
    std::optional<Sheet> loaded;
    std::vector<std::string> leftOut;
};

/// A frame of a sheet, `{"bt_back", kSheet}`, or a file at a size, `{.name = "a.png", .width = 9, .height =
/// 9}`.
struct ImageParams {
    std::string name;
    SheetRef imageSheet;
    /// Needed for a file, ignored for a frame.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Color> color;
    double rotation = 0;
    /// Takes the frame from the current locale's sheet, if that has it.
    bool localize = false;
    /// Measures a trimmed frame by its kept pixels.
    bool useHostMetatable = false;
    /// Makes the image in place of all the above.
    std::function<std::shared_ptr<Image>()> builder;
};

/// Tiles run across where there is a width or a horizontal count, and down likewise. No tile is cut: as many
/// are laid as cover the size, and then squeezed together to fit it exactly.
struct TiledImageParams {
    ImageParams image;
    double width = 0;
    double height = 0;
    /// The gap after each tile; negative for an overlap.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    /// The least numbers of tiles.
    int horizontalTiles = 0;
    int verticalTiles = 0;
    /// Leaves the tiles at their own size.
    bool constrainScale = false;
    /// Flips every second tile, or row.
    bool mirrorHorizontally = false;
    bool mirrorVertically = false;
};

/// Anchored by the box of its tiles.
class TiledImage : public Group {
public:
    using MakeTile = std::function<std::shared_ptr<Image>()>;

    TiledImage(const TiledImageParams& params, const MakeTile& makeTile);

    /// In the order they were made.
    [[nodiscard]] const std::vector<std::shared_ptr<Image>>& images() const { return images_; }
    void setFillColor(const Color& color);

private:
    std::vector<std::shared_ptr<Image>> images_;
};

struct TiledSpriteParams {
    Sheet imageSheet;
    std::vector<SpriteSequence> sequenceData;
    std::string sequenceName;
    double width = 0;
    double height = 0;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
};

/// Each operation applies to every tile.
class TiledSprite final : public TiledImage {
public:
    TiledSprite(const ImageSheets& sheets, const TiledSpriteParams& params);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

/// A rectangle with a repeating picture. With a sheet, every size that is absent is the frame's.
struct TexturedImageParams {
    ImageParams image;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> tileWidth;
    std::optional<double> tileHeight;
    Wrap xTextureWrapMode = Wrap::Repeat;
    Wrap yTextureWrapMode = Wrap::Repeat;
};

/// Names one of the looks of a control: a text, a truth value or a number.
struct StateValue {
    StateValue(const char* text) : name('"' + std::string(text) + '"') {}
    StateValue(const std::string& text) : StateValue(text.c_str()) {}
    StateValue(bool truth) : name(truth ? "true" : "false") {}
    StateValue(int number) : name(std::to_string(number)) {}

    bool operator==(const StateValue&) const = default;

    std::string name;
};

struct StateImageParams {
    SheetRef imageSheet;
    /// The frame of each state.
    std::vector<std::pair<StateValue, std::string>> states;
    /// Without it the first state's frame is shown, and no state is set.
    std::optional<StateValue> initialState;
};

/// Shows one frame for each state.
class StateImage final : public Sprite {
public:
    using Sprite::Sprite;

    void setImageState(const StateValue& state) {
        setSequence(state.name);
        state_ = state;
    }
    [[nodiscard]] const std::optional<StateValue>& imageState() const { return state_; }

private:
    std::optional<StateValue> state_;
};

struct GradientStyle {
    static constexpr std::string_view kCategory = "gradient";

    Color initialColor = kWhite;
    Color finalColor = kTransparent;
    Gradient::Direction orientation = Gradient::Direction::Up;
};

struct GradientParams {
    StyleRef<GradientStyle> style = GradientStyle{};
    /// The screen's when absent.
    std::optional<double> width;
    std::optional<double> height;
    StyleSheetRef styleSheet;
};

} // namespace mw::zm
