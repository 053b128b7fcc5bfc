/*
 * Hands out indices from one shared counter to helper threads and the calling thread, keeps
 * exceptions by index, and rethrows the one with the lowest index after all work has ended.
 */
#include "assets/pipeline/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace mw::tools {

void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception that left a thread's function would end the program.
                failures[index] = std::current_exception();
            }
        }
    };

    const std::size_t wanted = threads == 0 ? std::thread::hardware_concurrency() : threads;
    std::vector<std::jthread> helpers;
    // The caller is a worker too: 4 threads and 10 items start 3 helpers, and an unknown core
    // count of 0 starts none.
    while (helpers.size() + 1 < std::min(wanted, count)) {
        helpers.emplace_back(drain);
    }
    drain();
    // Joins the helpers, so `failures` is complete before it is read.
    helpers.clear();

    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace mw::tools
