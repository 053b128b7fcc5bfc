/*
 * Loads a native plug-in by name, or builds a placeholder so that callers can go on calling the
 * operations they listed. The failure is told once, at loading; after that each placeholder
 * operation prints its call and returns a null value.
 */
#include "zmlibrary/core/platform/ZMNativePluginLoader.h"

#include "base/Json.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

#include <fmt/format.h>

namespace mw::zm::ZMNativePluginLoader {

std::shared_ptr<NativePlugin> loadPlugin(const CoreServices& services, const std::string& pluginName,
                                         const std::vector<std::string>& functions) {
    const auto plugin = services.modules.oldRequire<NativePlugin>(pluginName);
    // Loading can fail in two ways: with an error, whose text is shown, or with a null plug-in,
    // which is shown as "nil".
    if (plugin && *plugin)
        return *plugin;

    Console& console = services.engine.console();
    const std::string error =
        fmt::format("Error loading '{}': {}", pluginName, plugin ? "nil" : plugin.error());
    if (services.config.debug && !services.platform.simulator &&
        !services.engine.diagnostics().onError.empty())
        services.engine.diagnostics().reportError(error);
    else
        console.print(error);

    auto placeholder = std::make_shared<NativePlugin>();
    for (const std::string& name : functions) {
        (*placeholder)[name] = [&console, pluginName, name](const Json& arguments) {
            console.print(
                fmt::format("{}: Calling method '{}': {}", pluginName, name, toJsonText(arguments)));
            return Json();
        };
    }
    return placeholder;
}

} // namespace mw::zm::ZMNativePluginLoader
