/*
 * Makes images, tiled fills, state images and gradients from their parameters. getSheet turns a
 * sheet ref into a pair of paths, swaps them for the locale's when frames are named, and asks the
 * sheets service for the sheet; the methods that need a picture from it then look that up by name.
 * Without a sheet, the name stands for an image or texture of its own. A ref that carries a loaded
 * sheet skips the path work altogether. Nothing is stored in the factory between calls.
 */
#include "base/Text.h"
#include "engine/render/Textures.h"
#include "zmlibrary/stage/StageServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

/// "assets/Home/Home-sheet.png" is described by "assets.Home.Home-sheet".
SheetPaths pathsOf(const SheetRef& sheet) {
    // Without a dot rfind gives npos, and the whole path is the stem. A sheetInfo that is set is
    // used as it stands.
    const std::string_view stem = std::string_view(sheet.imageSheet).substr(0, sheet.imageSheet.rfind('.'));
    return {sheet.imageSheet, sheet.sheetInfo.empty() ? text::replaced(stem, "/", ".") : sheet.sheetInfo};
}

/// The size that the two give, with `fallback` filling in.
Size completed(std::optional<double> width, std::optional<double> height, std::optional<Size> fallback,
               const char* failure) {
    // Throws only when a side is missing and there is no fallback to take it from. With a fallback
    // of 64 x 32, a width of 100 alone gives 100 x 32.
    if (!fallback && !(width && height))
        throw Error(failure);
    return {width ? *width : fallback->width, height ? *height : fallback->height};
}

} // namespace

Sheet ZMStyle::getSheet(const SheetRef& sheet, const std::vector<std::string>& frames) const {
    // A loaded sheet is taken as it is: neither frames nor leftOut has an effect on it.
    if (sheet.loaded)
        return *sheet.loaded;
    const SheetPaths paths =
        frames.empty() ? pathsOf(sheet) : services_.i18n.localizeImageSheet(frames, pathsOf(sheet));
    if (sheet.leftOut.empty())
        return services_.sheets.newImageSheet(paths.imageSheet, paths.sheetInfo);
    // A descriptor that is missing is told about where the whole sheet is made.
    const SheetInfoPtr whole = services_.sheets.scaledImageSheet(paths.sheetInfo);
    if (!whole)
        return services_.sheets.newImageSheet(paths.imageSheet, paths.sheetInfo);
    // Collects the names that leftOut doesn't list, so listing a name that the sheet lacks changes
    // nothing.
    std::vector<std::string> kept;
    for (const auto& [name, index] : whole->frameIndex)
        if (std::ranges::find(sheet.leftOut, name) == sheet.leftOut.end())
            kept.push_back(name);
    return services_.sheets.newImageSheet(paths.imageSheet, paths.sheetInfo, kept);
}

Sheet ZMStyle::getSheetOfFrames(const SheetRef& sheet, std::span<const std::string> frames) const {
    if (sheet.loaded)
        return *sheet.loaded;
    // Unlike getSheet, this takes the paths without regard to the locale and doesn't read leftOut.
    const SheetPaths paths = pathsOf(sheet);
    return services_.sheets.newImageSheet(paths.imageSheet, paths.sheetInfo, frames);
}

std::shared_ptr<Image> ZMStyle::newImage(const ImageParams& params) const {
    // A builder decides everything: its image comes back without the colour and the rotation that
    // are set below.
    if (params.builder)
        return params.builder();

    // A sheet comes first, and then width and height aren't read; without one both are needed. A
    // picture that can't be made from a sheet or a texture leaves image null and ends in the error
    // below, while parameters with neither source only warn.
    std::shared_ptr<Image> image;
    if (params.imageSheet) {
        const Sheet sheet =
            params.localize ? getSheet(params.imageSheet, {params.name}) : getSheet(params.imageSheet);
        using enum ImageSheets::Box;
        image = services_.sheets.imageFromImageSheet(sheet, params.name,
                                                     params.useHostMetatable ? KeptPixels : Untrimmed);
    } else if (params.width && params.height) {
        if (const Result<TexturePtr> texture = services_.engine.textures().load(params.name))
            image = std::make_shared<Image>(*texture, Size{*params.width, *params.height});
    } else {
        services_.engine.console().print("WARNING : ZMStyle : newImage - could not create image \"" +
                                         params.name + '"');
        return nullptr;
    }
    if (!image)
        throw Error("ERROR : ZMStyle : newImage - cant find image " + params.name);

    image->setFillColor(params.color.value_or(kWhite));
    image->setRotation(params.rotation);
    return image;
}

