// The skeleton files that the animations are read from.
#include "engine/skeleton/SkeletonReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(
        mw::readSkeleton(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", 0.5));
    return 0;
}
