/*
 * Reads sheet descriptors, loads the pictures that they describe, and makes image and sprite nodes
 * from the two. A descriptor path leads to a descriptor, that and an image path lead to a sheet,
 * and a sheet with a frame's name or index leads to a node. Descriptors stay cached as long as the
 * `ImageSheets` does, while pictures are remembered through weak pointers and go with their last
 * holder. A sheet of some frames is packed into a smaller picture with a descriptor to match, so
 * nodes are made from it as from a whole one.
 */
#include "zmlibrary/stage/ImageSheets.h"

#include "base/Text.h"
#include "engine/render/Textures.h"
#include "engine/scene/Group.h"
#include "zmlibrary/core/AppContentConfig.h"
#include "zmlibrary/core/CoreServices.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace mw::zm {
namespace {

/// Resizing a trimmed frame is seldom what a layout means, so it is pointed out.
class TrimmedImage final : public Image {
public:
    TrimmedImage(Console& console, ImageSheetPtr sheet, std::size_t frame)
        : Image(std::move(sheet), frame), console_(console) {}

    // The warning does not stop the resize: the base class still gets the new width.
    void setWidth(double width) override {
        console_.print("WARNING: Setting width on a trimmed image.");
        Image::setWidth(width);
    }

    void setHeight(double height) override {
        console_.print("WARNING: Setting height on a trimmed image.");
        Image::setHeight(height);
    }

private:
    Console& console_;
};

// Each frame of a sheet of some frames keeps a unit of the pixels about it, which smoothing reaches into, and
// two lie between frames, as on the whole sheet.
constexpr double kRing = 1;
constexpr double kBetween = 2 * kRing;

/// Where each frame's top left corner goes, in the order given, and the picture's size.
struct FramesLayout {
    std::vector<Vec2> at;
    Size size;
};

/// Tallest first, in rows.
FramesLayout framesInRows(const std::vector<Bounds>& areas) {
    // The summed cells, each a frame with one gap, give the area whose square root is the row
    // width. Nine frames of 8 by 8 take 10 * 10 each, 900 in all, so a row is 30 wide.
    double area = 0;
    double widest = 0;
    std::vector<std::size_t> order;
    for (const Bounds& frame : areas) {
        area += (std::ceil(frame.width()) + kBetween) * (std::ceil(frame.height()) + kBetween);
        // Counts a gap on both sides, so that the widest frame fits in a row by itself.
        widest = std::max(widest, std::ceil(frame.width()) + 2 * kBetween);
        order.push_back(order.size());
    }
    // Frames of equal height keep the order given, so the same input always gives the same layout.
    std::ranges::stable_sort(order, std::ranges::greater{},
                             [&](std::size_t frame) { return areas[frame].height(); });
    const double rowWidth = std::max(widest, std::ceil(std::sqrt(area)));

    FramesLayout layout{.at = std::vector<Vec2>(areas.size()), .size = {}};
    Vec2 at{kBetween, kBetween};
    double rowHeight = 0;
    for (const std::size_t frame : order) {
        const Size size = areas[frame].size();
        // Breaks the row when the frame and the gap after it would pass the edge. In a row 30
        // wide, frames 8 wide go at 2 and 12; at 22 the next would need 32, so it starts a new row
        // at 2.
        if (at.x + std::ceil(size.width) + kBetween > rowWidth && at.x > kBetween)
            at = {kBetween, at.y + rowHeight + kBetween};
        rowHeight = std::max(rowHeight, std::ceil(size.height));
        // Stored under the frame's place in `areas`, not its place in the sorted order, so callers
        // can match the two lists by index.
        layout.at[frame] = at;
        // Rounding up keeps each corner on a whole pixel, even after a frame of fractional width.
        at.x += std::ceil(size.width) + kBetween;
    }
    layout.size = {rowWidth, at.y + rowHeight + kBetween};
    return layout;
}

/// Where they lie on the sheet, within the box about them all.
FramesLayout framesInPlace(const std::vector<Bounds>& areas) {
    // There is no first frame to start the box from.
    if (areas.empty())
        return {};
    Bounds box = areas.front();
    for (const Bounds& frame : areas)
        box = {std::min(box.xMin, frame.xMin), std::min(box.yMin, frame.yMin), std::max(box.xMax, frame.xMax),
               std::max(box.yMax, frame.yMax)};
    // The origin is a whole pixel, so a frame keeps its fraction of one: left edges at 10.5 and 40
    // give an origin of 8, and the frames go at 2.5 and 32.
    const Vec2 origin{std::floor(box.xMin) - kBetween, std::floor(box.yMin) - kBetween};
    FramesLayout layout{
        .at = {},
        .size = {std::ceil(box.xMax) + kBetween - origin.x, std::ceil(box.yMax) + kBetween - origin.y}};
    for (const Bounds& frame : areas)
        layout.at.push_back({frame.xMin - origin.x, frame.yMin - origin.y});
    return layout;
}

// Both `imageFromImageSheet` overloads call this before they follow the sheet's pointers.
void requireWhole(const Sheet& sheet) {
    if (!sheet.image || !sheet.info)
        throw Error("ERROR : ZMUtil : imageFromImageSheet - missing input ");
}

} // namespace

