#pragma once

#include "zmlibrary/monetisation/ads/NetworkOrdering.h"

namespace mw {
class Engine;
}

namespace mw::zm {

/// The networks that have agreed to serve one ad type.
class NetworkRoster {
public:
    /// Each network gets `callbacks` as it is initialised.
    NetworkRoster(Engine& engine, NetworkLoader& loader, AdType type, AdCallbacks callbacks);

    /// Passes over an entry that is disabled or can't serve the type, and warns of one that fails to start.
    void addNetwork(const NetworkEntry& entry);
    /// Adds the dummy network of this name and refuses every other from now on.
    void restrictToDummy(std::string_view name);
    /// Takes other networks again; the dummy stays among them.
    void liftRestriction() { restricted_ = false; }
    /// Null unless the roster is restricted to it.
    [[nodiscard]] AdNetwork* dummy() const { return restricted_ ? find(*dummyName_) : nullptr; }

    [[nodiscard]] const AdNetworks& networks() const { return networks_; }
    /// The network that was added under this name, or null.
    [[nodiscard]] AdNetwork* find(const std::string& name) const;
    /// Orders those of a placement's networks that are on the roster, under the placement's own settings.
    [[nodiscard]] NetworkOrdering orderingFor(const std::string& placement,
                                              const std::vector<PlacementNetwork>& listed) const;

private:
    [[nodiscard]] AdNetwork* start(const NetworkEntry& entry);

    Engine& engine_;
    NetworkLoader& loader_;
    AdType type_;
    AdCallbacks callbacks_;
    std::optional<std::string> dummyName_;
    bool restricted_ = false;
    std::map<std::string, AdNetwork*> named_;
    /// Each once, though it may have several names.
    AdNetworks networks_;
};

} // namespace mw::zm
