// The ".fnt" files of the bitmap fonts.
#include "zmlibrary/style/text/BitmapFont.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(mw::zm::BitmapFont::parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
