/*
 * Parses the build's settings once into named fields and keeps the whole document beside them for
 * lookups by path. `supplied` and `suppliedTable` both go through `valueAt`, which accepts a null
 * document, so empty settings can be asked as well.
 */
#include "zmlibrary/core/ZMBuildSettingsInfo.h"

#include "base/Console.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Files.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr std::string_view kFileName = "ZMBuildSettings.json";

// Goes one object deeper for each part of the path: "analytics/url" leads to `analytics`, then to
// `url`. The result is a copy, so it does not depend on the document's lifetime.
Json valueAt(const Json* value, std::string_view path) {
    if (!value)
        return {};
    for (const std::string_view key : text::split(path, '/'))
        value = &member(*value, key);
    return *value;
}

/// Build tools write the number with or without quotes.
int versionCodeOf(const Json& settings) {
    // A quoted "42" gives 42; quoted text that is no number gives 0 and is not looked up a second
    // time.
    if (const auto spelled = textAt(settings, "versionCode"))
        return text::toInt(*spelled).value_or(0);
    return intAt(settings, "versionCode").value_or(0);
}

} // namespace

ZMBuildSettingsInfo ZMBuildSettingsInfo::read(const Files& files, Diagnostics& diagnostics) {
    const auto bytes = files.read(kFileName);
    if (!bytes)
        return {};
    const Result<Json> settings = parseJson(*bytes);
    if (!settings) {
        diagnostics.reportError(fmt::format("ZMTableToFile: File '{}' is not a JSON file.", kFileName));
        return {};
    }
    return {.appName = textAt(*settings, "appName").value_or(""),
            .bundleId = textAt(*settings, "bundleId").value_or(""),
            .version = textAt(*settings, "version").value_or(""),
            .versionCode = versionCodeOf(*settings),
            .buildName = textAt(*settings, "buildName").value_or(""),
            .parseEnvironment = textAt(*settings, "parseEnvironment"),
            .document = std::make_shared<const Json>(*settings)};
}

std::string ZMBuildSettingsInfo::supplied(std::string_view path) const {
    const Json value = valueAt(document.get(), path);
    return value.is_string() ? value.get<std::string>() : "";
}

std::map<std::string, std::string, std::less<>>
ZMBuildSettingsInfo::suppliedTable(std::string_view path) const {
    std::map<std::string, std::string, std::less<>> table;
    // `items` refers to the value it is called on, so the copy gets a name that lasts through the
    // loop.
    const Json values = valueAt(document.get(), path);
    for (const auto& [key, value] : values.items())
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
    return table;
}

} // namespace mw::zm
