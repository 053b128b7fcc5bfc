#include "support/storage/FailingRenames.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace mw::test {
namespace {

struct Watch {
    std::string name;
    int left = 0;
    int failed = 0;
};

std::mutex watching;
Watch* watch = nullptr;
/// Read without the lock, so that a rename of another file costs nothing while none is watched.
std::atomic<bool> armed = false;

bool failsNow(const char* path) {
    if (!armed.load(std::memory_order_relaxed))
        return false;
    const std::lock_guard lock(watching);
    if (!watch || watch->left == 0 || std::filesystem::path(path).filename() != watch->name)
        return false;
    --watch->left;
    ++watch->failed;
    return true;
}

} // namespace

FailingRenames::FailingRenames(std::string name, int count) {
    const std::lock_guard lock(watching);
    if (watch)
        throw std::logic_error("Only one file's renames can fail at a time");
    watch = new Watch{.name = std::move(name), .left = count};
    armed = true;
}

FailingRenames::~FailingRenames() {
    const std::lock_guard lock(watching);
    armed = false;
    delete std::exchange(watch, nullptr);
}

int FailingRenames::failed() const {
    const std::lock_guard lock(watching);
    return watch->failed;
}

} // namespace mw::test

// The system's side. The linker exports it, since the system libraries call this name too.
extern "C" int rename(const char* from, const char* to) {
    static auto* const next =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (!next)
        std::abort();
    if (mw::test::failsNow(from)) {
        errno = EIO;
        return -1;
    }
    return next(from, to);
}
