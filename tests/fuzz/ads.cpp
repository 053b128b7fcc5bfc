// The ad document, which comes from the network.
#include "zmlibrary/monetisation/ads/AdDocument.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(mw::zm::AdDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
