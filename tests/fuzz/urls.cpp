// The addresses that open the app, taken apart as the URL handler and the openings' report read them.
#include "base/Json.h"
#include "engine/net/Url.h"
#include "engine/system/Encoding.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mw::Url url = mw::Url::parse(text);
    static_cast<void>(mw::Url::parse(url.text()));
    static_cast<void>(url.resolve(text));
    static_cast<void>(url.queryValue("data"));
    const std::size_t mark = url.path.find(';');
    if (mark != std::string::npos)
        static_cast<void>(mw::parseJson(mw::encoding::urlUnescape(url.path.substr(mark + 1))));
    static_cast<void>(mw::encoding::urlEscape(text));
    return 0;
}
