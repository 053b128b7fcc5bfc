/// Turns the network names of the ad document into networks.
#pragma once

#include "zmlibrary/monetisation/ads/AdDocument.h"
#include "zmlibrary/monetisation/ads/AdNetworkModule.h"

namespace mw::zm {

class ZMRequire;

/// A loaded network, with its settings for each ad type and placement.
class AdNetwork {
public:
    explicit AdNetwork(std::shared_ptr<AdNetworkModule> module) : module_(std::move(module)) {}

    /// The name that it was last loaded under.
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] AdNetworkModule& module() const { return *module_; }

    /// Each takes the place of what was there.
    void addConfiguration(AdType type, const NetworkSettings& settings) { settings_[type] = settings; }
    void addExtraConfiguration(AdType type, const std::string& placement, const NetworkSettings& settings) {
        extraSettings_[{type, placement}] = settings;
    }
    /// The settings of the type, under whatever the placement sets, even to 0.
    [[nodiscard]] NetworkSettings getConfiguration(AdType type, const std::string& placement = {}) const;

private:
    friend class NetworkLoader;

    std::string name_;
    std::shared_ptr<AdNetworkModule> module_;
    std::map<AdType, NetworkSettings> settings_;
    std::map<std::pair<AdType, std::string>, NetworkSettings> extraSettings_;
};

/// A name may end in a dash and a number, as "adx-2" does. That is a network of its own only if its module
/// makes instances; otherwise it is one more name of the same network.
class NetworkLoader {
public:
    explicit NetworkLoader(ZMRequire& modules) : modules_(modules) {}

    /// Where the module of a name is provided to the module loader; empty for an unknown name.
    [[nodiscard]] static std::string_view modulePath(std::string_view name);
    [[nodiscard]] static bool networkExists(std::string_view name) { return !modulePath(name).empty(); }
    [[nodiscard]] static bool isNetworkOfType(std::string_view name, AdType type);

    /// Null when its module can't be loaded. A network lives as long as the loader.
    [[nodiscard]] AdNetwork* getInstance(const std::string& name);

private:
    ZMRequire& modules_;
    std::map<const AdNetworkModule*, AdNetwork> networks_;
    std::map<std::string, AdNetwork*> named_;
};

} // namespace mw::zm