// The smaller ratio keeps both sides inside: 20 by 20 in 100 by 50 gives min(5, 2.5) = 2.5, so 50
// by 50. `inner` needs sides above zero, as they are divided by.
double fitProportion(Size outer, Size inner) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

// The larger ratio leaves no side uncovered: 20 by 20 over 100 by 50 gives 5, so 100 by 100, which
// overhangs in height.
double fillProportion(Size outer, Size inner) {
    return std::max(outer.width / inner.width, outer.height / inner.height);
}

Bounds sourceContentBounds(const Image& image) {
    const Size size = image.size();
    // The box is laid out around the anchor, which becomes its origin: 100 by 40 with an anchor of
    // 0.5, 0.5 starts at -50, -20.
    const Vec2 corner{-image.anchor().x * size.width, -image.anchor().y * size.height};
    // Only the position goes through the parent. Without a parent, the image's own position is
    // taken as the place on the stage.
    const Vec2 place = image.parent() ? image.parent()->localToContent(image.position()) : image.position();
    return Transform::compose(place, {image.xScale(), image.yScale()}, image.rotation())
        .apply(Bounds::at(corner, size));
}

void addSelfRemoveToSprite(Sprite& sprite, Sprite::Phase phase, std::function<void(Sprite::Phase)> callback) {
    sprite.onSprite
        .connect([&sprite, phase, callback = std::move(callback)](Sprite::Phase reached) {
            // The callback comes before the removal, so at `phase` it is told of the event before
            // the sprite is taken out here.
            if (callback)
                callback(reached);
            if (reached == phase)
                sprite.removeSelf();
        })
        .detach();
}

