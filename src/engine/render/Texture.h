#pragma once

#include "base/Error.h"
#include "base/Geometry.h"
#include "engine/system/Device.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace mw {

struct Bitmap;
class InkCells;
class WorkerQueue;

/// A picture for the renderer. Its size is known at once; its pixels are fetched when it is first drawn
/// and then live on the graphics card only.
class Texture {
public:
    using Source = std::function<Result<Bitmap>()>;

    /// A source that touches nothing shared, so that it may run on any thread, and what to do on the thread
    /// that fetches when it fails.
    struct SharedSource {
        Source read;
        std::function<void(const std::string& error)> onFailure;
        /// The picture file that `read` reads, if it is one: a large picture is then read from it a band of
        /// rows at a time as it goes to the graphics card.
        std::filesystem::path file{};
    };

    /// `density` is the number of pixels to a content unit. The source runs on the thread that fetches.
    Texture(PixelSize pixels, double density, Source source)
        : pixels_(pixels), density_(density), source_(std::move(source)) {}
    Texture(PixelSize pixels, double density, SharedSource source)
        : pixels_(pixels), density_(density), source_(std::move(source.read)),
          onFailure_(std::move(source.onFailure)), file_(std::move(source.file)), shared_(true) {}

    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    [[nodiscard]] double density() const { return density_; }
    /// In content units.
    [[nodiscard]] Size size() const { return {pixels_.width / density_, pixels_.height / density_}; }
    [[nodiscard]] Result<Bitmap> fetch() const;
    /// What the picture takes in memory once fetched.
    [[nodiscard]] std::size_t bytes() const { return std::size_t{4} * pixels_.width * pixels_.height; }

    using Take = std::function<void(std::size_t index, Result<Bitmap> bitmap)>;
    /// What a picture needs once it is read and its ink found, before it is taken: done on the thread that
    /// read it, side by side with the others.
    using Finish = std::function<void(const Texture& texture, Bitmap& bitmap)>;
    /// Fetches each, the pictures of shared sources side by side on the `workers`' threads, the largest
    /// first, and hands each to `take` on this thread as soon as it is there, in no particular order. The
    /// pictures being read and those not yet taken hold no more than `budget` bytes together, unless one
    /// alone is larger: so a screen's sheets are never all in memory at once. What a source throws is thrown
    /// here once those being read have ended. `meanwhile` runs on this thread while the first pictures are
    /// read, and `finish` on each picture that was read.
    static void fetchAll(WorkerQueue& workers, std::span<const Texture* const> textures, std::size_t budget,
                         const Take& take, const std::function<void()>& meanwhile = {},
                         const Finish& finish = {});

    /// Keeps the picture smooth when it is drawn at less than half its size, for a third more memory.
    /// Must be asked for before the first drawing.
    void enableMipmaps() { mipmapped_ = true; }

    /// Where the picture is not clear, found as it is read, whole by `fetchAll` or a band of rows at a time;
    /// null before that, for a picture that is smoothed over several sizes, and for one with ink all over.
    [[nodiscard]] const InkCells* ink() const { return ink_.get(); }

private:
    friend class Renderer;
    struct Uploaded;

    PixelSize pixels_;
    double density_;
    Source source_;
    std::function<void(const std::string&)> onFailure_;
    std::filesystem::path file_;
    bool shared_ = false;
    bool mipmapped_ = false;
    mutable std::shared_ptr<Uploaded> uploaded_;
    mutable std::shared_ptr<const InkCells> ink_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace mw
