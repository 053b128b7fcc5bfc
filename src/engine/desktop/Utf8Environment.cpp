#include "engine/desktop/Utf8Environment.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace mw {
namespace {

/// Whether the locale that `setlocale` sets from `name` reads UTF-8; "" asks the environment. A name that
/// the C library doesn't know leaves the locale as it was, and that one is asked.
bool readsUtf8(const char* name) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, name);
    const bool utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_ALL, before.c_str());
    return utf8;
}

} // namespace

Utf8Environment::Utf8Environment() {
    if (readsUtf8(""))
        return;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (!readsUtf8(name))
            continue;
        if (const char* const all = std::getenv("LC_ALL"))
            replaced_ = all;
        // LC_ALL outweighs LANG and every category of its own.
        setenv("LC_ALL", name, 1);
        named_ = name;
        return;
    }
}

Utf8Environment::~Utf8Environment() {
    if (!named_)
        return;
    if (replaced_)
        setenv("LC_ALL", replaced_->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace mw
