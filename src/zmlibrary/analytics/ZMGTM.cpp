/*
 * Answers reads of remote constants from the native container and passes pushed values on to it.
 * The constructor looks the extension up and opens its container once; later reads and pushes test
 * just that pointer, not whether the container loaded. Tables arrive as JSON text, are decoded
 * here and are shared for as long as somebody holds them.
 */
#include "zmlibrary/analytics/ZMGTM.h"

#include "base/Json.h"
#include "zmlibrary/analytics/NativeExtension.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

#include <fmt/format.h>

namespace mw::zm {

// The offer keeps its own copy of the config but a mere reference to `services`, which must still
// be alive when the bridge is built.
RemoteConstantsOffered ZMGTM::provide(const CoreServices& services, Config config) {
    return RemoteConstantsOffered::offer(services.modules, [&services, config = std::move(config)] {
        return std::make_shared<ZMGTM>(services, config);
    });
}

ZMGTM::ZMGTM(const CoreServices& services, const Config& config)
    : extension_(findNativeExtension<ZMNTagsManager>(services.engine, "ZMNTagsManager")) {
    if (!extension_)
        return;
    if (const auto id = services.store.indexTable(config.containerIds, defaultMappings::gtm))
        loaded_ = extension_->init(*id);
    else if (config.hasDefaultFiles)
        services.engine.diagnostics().reportError(
            fmt::format("Missing GTM id for store '{}'.", services.store.currentStoreName()));
}

std::shared_ptr<const Json> ZMGTM::getTable(const std::string& key) {
    // The cache holds weak pointers: a table that everybody has let go of is fetched and decoded
    // anew, while one still held keeps its old content.
    if (const auto cached = tables_.find(key); cached != tables_.end() && !cached->second.expired())
        return cached->second.lock();
    const auto text = extension_ ? extension_->getTable(key) : std::nullopt;
    if (!text)
        return nullptr;
    // A bare value such as 12 is valid JSON but no table, so it gives null like unreadable text.
    // Neither is cached, and the next call asks the extension again.
    auto decoded = parseJson(*text);
    if (!decoded || !decoded->is_structured())
        return nullptr;
    auto table = std::make_shared<const Json>(*std::move(decoded));
    tables_[key] = table;
    return table;
}

std::optional<std::string> ZMGTM::getString(const std::string& key) {
    return extension_ ? extension_->getString(key) : std::nullopt;
}

std::optional<double> ZMGTM::getNumber(const std::string& key) {
    return extension_ ? extension_->getNumber(key) : std::nullopt;
}

std::optional<bool> ZMGTM::getBoolean(const std::string& key) {
    return extension_ ? extension_->getBoolean(key) : std::nullopt;
}

void ZMGTM::pushString(const std::string& key, const std::string& value) {
    if (extension_)
        extension_->pushString(key, value);
}

void ZMGTM::pushNumber(const std::string& key, double value) {
    if (extension_)
        extension_->pushNumber(key, value);
}

void ZMGTM::pushBoolean(const std::string& key, bool value) {
    if (extension_)
        extension_->pushBoolean(key, value);
}

} // namespace mw::zm
