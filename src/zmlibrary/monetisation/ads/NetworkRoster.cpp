/*
 * Keeps the networks that serve one ad type, both by name and as a list without duplicates.
 * addNetwork filters an entry, has the loader and the module start it, and records it on success.
 * orderingFor later picks a placement's networks from those names, so it leaves out networks that
 * haven't been added yet.
 */
#include "zmlibrary/monetisation/ads/NetworkRoster.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "zmlibrary/core/util/SafeCall.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::zm {
namespace {

// Both values are above 0, so a dummy can be drawn by weight and can also stand in the backfill.
constexpr NetworkSettings kDummySettings{.weight = 100, .backfillPriority = 1};

void addOnce(AdNetworks& networks, AdNetwork* network) {
    if (network && std::ranges::find(networks, network) == networks.end())
        networks.push_back(network);
}

} // namespace

NetworkRoster::NetworkRoster(Engine& engine, NetworkLoader& loader, AdType type, AdCallbacks callbacks)
    : engine_(engine), loader_(loader), type_(type), callbacks_(std::move(callbacks)) {}

void NetworkRoster::addNetwork(const NetworkEntry& entry) {
    // The type must be both in the entry and in the table of known networks. The check of
    // entry.types also guards the at() in start.
    if (!entry.enabled || !entry.types.contains(type_) ||
        !NetworkLoader::isNetworkOfType(entry.name, type_) || (restricted_ && entry.name != dummyName_))
        return;
    AdNetwork* network = nullptr;
    safeCall(engine_.events(), [&] { network = start(entry); });
    if (!network)
        return engine_.console().print(fmt::format(
            "ZMAds :: Warning :: Network '{}': Couldn't load module or failed to initialize.", entry.name));
    named_[entry.name] = network;
    addOnce(networks_, network);
}

AdNetwork* NetworkRoster::start(const NetworkEntry& entry) {
    AdNetwork* const network = loader_.getInstance(entry.name);
    if (!network)
        return nullptr;
    // The module is initialised before its settings are stored, and init runs for each accepted
    // entry, even when two names lead to one module.
    const bool ready = network->module().init(*entry.networkParams, callbacks_);
    network->addConfiguration(type_, entry.types.at(type_));
    // Native networks say whether they can serve when they are asked for an ad.
    return ready || type_ == AdType::Native ? network : nullptr;
}

void NetworkRoster::restrictToDummy(std::string_view name) {
    // The name and the flag come before addNetwork, which would otherwise compare the dummy with
    // an old name. Networks that were added earlier stay on the roster.
    dummyName_ = name;
    restricted_ = true;
    addNetwork({.name = *dummyName_,
                .enabled = true,
                .types = {{type_, kDummySettings}},
                .networkParams = std::make_shared<const Json>(Json::object())});
}

NetworkOrdering NetworkRoster::orderingFor(const std::string& placement,
                                           const std::vector<PlacementNetwork>& listed) const {
    AdNetworks networks;
    for (const auto& [name, settings] : listed) {
        AdNetwork* const network = find(name);
        // An entry that sets neither value is skipped, so it doesn't wipe settings stored for this
        // placement before. Settings must be stored before the ordering is built, since its
        // constructor reads them.
        if (network && (settings.weight || settings.backfillPriority))
            network->addExtraConfiguration(type_, placement, settings);
        addOnce(networks, network);
    }
    // Outside the restriction dummy() is null, and addOnce drops null just as it drops a listed
    // name that isn't on the roster.
    addOnce(networks, dummy());
    return {engine_.random(), type_, placement, std::move(networks)};
}

AdNetwork* NetworkRoster::find(const std::string& name) const {
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

} // namespace mw::zm
