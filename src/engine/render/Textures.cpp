/*
 * Turns an image's name into a texture whose size is known at once and whose pixels are mostly
 * decoded later, when the texture is fetched. A name is matched to the variant for the viewport's
 * scale, then to a path, and resource files share one live texture through a cache. A decode begun
 * elsewhere can be handed in before the texture is opened, and its source then uses that result
 * first. The cache and the read-ahead tables have no lock, so calls that use them must not
 * overlap; only the sources may run on other threads.
 */
#include "engine/render/Textures.h"

#include "base/Console.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mask.h"
#include "engine/render/Viewport.h"

#include <cmath>
#include <mutex>

namespace mw {

/// Taken once, by whichever thread fetches the texture first.
struct Textures::ReadAhead {
    // Held by a source while it waits for the result and by `forgetReadAhead` while it drops it,
    // as the two may run on different threads.
    std::mutex mutex;
    std::future<Result<Bitmap>> read;
};

std::pair<std::string, double> Textures::scaled(std::string_view name, Directory directory) const {
    const auto [suffix, density] = viewport_.imageScale();
    std::string file(name);
    file.insert(std::min(file.rfind('.'), file.size()), suffix);
    return files_.exists(file, directory) ? std::pair{file, density} : std::pair{std::string(name), 1.0};
}

Result<TexturePtr> Textures::load(std::string_view name, Directory directory) {
    const auto [file, density] = scaled(name, directory);
    return open(file, directory, density);
}

Result<TexturePtr> Textures::loadParts(std::string_view name, Size size, std::span<const Part> parts) {
    // Only a resource, which nothing replaces while it is read.
    const std::pair<std::string, double> chosen = scaled(name, Directory::Resource);
    const double density = chosen.second;
    const auto file = files_.path(chosen.first, Directory::Resource);
    if (!file)
        return Failure{"Not a name for an image: " + std::string(name)};
    // The size itself is not used: measuring makes an unreadable file fail here rather than at the
    // first fetch.
    if (const Result<PixelSize> whole = Bitmap::measure(*file); !whole)
        return whole.failure();
    // Edges are rounded, not widths, so neighbouring parts still meet. At density 1.5, units 0 to
    // 1 and 1 to 2 become pixels 0 to 2 and 2 to 3.
    const auto pixel = [density](double units) { return static_cast<int>(std::lround(units * density)); };
    std::vector<PixelCut> cuts;
    for (const auto& [from, to] : parts)
        cuts.push_back({.x = pixel(from.xMin),
                        .y = pixel(from.yMin),
                        .size = {pixel(from.xMax) - pixel(from.xMin), pixel(from.yMax) - pixel(from.yMin)},
                        .toX = pixel(to.x),
                        .toY = pixel(to.y)});
    const PixelSize pixels{pixel(size.width), pixel(size.height)};
    // No file is named, since the picture is not the file's whole: the renderer would read a large one
    // itself.
    return std::make_shared<Texture>(
        pixels, density,
        Texture::SharedSource{
            .read = [file = *file, pixels,
                     cuts = std::move(cuts)] { return Bitmap::loadParts(file, pixels, cuts); },
            .onFailure = [&console =
                              console_](const std::string& error) { console.print("WARNING : " + error); }});
}

Result<TexturePtr> Textures::loadExact(std::string_view name, Directory directory) {
    return open(name, directory, 1);
}

Result<std::shared_ptr<const Mask>> Textures::loadMask(std::string_view name, Directory directory) {
    const Result<TexturePtr> texture = load(name, directory);
    if (!texture)
        return texture.failure();
    return std::make_shared<const Mask>(*texture);
}

Result<TexturePtr> Textures::open(std::string_view name, Directory directory, double density) {
    const auto file = files_.path(name, directory);
    if (!file)
        return Failure{"Not a name for an image: " + std::string(name)};
    // The cache doesn't keep textures alive, so an entry may have expired. One of another density
    // is not reused either, since its size in content units would differ.
    if (const auto cached = cache_.find(*file); cached != cache_.end())
        if (TexturePtr texture = cached->second.lock(); texture && texture->density() == density)
            return texture;

    // A file that the game writes may be replaced or deleted at any time, so it is read now and never shared.
    if (directory != Directory::Resource) {
        const Result<PixelSize> size = Bitmap::measure(*file);
        const Result<Bitmap> bitmap = size ? Bitmap::load(*file) : size.failure();
        if (!bitmap)
            return bitmap.failure();
        // NOLINTNEXTLINE(performance-no-automatic-move): the source may run more than once
        return std::make_shared<Texture>(bitmap->size, density, [bitmap] { return bitmap; });
    }

    const Result<PixelSize> size = Bitmap::measure(*file);
    if (!size)
        return size.failure();
    std::shared_ptr<ReadAhead> ahead;
    // The first texture opened for the file takes the read-ahead out of the table. Both sides
    // normalise the path, so that "a/./b.png" finds "a/b.png".
    if (const auto found = readAhead_.find(file->lexically_normal()); found != readAhead_.end()) {
        ahead = std::move(found->second);
        readAhead_.erase(found);
    }
    auto texture = std::make_shared<Texture>(
        *size, density,
        Texture::SharedSource{
            .read = [file = *file, ahead]() -> Result<Bitmap> {
                // `get` leaves the future invalid, so a second fetch of the same texture goes to
                // the file.
                if (ahead) {
                    const std::scoped_lock lock(ahead->mutex);
                    // A read that failed is tried again, and told as the file's own read tells it.
                    if (ahead->read.valid())
                        if (Result<Bitmap> read = ahead->read.get())
                            return read;
                }
                return Bitmap::loadShipped(file);
            },
            .onFailure = [&console =
                              console_](const std::string& error) { console.print("WARNING : " + error); },
            .file = *file});
    cache_[*file] = texture;
    return texture;
}

// The table is for finding the read by its file; the list still reaches it after a texture has
// taken it from the table.
void Textures::adoptReadAhead(const std::filesystem::path& file, std::future<Result<Bitmap>> read) {
    auto ahead = std::make_shared<ReadAhead>();
    ahead->read = std::move(read);
    readAhead_[file.lexically_normal()] = ahead;
    adopted_.push_back(std::move(ahead));
}

// Textures that already hold a read-ahead find it empty and read their file instead. The lock
// waits for a source that is just taking its result.
void Textures::forgetReadAhead() {
    for (const std::shared_ptr<ReadAhead>& ahead : adopted_) {
        const std::scoped_lock lock(ahead->mutex);
        ahead->read = {};
    }
    adopted_.clear();
    readAhead_.clear();
}

// Counts live cached textures at four bytes a pixel, fetched or not: 1024 by 512 adds 2,097,152.
// Those from `loadParts` or from files outside the resources are never cached, so they don't
// count.
std::size_t Textures::memoryUsed() const {
    std::size_t bytes = 0;
    for (const auto& [file, cached] : cache_)
        if (const TexturePtr texture = cached.lock())
            bytes += std::size_t{4} * texture->pixels().width * texture->pixels().height;
    return bytes;
}

} // namespace mw