std::optional<Size> ZMStyle::getImageSize(const ImageParams& params) const {
    // Explicit measures answer at once, without making the sheet.
    if (params.width && params.height)
        return Size{*params.width, *params.height};
    if (params.imageSheet)
        return imageFromImageSheetSize(*getSheet(params.imageSheet).info, params.name);
    return std::nullopt;
}

std::shared_ptr<Image> ZMStyle::newBackgroundImage(const ImageParams& params) const {
    if (params.builder)
        return params.builder();
    return params.imageSheet
               ? services_.sheets.bgImageFromImageSheet(getSheet(params.imageSheet), params.name)
               : services_.sheets.bgImageFromImageName(params.name);
}

std::shared_ptr<TiledImage> ZMStyle::newTiledImage(const TiledImageParams& params) const {
    // The builder refers to params, so it is valid only while this call lasts.
    return std::make_shared<TiledImage>(params, [&] { return newImage(params.image); });
}

std::shared_ptr<TiledSprite> ZMStyle::newTiledSprite(const TiledSpriteParams& params) const {
    return std::make_shared<TiledSprite>(services_.sheets, params);
}

std::shared_ptr<Rect> ZMStyle::newTiledTexturedImage(const TexturedImageParams& params) const {
    // Only a whole texture can repeat, so a sheet that is used here holds nothing but its tile.
    const ImageParams& image = params.image;
    const std::optional<Sheet> sheet =
        image.imageSheet ? std::optional(getSheet(image.imageSheet)) : std::nullopt;
    const std::optional<Size> frameSize =
        sheet ? std::optional(imageFromImageSheetSize(*sheet->info, image.name)) : std::nullopt;

    // With a sheet, the frame's size fills in what is missing for the rect and for the tile.
    // Without one, all four measures must be given.
    const Size size = completed(params.width, params.height, frameSize,
                                "ERROR : ZMStyle : newTiledTexturedImage - missing width or height fields");
    const Size tile =
        completed(params.tileWidth, params.tileHeight, frameSize,
                  "ERROR : ZMStyle : newTiledTexturedImage - missing tileWidth or tileHeight fields");

    auto rect = std::make_shared<Rect>(size);
    // The scale is the share of the rect that one tile takes: a 64 x 32 tile in a 256 x 128 rect
    // gives 0.25 each way, which leaves room for four tiles across and four down.
    rect->setFill(
        ImageFill{.texture = sheet ? sheet->image->texture : *services_.engine.textures().load(image.name),
                  .scale = {tile.width / size.width, tile.height / size.height},
                  .rotation = image.rotation,
                  .wrapX = params.xTextureWrapMode,
                  .wrapY = params.yTextureWrapMode});
    return rect;
}

std::shared_ptr<StateImage> ZMStyle::newStateImage(const StateImageParams& params) const {
    const Sheet sheet = getSheet(params.imageSheet);
    std::vector<SpriteSequence> sequences;
    // Each state becomes a sequence under its own name, with its one frame played once.
    for (const auto& [state, frame] : params.states)
        sequences.push_back({.name = state.name,
                             .frames = frameIndexesFromImageSheetByName(*sheet.info, {frame}),
                             .loopCount = 1});

    auto image = std::make_shared<StateImage>(services_.engine.events(), sheet.image, std::move(sequences));
    if (params.initialState)
        image->setImageState(*params.initialState);
    return image;
}

std::shared_ptr<Rect> ZMStyle::newGradient(const GradientParams& params) const {
    const GradientStyle style = getStyle(params.style, params.styleSheet, "newGradient");
    const ZMScreenDimensions& screen = services_.screen;
    // A side that isn't given takes the screen's. The rect isn't positioned here; that is left to
    // the caller.
    auto rect = std::make_shared<Rect>(
        Size{params.width.value_or(screen.screenWidth), params.height.value_or(screen.screenHeight)});
    rect->setFill(Gradient{style.initialColor, style.finalColor, style.orientation});
    return rect;
}

} // namespace mw::zm
