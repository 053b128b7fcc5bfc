// The particle emitter files.
#include "engine/particles/EmitterData.h"

#include <cstdint>
#include <string_view>

// libFuzzer looks for crashes and uncaught exceptions, so the result is dropped and broken input
// must not throw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(
        mw::readEmitter(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json"));
    return 0;
}
