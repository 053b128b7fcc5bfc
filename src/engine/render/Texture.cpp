#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/InkCells.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace mw {

Result<Bitmap> Texture::fetch() const {
    Result<Bitmap> bitmap = source_();
    if (!bitmap && onFailure_)
        onFailure_(bitmap.error());
    return bitmap;
}

void Texture::fetchAll(std::span<const Texture* const> textures, std::size_t budget, const Take& take,
                       const std::function<void()>& meanwhile) {
    std::vector<std::size_t> shared;
    for (std::size_t index = 0; index < textures.size(); ++index)
        if (textures[index]->shared_)
            shared.push_back(index);
    // The largest first: while it is read, and then held twice as it is sent to the graphics card, the driver
    // holds as few of the others as it can; and the longest reading doesn't start last.
    std::ranges::stable_sort(shared, std::ranges::greater{},
                             [&](std::size_t index) { return textures[index]->bytes(); });

    struct Read {
        std::size_t task = 0;
        std::optional<Result<Bitmap>> bitmap{};
        std::shared_ptr<const InkCells> ink{};
        std::exception_ptr thrown{};
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t held = 0;
    bool stopping = false;
    std::deque<Read> done;
    const auto cost = [&](std::size_t task) { return textures[shared[task]]->bytes(); };

    // Decoding a picture file takes long and needs nothing of the rest of the game.
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] {
                return stopping || next == shared.size() || held == 0 || held + cost(next) <= budget;
            });
            if (stopping || next == shared.size())
                return;
            Read read{.task = next++};
            held += cost(read.task);
            lock.unlock();
            try {
                const Texture& texture = *textures[shared[read.task]];
                read.bitmap.emplace(texture.source_());
                if (*read.bitmap && !texture.mipmapped_)
                    read.ink = InkCells::of(**read.bitmap);
            } catch (...) {
                read.thrown = std::current_exception();
            }
            lock.lock();
            done.push_back(std::move(read));
            changed.notify_all();
        }
    };
    std::exception_ptr thrown;
    {
        const std::size_t helpers =
            std::min<std::size_t>(shared.size(), std::max(1U, std::thread::hardware_concurrency()));
        std::vector<std::jthread> threads;
        for (std::size_t helper = 0; helper < helpers; ++helper)
            threads.emplace_back([&work] {
                work();
                // The picture library keeps the text of a thread's last error until the thread frees it.
                SDL_TLSCleanup();
            });
        try {
            if (meanwhile)
                meanwhile();
            for (std::size_t index = 0; index < textures.size(); ++index)
                if (const Texture& texture = *textures[index]; !texture.shared_) {
                    Result<Bitmap> bitmap = texture.fetch();
                    if (bitmap && !texture.mipmapped_)
                        texture.ink_ = InkCells::of(*bitmap);
                    take(index, std::move(bitmap));
                }
            for (std::size_t taken = 0; taken < shared.size() && !thrown; ++taken) {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !done.empty(); });
                Read read = std::move(done.front());
                done.pop_front();
                lock.unlock();
                if (read.thrown) {
                    thrown = read.thrown;
                    continue;
                }
                const Texture& texture = *textures[shared[read.task]];
                texture.ink_ = std::move(read.ink);
                if (!*read.bitmap && texture.onFailure_)
                    texture.onFailure_(read.bitmap->error());
                take(shared[read.task], *std::move(read.bitmap));
                // The picture is gone once taken.
                lock.lock();
                held -= cost(read.task);
                changed.notify_all();
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        // The helpers that wait for room would otherwise never end after a throw.
        const std::scoped_lock lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    // What a source throws goes on as if it had run here.
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace mw
