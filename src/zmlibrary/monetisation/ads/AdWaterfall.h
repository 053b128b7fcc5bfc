#pragma once

#include "zmlibrary/monetisation/ads/AdTimers.h"
#include "zmlibrary/monetisation/ads/NetworkOrdering.h"

namespace mw::zm {

struct CoreServices;

/// Asks networks for an ad, one after another. A network that fails passes the turn on at once; one that is
/// slow is joined by the next and may still answer until its time is up.
class AdWaterfall {
public:
    struct Limits {
        Milliseconds tryNext;
        Milliseconds prepare;
    };

    struct Request {
        /// Puts the question to one network.
        std::function<void(AdNetworkModule&, AdNetworkModule::PrepareCallback)> prepare;
        /// An ad that was prepared for another placement is no answer.
        std::optional<std::string> placement{};
        /// Gets every ad that arrives in time, also after `onDone`.
        std::function<void(const PreparedAdPtr&)> onAd;
        /// Called once: after the first ad, or when the last network has failed.
        std::function<void(bool success)> onDone;
    };

    AdWaterfall(const CoreServices& services, Limits limits);

    /// Takes at least one network. Nothing is asked or answered before the next tick.
    void run(AdNetworks networks, Request request);

private:
    struct Run;
    struct Attempt;

    /// False when no network is left.
    bool tryNextNetwork(const std::shared_ptr<Run>& run);
    void ask(const std::shared_ptr<Attempt>& attempt);
    void passTurnOn(Attempt& attempt);
    void answer(Attempt& attempt, const PreparedAdPtr& ad);

    const CoreServices& services_;
    Limits limits_;
    AdTimers timers_;
    std::vector<std::shared_ptr<Attempt>> open_;
};

} // namespace mw::zm
