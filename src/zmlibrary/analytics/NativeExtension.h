/// How every bridge looks for its native extension.
#pragma once

#include "engine/Engine.h"
#include "engine/native/Extensions.h"

#include <string>
#include <string_view>

namespace mw::zm {

/// Null, with a warning that gives its `name`, when the host has not installed the extension.
template <class Interface>
[[nodiscard]] Interface* findNativeExtension(Engine& engine, std::string_view name) {
    auto* const extension = engine.extensions().find<Interface>();
    if (!extension)
        engine.console().print("ZMNatives :: Warning :: Native extension " + std::string(name) +
                               " not found");
    return extension;
}

} // namespace mw::zm
