#include "soak/StorageFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace mw::test {
namespace {

namespace fs = std::filesystem;
using Fault = StorageFaults::Fault;

/// The system calls stand for the whole process, so what they consult is the process's too.
struct Watch {
    std::string folder;
    Fault fault = Fault::None;
    long faultAt = 0;
    long writes = 0;
    std::set<std::string> changed;
};
Watch* watch = nullptr;

template <class Function>
Function* real(const char* name) {
    auto* found = reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
    if (!found)
        std::abort();
    return found;
}

/// The name within the watched folder, or nothing for a file elsewhere.
std::optional<std::string> watchedName(std::string_view path) {
    if (!watch || !path.starts_with(watch->folder) || path.size() <= watch->folder.size() ||
        path[watch->folder.size()] != '/')
        return std::nullopt;
    std::string name(path.substr(watch->folder.size() + 1));
    for (const std::string_view staging : {"-journal", ".part"})
        if (name.ends_with(staging))
            name.resize(name.size() - staging.size());
    return name;
}

std::optional<std::string> watchedName(int file) {
    if (!watch)
        return std::nullopt;
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return length > 0 ? watchedName(std::string_view(target.data(), static_cast<std::size_t>(length)))
                      : std::nullopt;
}

/// Whether writing up to `end` makes the file longer, which on a full disk fails.
bool grows(int file, off64_t end) {
    struct stat facts {};
    return ::fstat(file, &facts) != 0 || end > facts.st_size;
}

bool growsFromHere(int file, size_t count) {
    const off64_t here = ::lseek64(file, 0, SEEK_CUR);
    return here < 0 || grows(file, here + static_cast<off64_t>(count));
}

/// Whether the call may go ahead. A write that dies never returns.
bool allow(const std::optional<std::string>& name, bool takesSpace) {
    if (!name)
        return true;
    const int saved = errno;
    ++watch->writes;
    watch->changed.insert(*name);
    if (watch->fault == Fault::Kill && watch->writes >= watch->faultAt)
        std::raise(SIGKILL);
    errno = saved;
    if (watch->fault == Fault::FullDisk && takesSpace && watch->writes >= watch->faultAt) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

} // namespace

StorageFaults::StorageFaults(const fs::path& folder) {
    if (watch)
        throw std::logic_error("Only one folder can be watched at a time");
    watch = new Watch{.folder = fs::weakly_canonical(folder).string()};
}

StorageFaults::~StorageFaults() {
    delete std::exchange(watch, nullptr);
}

void StorageFaults::arm(Fault fault, long atWrite) {
    watch->fault = fault;
    watch->faultAt = atWrite;
    watch->writes = 0;
    watch->changed.clear();
}

long StorageFaults::writes() const {
    return watch->writes;
}

long StorageFaults::faultAt() const {
    return watch->fault == Fault::None ? 0 : watch->faultAt;
}

std::set<std::string> StorageFaults::changedFiles() const {
    return watch->changed;
}

} // namespace mw::test

// The stand-ins. The linker exports them, since the system libraries call these names too.
extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t)>("write");
    return mw::test::allow(mw::test::watchedName(file), mw::test::growsFromHere(file, count))
               ? next(file, bytes, count)
               : -1;
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return mw::test::allow(mw::test::watchedName(file),
                           mw::test::grows(file, offset + static_cast<off64_t>(count)))
               ? next(file, bytes, count, offset)
               : -1;
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    static auto* const next = mw::test::real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return mw::test::allow(mw::test::watchedName(file),
                           mw::test::grows(file, offset + static_cast<off64_t>(count)))
               ? next(file, bytes, count, offset)
               : -1;
}

int ftruncate(int file, off_t length) {
    static auto* const next = mw::test::real<int(int, off_t)>("ftruncate");
    return mw::test::allow(mw::test::watchedName(file), mw::test::grows(file, length)) ? next(file, length)
                                                                                       : -1;
}

int ftruncate64(int file, off64_t length) {
    static auto* const next = mw::test::real<int(int, off64_t)>("ftruncate64");
    return mw::test::allow(mw::test::watchedName(file), mw::test::grows(file, length)) ? next(file, length)
                                                                                       : -1;
}

int fsync(int file) {
    static auto* const next = mw::test::real<int(int)>("fsync");
    return mw::test::allow(mw::test::watchedName(file), false) ? next(file) : -1;
}

int fdatasync(int file) {
    static auto* const next = mw::test::real<int(int)>("fdatasync");
    return mw::test::allow(mw::test::watchedName(file), false) ? next(file) : -1;
}

int rename(const char* from, const char* to) {
    static auto* const next = mw::test::real<int(const char*, const char*)>("rename");
    auto name = mw::test::watchedName(std::string_view(to));
    if (!name)
        name = mw::test::watchedName(std::string_view(from));
    return mw::test::allow(name, false) ? next(from, to) : -1;
}

int unlink(const char* path) {
    static auto* const next = mw::test::real<int(const char*)>("unlink");
    return mw::test::allow(mw::test::watchedName(std::string_view(path)), false) ? next(path) : -1;
}

} // extern "C"