SheetInfoPtr ImageSheets::scaledImageSheet(std::string_view sheetInfo) {
    // Only descriptors that parsed are stored, so a path that failed is read again on the next
    // call.
    if (const auto known = descriptors_.find(sheetInfo); known != descriptors_.end())
        return known->second;

    // "assets.ContentHome.ContentHome-sheet" is read from
    // "assets/ContentHome/ContentHome-sheet.json".
    const auto json = services_.engine.files().read(text::replaced(sheetInfo, ".", "/") + ".json");
    if (!json)
        return nullptr;
    Result<SheetInfo> info = SheetInfo::parse(*json);
    if (!info) {
        services_.engine.diagnostics().reportError(
            fmt::format("ZMRequire: require for '{}' failed with message: {}", sheetInfo, info.error()));
        return nullptr;
    }
    return descriptors_[std::string(sheetInfo)] = std::make_shared<const SheetInfo>(*std::move(info));
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath) {
    // Drops the extension and turns slashes into dots: "assets/home/sheet.png" asks for
    // "assets.home.sheet".
    return newImageSheet(imagePath, text::replaced(imagePath.substr(0, imagePath.rfind('.')), "/", "."));
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath, std::string_view sheetInfo) {
    SheetInfoPtr info = scaledImageSheet(sheetInfo);
    // Printing names the descriptor that is lacking; the null then goes on to the next overload,
    // which throws.
    if (!info)
        services_.engine.console().print(fmt::format("ZMUtil : no sheet descriptor '{}'", sheetInfo));
    return newImageSheet(imagePath, std::move(info));
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath, SheetInfoPtr info) {
    if (!info)
        throw Error("ERROR : ZMUtil : newImageSheet - sheetInfo could not be created");

    // A new entry holds an empty pointer and locks to null, just as one whose picture has gone, so
    // both cases load. The key is the image path alone: while a picture lives, it keeps the size
    // and frames of the descriptor it was first made with.
    std::weak_ptr<const ImageSheet>& cached = pictures_[std::string(imagePath)];
    ImageSheetPtr picture = cached.lock();
    if (!picture) {
        const Result<TexturePtr> texture = services_.engine.textures().load(imagePath);
        if (!texture) {
            services_.engine.console().print(texture.error());
            throw Error("ERROR : ZMUtil : newImageSheet - imageSheet could not be created");
        }
        cached = picture = std::make_shared<const ImageSheet>(ImageSheet{*texture, info->size, info->frames});
    }
    return {std::move(picture), std::move(info)};
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath, std::string_view sheetInfo,
                                 std::span<const std::string> frames) {
    const SheetInfoPtr whole = scaledImageSheet(sheetInfo);
    if (!whole)
        throw Error(fmt::format("ERROR : ZMUtil : newImageSheet - no sheet descriptor '{}'", sheetInfo));
    std::vector<std::string> names;
    // Unknown names are dropped before the key is made, so they can't cause a second copy of the
    // same frames.
    for (const std::string& name : frames)
        if (whole->getFrameIndex(name))
            names.push_back(name);
    // Sorting and removing repeats makes the key independent of how the caller lists the names:
    // "b", "a", "b" shares a picture with "a", "b".
    std::ranges::sort(names);
    // Not std::ranges::unique, whose result clang-tidy's clang can't read in this standard library.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string key(imagePath);
    for (const std::string& name : names)
        key += '\n' + name;
    Part& cached = parts_[key];
    // The stored descriptor is returned with its picture because its indexes fit this packed
    // layout and not the whole sheet.
    if (ImageSheetPtr picture = cached.picture.lock())
        return {std::move(picture), cached.info};

    std::vector<std::pair<std::string, std::size_t>> kept;
    std::vector<Bounds> areas;
    for (const std::string& name : names)
        if (const auto index = whole->getFrameIndex(name)) {
            kept.emplace_back(name, *index);
            areas.push_back(whole->frames[*index].area);
        }
    // Of the two, the one that takes less: where the frames are most of a sheet, or lie together on it, the
    // sheet's own layout is the tighter.
    const FramesLayout inRows = framesInRows(areas);
    const FramesLayout asOnTheSheet = framesInPlace(areas);
    // On equal areas the sheet's own layout wins. Both layouts list their corners in the order of
    // `areas`, so the loop below works with either.
    const FramesLayout& layout =
        asOnTheSheet.size.width * asOnTheSheet.size.height <= inRows.size.width * inRows.size.height
            ? asOnTheSheet
            : inRows;

    SheetInfo info;
    std::vector<Textures::Part> parts;
    for (std::size_t at = 0; at < kept.size(); ++at) {
        const auto& [name, index] = kept[at];
        SheetFrame frame = whole->frames[index];
        const Vec2 to = layout.at[at];
        // The ring is copied along with the frame, so both corners move out by one: an area from x
        // 10 to 30 that goes to 2 is read from 9 to 31 and written at 1.
        parts.push_back({.from = {frame.area.xMin - kRing, frame.area.yMin - kRing, frame.area.xMax + kRing,
                                  frame.area.yMax + kRing},
                         .to = {to.x - kRing, to.y - kRing}});
        // Only the area changes. The source size and offset are kept, so a trimmed frame still
        // measures as it did on the whole sheet.
        frame.area = Bounds::at(to, frame.area.size());
        // The index is the count before the frame is added, so this must come before the
        // `push_back`.
        info.frameIndex.emplace(name, info.frames.size());
        info.frames.push_back(frame);
    }
    // With no known names the layout is empty, and the picture is still made at least 1 by 1.
    info.size = {std::max(1.0, layout.size.width), std::max(1.0, layout.size.height)};

    const Result<TexturePtr> texture = services_.engine.textures().loadParts(imagePath, info.size, parts);
    if (!texture) {
        services_.engine.console().print(texture.error());
        throw Error("ERROR : ZMUtil : newImageSheet - imageSheet could not be created");
    }
    auto shared = std::make_shared<const SheetInfo>(std::move(info));
    auto picture = std::make_shared<const ImageSheet>(ImageSheet{*texture, shared->size, shared->frames});
    // Reached only after a successful load, so a failed one is tried again next time. The picture
    // is held weakly here, and the returned sheet is what keeps it.
    cached = {picture, shared};
    return {std::move(picture), std::move(shared)};
}

