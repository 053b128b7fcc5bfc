#include "engine/render/Textures.h"

#include "base/Console.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mask.h"
#include "engine/render/Viewport.h"

namespace mw {

Result<TexturePtr> Textures::load(std::string_view name, Directory directory) {
    const auto [suffix, density] = viewport_.imageScale();
    std::string scaled(name);
    scaled.insert(std::min(scaled.rfind('.'), scaled.size()), suffix);
    return files_.exists(scaled, directory) ? open(scaled, directory, density) : loadExact(name, directory);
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
    auto texture =
        std::make_shared<Texture>(*size, density,
                                  Texture::SharedSource{.read = [file = *file] { return Bitmap::load(file); },
                                                        .onFailure =
                                                            [&console = console_](const std::string& error) {
                                                                console.print("WARNING : " + error);
                                                            },
                                                        .file = *file});
    cache_[*file] = texture;
    return texture;
}

std::size_t Textures::memoryUsed() const {
    std::size_t bytes = 0;
    for (const auto& [file, cached] : cache_)
        if (const TexturePtr texture = cached.lock())
            bytes += std::size_t{4} * texture->pixels().width * texture->pixels().height;
    return bytes;
}

} // namespace mw
