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

void requireWhole(const Sheet& sheet) {
    if (!sheet.image || !sheet.info)
        throw Error("ERROR : ZMUtil : imageFromImageSheet - missing input ");
}

} // namespace

double fitProportion(Size outer, Size inner) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

double fillProportion(Size outer, Size inner) {
    return std::max(outer.width / inner.width, outer.height / inner.height);
}

Bounds sourceContentBounds(const Image& image) {
    const Size size = image.size();
    const Vec2 corner{-image.anchor().x * size.width, -image.anchor().y * size.height};
    const Vec2 place = image.parent() ? image.parent()->localToContent(image.position()) : image.position();
    return Transform::compose(place, {image.xScale(), image.yScale()}, image.rotation())
        .apply(Bounds::at(corner, size));
}

void addSelfRemoveToSprite(Sprite& sprite, Sprite::Phase phase, std::function<void(Sprite::Phase)> callback) {
    sprite.onSprite
        .connect([&sprite, phase, callback = std::move(callback)](Sprite::Phase reached) {
            if (callback)
                callback(reached);
            if (reached == phase)
                sprite.removeSelf();
        })
        .detach();
}

SheetInfoPtr ImageSheets::scaledImageSheet(std::string_view sheetInfo) {
    if (const auto known = descriptors_.find(sheetInfo); known != descriptors_.end())
        return known->second;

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
    return newImageSheet(imagePath, text::replaced(imagePath.substr(0, imagePath.rfind('.')), "/", "."));
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath, std::string_view sheetInfo) {
    SheetInfoPtr info = scaledImageSheet(sheetInfo);
    if (!info)
        services_.engine.console().print(fmt::format("ZMUtil : no sheet descriptor '{}'", sheetInfo));
    return newImageSheet(imagePath, std::move(info));
}

Sheet ImageSheets::newImageSheet(std::string_view imagePath, SheetInfoPtr info) {
    if (!info)
        throw Error("ERROR : ZMUtil : newImageSheet - sheetInfo could not be created");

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
    for (const std::string& name : frames)
        if (whole->getFrameIndex(name))
            names.push_back(name);
    std::ranges::sort(names);
    // Not std::ranges::unique, whose result clang-tidy's clang can't read in this standard library.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string key(imagePath);
    for (const std::string& name : names)
        key += '\n' + name;
    Part& cached = parts_[key];
    if (ImageSheetPtr picture = cached.picture.lock())
        return {std::move(picture), cached.info};

    // Tallest first, in rows. Each frame keeps a unit of the pixels about it, which smoothing reaches into,
    // and two lie between frames, as on the whole sheet.
    constexpr double kRing = 1;
    constexpr double kBetween = 2 * kRing;
    std::vector<std::pair<std::string, std::size_t>> kept;
    double area = 0;
    double widest = 0;
    for (const std::string& name : names)
        if (const auto index = whole->getFrameIndex(name)) {
            kept.emplace_back(name, *index);
            const Size size = whole->frames[*index].area.size();
            area += (std::ceil(size.width) + kBetween) * (std::ceil(size.height) + kBetween);
            widest = std::max(widest, std::ceil(size.width) + 2 * kBetween);
        }
    std::ranges::stable_sort(kept, std::ranges::greater{},
                             [&](const auto& frame) { return whole->frames[frame.second].area.height(); });
    const double rowWidth = std::max(widest, std::ceil(std::sqrt(area)));

    SheetInfo info;
    std::vector<Textures::Part> parts;
    Vec2 at{kBetween, kBetween};
    double rowHeight = 0;
    for (const auto& [name, index] : kept) {
        SheetFrame frame = whole->frames[index];
        const Size size = frame.area.size();
        if (at.x + std::ceil(size.width) + kBetween > rowWidth && at.x > kBetween)
            at = {kBetween, at.y + rowHeight + kBetween};
        rowHeight = std::max(rowHeight, std::ceil(size.height));
        parts.push_back({.from = {frame.area.xMin - kRing, frame.area.yMin - kRing, frame.area.xMax + kRing,
                                  frame.area.yMax + kRing},
                         .to = {at.x - kRing, at.y - kRing}});
        frame.area = Bounds::at(at, size);
        info.frameIndex.emplace(name, info.frames.size());
        info.frames.push_back(frame);
        at.x += std::ceil(size.width) + kBetween;
    }
    info.size = {std::max(1.0, rowWidth), std::max(1.0, at.y + rowHeight + kBetween)};

    const Result<TexturePtr> texture = services_.engine.textures().loadParts(imagePath, info.size, parts);
    if (!texture) {
        services_.engine.console().print(texture.error());
        throw Error("ERROR : ZMUtil : newImageSheet - imageSheet could not be created");
    }
    auto shared = std::make_shared<const SheetInfo>(std::move(info));
    auto picture = std::make_shared<const ImageSheet>(ImageSheet{*texture, shared->size, shared->frames});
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
    if (!frame.sourceSize)
        return std::make_shared<Image>(sheet.image, index);
    if (box == Box::Untrimmed)
        return std::make_shared<TrimmedImage>(services_.engine.console(), sheet.image, index);
    return std::make_shared<Image>(
        std::make_shared<const ImageSheet>(ImageSheet{picture.texture, picture.size, {{.area = frame.area}}}),
        0);
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageSheet(const Sheet& sheet, std::string_view name) const {
    auto image = imageFromImageSheet(sheet, name);
    if (!image)
        throw Error(fmt::format("ZMUtil : bgImageFromImageSheet - the sheet has no frame '{}'", name));
    image->setScale(fillProportion(services_.screen.size(), image->size()));
    return image;
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageName(std::string_view file) const {
    constexpr Size kPicture{AppContentConfig::bgWidth, AppContentConfig::bgHeight};
    const double scale = fillProportion(services_.screen.size(), kPicture);
    auto image = std::make_shared<Image>(*services_.engine.textures().load(file),
                                         Size{kPicture.width * scale, kPicture.height * scale});
    image->setPosition(services_.screen.center());
    return image;
}

std::shared_ptr<Sprite> ImageSheets::newSprite(const Sheet& sheet,
                                               std::vector<SpriteSequence> sequences) const {
    return std::make_shared<Sprite>(services_.engine.events(), sheet.image, std::move(sequences));
}

} // namespace mw::zm
