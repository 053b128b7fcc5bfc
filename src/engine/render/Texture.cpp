#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>

namespace mw {

Result<Bitmap> Texture::fetch() const {
    Result<Bitmap> bitmap = source_();
    if (!bitmap && onFailure_)
        onFailure_(bitmap.error());
    return bitmap;
}

std::vector<Result<Bitmap>> Texture::fetchAll(std::span<const Texture* const> textures) {
    std::vector<std::optional<Result<Bitmap>>> fetched(textures.size());
    std::vector<std::size_t> shared;
    for (std::size_t index = 0; index < textures.size(); ++index)
        if (textures[index]->shared_)
            shared.push_back(index);

    // Decoding a picture file takes long and needs nothing of the rest of the game.
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> thrown(shared.size());
    const auto work = [&] {
        for (std::size_t task = next++; task < shared.size(); task = next++) {
            try {
                fetched[shared[task]].emplace(textures[shared[task]]->source_());
            } catch (...) {
                thrown[task] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>(shared.size(), std::max(1U, std::thread::hardware_concurrency())) -
            std::min<std::size_t>(shared.size(), 1);
        std::vector<std::jthread> threads;
        for (std::size_t helper = 0; helper < helpers; ++helper)
            threads.emplace_back([&work] {
                work();
                // The picture library keeps the text of a thread's last error until the thread frees it.
                SDL_TLSCleanup();
            });
        for (std::size_t index = 0; index < textures.size(); ++index)
            if (!textures[index]->shared_)
                fetched[index].emplace(textures[index]->source_());
        work();
    }
    // What a source throws goes on as if it had run here.
    for (const std::exception_ptr& exception : thrown)
        if (exception)
            std::rethrow_exception(exception);

    std::vector<Result<Bitmap>> bitmaps;
    bitmaps.reserve(textures.size());
    for (std::size_t index = 0; index < textures.size(); ++index) {
        if (!*fetched[index] && textures[index]->onFailure_)
            textures[index]->onFailure_(fetched[index]->error());
        bitmaps.push_back(*std::move(fetched[index]));
    }
    return bitmaps;
}

} // namespace mw
