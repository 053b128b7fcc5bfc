/// Brings the saved data up to the version that this build expects, and reports installs and updates.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace mw {
class Console;
}

namespace mw::zm {

class EventHits;
class ZMRequire;
class ZMSettingsFile;

inline constexpr std::string_view kZMVersionNumber = "ZMVersionNumber";

struct ZMVersionConfig {
    /// Answers whether it succeeded.
    using Function = std::function<bool()>;
    /// What a module that holds steps is provided to the loader as: its functions by name.
    using Module = std::map<std::string, Function>;
    struct ModuleFunction {
        std::string module;
        std::string name;
    };
    using Step = std::variant<Function, ModuleFunction>;

    int version = 1;
    /// By the version that each brings the data to, from the one before.
    std::map<int, Step> fixtures{};
    /// Run on the first start, in place of all fixtures.
    std::vector<Step> initialSetup{};
};

class ZMVersion {
public:
    ZMVersion(ZMVersionConfig config, ZMSettingsFile& settings, ZMRequire& modules, Console& console);

    /// The boot step. True when an earlier start had stored a data version.
    bool init(const std::string& buildVersion, EventHits& hits);

    /// Stops at the first fixture that fails; the next start tries that one again.
    void forwardToVersion(int targetVersion);
    bool loadFixture(const ZMVersionConfig::Step& fixture);

private:
    /// Empty when the step names a function that its module lacks.
    [[nodiscard]] ZMVersionConfig::Function functionOf(const ZMVersionConfig::Step& step);

    ZMVersionConfig config_;
    ZMSettingsFile& settings_;
    ZMRequire& modules_;
    Console& console_;
};

} // namespace mw::zm
