#include "engine/system/SharedLibrary.h"

#include <dlfcn.h>

namespace mw {

Result<SharedLibrary> SharedLibrary::open(const char* fileName) {
    void* const handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr)
        return Failure{dlerror()};
    return SharedLibrary(fileName, handle);
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary other) noexcept {
    std::swap(fileName_, other.fileName_);
    std::swap(handle_, other.handle_);
    return *this;
}

SharedLibrary::~SharedLibrary() {
    // Gives the handle back; the library itself stays, as it was opened never to be unloaded.
    if (handle_ != nullptr)
        dlclose(handle_);
}

void* SharedLibrary::address(const char* name) const {
    return dlsym(handle_, name);
}

} // namespace mw
