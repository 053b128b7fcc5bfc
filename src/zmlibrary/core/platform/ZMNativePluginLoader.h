/// Native plug-ins that may be missing.
#pragma once

#include "base/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mw::zm {

struct CoreServices;

/// What a plug-in is provided to the loader as: its operations by name, each taking a list of arguments.
using NativePlugin = std::map<std::string, std::function<Json(const Json& arguments)>>;

namespace ZMNativePluginLoader {

/// The plug-in or, when it doesn't load, a placeholder whose `functions` only print how they were called.
[[nodiscard]] std::shared_ptr<NativePlugin> loadPlugin(const CoreServices& services,
                                                       const std::string& pluginName,
                                                       const std::vector<std::string>& functions);

} // namespace ZMNativePluginLoader
} // namespace mw::zm