std::shared_ptr<Image> ImageSheets::imageFromImageSheet(const Sheet& sheet, std::string_view name,
                                                        Box box) const {
    requireWhole(sheet);
    const auto index = sheet.info->getFrameIndex(name);
    return index ? imageFromImageSheet(sheet, *index, box) : nullptr;
}

std::shared_ptr<Image> ImageSheets::imageFromImageSheet(const Sheet& sheet, std::size_t index,
                                                        Box box) const {
    requireWhole(sheet);
    const ImageSheet& picture = *sheet.image;
    if (index >= picture.frames.size())
        return nullptr;
    const SheetFrame& frame = picture.frames[index];
    // A frame without a source size was not trimmed, so `box` makes no difference to it.
    if (!frame.sourceSize)
        return std::make_shared<Image>(sheet.image, index);
    if (box == Box::Untrimmed)
        return std::make_shared<TrimmedImage>(services_.engine.console(), sheet.image, index);
    // A sheet of one frame over the same texture, without the source size, so the image is
    // measured by the kept pixels alone. Its only frame has index 0, whatever `index` was.
    return std::make_shared<Image>(
        std::make_shared<const ImageSheet>(ImageSheet{picture.texture, picture.size, {{.area = frame.area}}}),
        0);
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageSheet(const Sheet& sheet, std::string_view name) const {
    auto image = imageFromImageSheet(sheet, name);
    if (!image)
        throw Error(fmt::format("ZMUtil : bgImageFromImageSheet - the sheet has no frame '{}'", name));
    // Uses the size of the node just made, which for a trimmed frame is that of a `TrimmedImage`.
    image->setScale(fillProportion(services_.screen.size(), image->size()));
    return image;
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageName(std::string_view file) const {
    // The scale comes from the configured background size and not from the file's own pixels, so
    // every background gets the same size on a given screen.
    constexpr Size kPicture{AppContentConfig::bgWidth, AppContentConfig::bgHeight};
    const double scale = fillProportion(services_.screen.size(), kPicture);
    auto image = std::make_shared<Image>(*services_.engine.textures().load(file),
                                         Size{kPicture.width * scale, kPicture.height * scale});
    image->setPosition(services_.screen.center());
    return image;
}

// The sprite gets the picture alone, so the descriptor is not kept by it.
std::shared_ptr<Sprite> ImageSheets::newSprite(const Sheet& sheet,
                                               std::vector<SpriteSequence> sequences) const {
    return std::make_shared<Sprite>(services_.engine.events(), sheet.image, std::move(sequences));
}

} // namespace mw::zm
