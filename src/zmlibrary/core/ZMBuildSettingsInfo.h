/// The facts that a build supplies, from "ZMBuildSettings.json" among the resources.
#pragma once

#include "base/JsonFwd.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mw {
class Diagnostics;
class Files;
} // namespace mw

namespace mw::zm {

struct ZMBuildSettingsInfo {
    /// A missing or malformed file gives empty settings; a malformed one is also reported.
    [[nodiscard]] static ZMBuildSettingsInfo read(const Files& files, Diagnostics& diagnostics);

    /// The file is also the one home of every identifier, address and key of an outside service. These take
    /// a path through its objects, such as "analytics/url", and are empty where nothing is supplied.
    [[nodiscard]] std::string supplied(std::string_view path) const;
    [[nodiscard]] std::map<std::string, std::string, std::less<>> suppliedTable(std::string_view path) const;

    /// Also a localisation key.
    std::string appName{};
    std::string bundleId{};
    std::string version{};
    int versionCode = 0;
    std::string buildName{};
    /// A label for the back end that the build talks to.
    std::optional<std::string> parseEnvironment{};
    std::shared_ptr<const Json> document{};
};

} // namespace mw::zm
