#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Files.h"

#include <future>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace mw {

class Console;
class Mask;
class Viewport;

/// Turns image files into textures. A file is loaded once for as long as anything holds its texture.
class Textures {
public:
    Textures(const Files& files, const Viewport& viewport, Console& console)
        : files_(files), viewport_(viewport), console_(console) {}

    /// "name.png" stands for "name-ipad.png" or "name-ipadhd.png" where the content scale asks for one and
    /// the file exists. The texture's `size` is that of the base image either way.
    [[nodiscard]] Result<TexturePtr> load(std::string_view name, Directory directory = Directory::Resource);
    /// Exactly this file, at one pixel to the unit.
    [[nodiscard]] Result<TexturePtr> loadExact(std::string_view name,
                                               Directory directory = Directory::Resource);
    /// A box of the picture that `load` gives, in its content units, and where its top left corner goes.
    struct Part {
        Bounds from;
        Vec2 to;
    };
    /// A picture of `size`, in content units, clear but for parts of the resource that `load` would give,
    /// which is read only as far as they reach: so that a figure drawn from a few frames of a large sheet
    /// takes no more on the graphics card than those frames. Not cached, nor read before it is first drawn.
    [[nodiscard]] Result<TexturePtr> loadParts(std::string_view name, Size size, std::span<const Part> parts);
    /// Chooses among the scales as `load` does.
    [[nodiscard]] Result<std::shared_ptr<const Mask>> loadMask(std::string_view name,
                                                               Directory directory = Directory::Resource);

    /// Of the file textures that are alive.
    [[nodiscard]] std::size_t memoryUsed() const;

    /// A resource that another thread is reading already, begun before the engine was made: the texture
    /// of that file takes the picture the first time that it is fetched, instead of reading the file again.
    void adoptReadAhead(const std::filesystem::path& file, std::future<Result<Bitmap>> read);
    /// Lets go of every picture read ahead that no texture has fetched yet, once it has been read: one that
    /// was chosen for nothing, or whose texture was read in bands from its file instead. A texture that
    /// fetches later reads its file.
    void forgetReadAhead();

private:
    struct ReadAhead;

    /// The file that `load` takes for the name, and the pixels to a content unit in it.
    [[nodiscard]] std::pair<std::string, double> scaled(std::string_view name, Directory directory) const;
    Result<TexturePtr> open(std::string_view name, Directory directory, double density);

    const Files& files_;
    const Viewport& viewport_;
    Console& console_;
    std::map<std::string, std::weak_ptr<Texture>> cache_;
    /// Each until a texture of its file is made, and every one until forgotten.
    std::map<std::filesystem::path, std::shared_ptr<ReadAhead>> readAhead_;
    std::vector<std::shared_ptr<ReadAhead>> adopted_;
};

} // namespace mw
