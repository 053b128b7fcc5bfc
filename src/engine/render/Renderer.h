#pragma once

#include "engine/render/Batch.h"

#include <map>
#include <memory>

namespace mw {

struct Bitmap;
class WorkerQueue;

/// Draws batches with OpenGL ES 2. Its context must be current from its construction to its destruction.
class Renderer {
public:
    /// Pixels of the window, from its bottom left.
    struct Area {
        int x = 0;
        int y = 0;
        PixelSize size;

        friend bool operator==(const Area&, const Area&) = default;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window to black and stretches the batch's view over `area`. A batch of one picture over
    /// the window's pixels one for one, as the launch image is, is copied there without a program: the first
    /// frame of a start needs none, which the driver may take long to compile and link.
    void drawToWindow(const Batch& batch, const Area& area);
    /// Draws the batch over `area` again only within `changed`, rectangles of content, where the window
    /// still holds the batch that they were found against (`Batch::changedAreas`).
    void drawChangesToWindow(const Batch& batch, const Area& area, std::span<const Bounds> changed);
    [[nodiscard]] Bitmap drawToBitmap(const Batch& batch, PixelSize size);
    /// Links one more of the programs that later frames may need, if one is left. Called once a frame is
    /// shown, it links them a frame at a time under the first screens, rather than all at once in the frame
    /// of a screen that first needs them.
    void prepareAhead();

private:
    struct Program {
        unsigned id = 0;
        int projection = 0;
        int stencilRows = 0;
    };

    /// `toPixels` maps content coordinates to those of the target. Only the pixels within `limit`, of the
    /// target, are touched; without it all of `area` may be.
    void draw(const Batch& batch, const Area& area, const Transform& toPixels,
              std::span<const Bounds> limits = {});
    void upload(const Batch& batch);
    /// Of the textures that the batch draws, those that are not on the graphics card yet.
    void uploadNewTextures(const Batch& batch, const std::function<void()>& meanwhile);
    void upload(const Texture& texture, Result<Bitmap> bitmap);
    /// Of a picture that `Texture::fetchAll` read, which may have been packed as it was read.
    void uploadRead(const Texture& texture, Result<Bitmap> read);
    /// Reads a picture from its file a band of rows at a time, each band sent to the graphics card as soon as
    /// it is unpacked. False, and nothing kept, where the file can't be read so.
    bool uploadInBands(const Texture& texture);
    void applyMaterial(const Batch::Call& call, const Transform& projection);
    const Program& programFor(std::size_t stencilCount);
    void bind(const Texture* texture, unsigned unit, Wrap wrapX, Wrap wrapY);
    /// Copies the picture to `area` of the window, which is its size. False, and nothing drawn, where it
    /// can't be copied as it lies.
    bool copyToWindow(const Texture& texture, const Area& area);

    std::map<std::size_t, Program> programs_;
    std::array<unsigned, 2> buffers_{};
    /// Textures that died since the last frame. They may die at any time, even after the renderer.
    std::shared_ptr<std::vector<unsigned>> deadTextures_;
    Texture white_;
    /// Read the new pictures of a frame side by side.
    std::unique_ptr<WorkerQueue> readers_;
    /// Whether the context copies between framebuffers, and takes pictures in the window's order of channels.
    bool canCopy_ = false;
    bool windowOrder_ = false;
};

} // namespace mw
