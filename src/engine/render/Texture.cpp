#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/InkCells.h"
#include "engine/render/WorkerQueue.h"

#include <algorithm>
#include <vector>

namespace mw {

Result<Bitmap> Texture::fetch() const {
    Result<Bitmap> bitmap = source_();
    if (!bitmap && onFailure_)
        onFailure_(bitmap.error());
    return bitmap;
}

void Texture::fetchAll(WorkerQueue& workers, std::span<const Texture* const> textures, std::size_t budget,
                       const Take& take, const std::function<void()>& meanwhile, const Finish& finish) {
    std::vector<std::size_t> shared;
    for (std::size_t index = 0; index < textures.size(); ++index)
        if (textures[index]->shared_)
            shared.push_back(index);
    // The largest first: while it is read, and then held twice as it is sent to the graphics card, the driver
    // holds as few of the others as it can; and the longest reading doesn't start last.
    std::ranges::stable_sort(shared, std::ranges::greater{},
                             [&](std::size_t index) { return textures[index]->bytes(); });

    struct Read {
        Result<Bitmap> bitmap;
        std::shared_ptr<const InkCells> ink;
    };
    WorkerQueue::Round<Read> reading(workers, budget);
    // Decoding a picture file takes long and needs nothing of the rest of the game.
    for (const std::size_t index : shared)
        reading.add(textures[index]->bytes(), [&texture = *textures[index], &finish] {
            Read read{.bitmap = texture.source_(), .ink = nullptr};
            if (read.bitmap && !texture.mipmapped_)
                read.ink = InkCells::of(*read.bitmap);
            if (read.bitmap && finish)
                finish(texture, *read.bitmap);
            return read;
        });

    if (meanwhile)
        meanwhile();
    for (std::size_t index = 0; index < textures.size(); ++index)
        if (const Texture& texture = *textures[index]; !texture.shared_) {
            Result<Bitmap> bitmap = texture.fetch();
            if (bitmap && !texture.mipmapped_)
                texture.ink_ = InkCells::of(*bitmap);
            if (bitmap && finish)
                finish(texture, *bitmap);
            take(index, std::move(bitmap));
        }
    // Each picture is gone once taken, which makes room for the next.
    while (reading.takeNext([&](std::size_t job, Read read) {
        const Texture& texture = *textures[shared[job]];
        texture.ink_ = std::move(read.ink);
        if (!read.bitmap && texture.onFailure_)
            texture.onFailure_(read.bitmap.error());
        take(shared[job], std::move(read.bitmap));
    })) {
    }
}

} // namespace mw
