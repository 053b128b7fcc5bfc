/*
 * Works through a request's networks with one Attempt for each, all sharing one Run that holds the
 * request and the index of the next network. An attempt starts three timers: the question, the
 * turn of the next network and the time limit. Ads and the time limit both end in answer(), where
 * removal from open_ settles an attempt once.
 */
#include "zmlibrary/monetisation/ads/AdWaterfall.h"

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/util/SafeCall.h"

namespace mw::zm {

struct AdWaterfall::Run {
    AdNetworks networks;
    Request request;
    std::size_t next = 0;

    // The exchange empties onDone before the call, so a second finish, even one made from inside
    // the callback, does nothing.
    void finish(bool success) {
        if (const auto onDone = std::exchange(request.onDone, {}))
            onDone(success);
    }
};

struct AdWaterfall::Attempt : std::enable_shared_from_this<Attempt> {
    Attempt(std::shared_ptr<Run> ofRun, AdNetwork* asked) : run(std::move(ofRun)), network(asked) {}

    std::shared_ptr<Run> run;
    AdNetwork* network;
    bool hasSuccessor = false;
    PausableTimerHandle question;
    PausableTimerHandle tryNext;
    PausableTimerHandle limit;
};

AdWaterfall::AdWaterfall(const CoreServices& services, Limits limits)
    : services_(services), limits_(limits), timers_(services.timers) {}

void AdWaterfall::run(AdNetworks networks, Request request) {
    tryNextNetwork(std::make_shared<Run>(Run{std::move(networks), std::move(request)}));
}

bool AdWaterfall::tryNextNetwork(const std::shared_ptr<Run>& run) {
    if (run->next == run->networks.size())
        return false;
    Attempt& attempt = *open_.emplace_back(std::make_shared<Attempt>(run, run->networks[run->next++]));
    attempt.tryNext = timers_.schedule(limits_.tryNext, [this, &attempt] { passTurnOn(attempt); });
    attempt.limit = timers_.schedule(limits_.prepare, [this, &attempt] { answer(attempt, nullptr); });
    attempt.question = timers_.schedule(0ms, [this, &attempt] { ask(attempt.shared_from_this()); });
    return true;
}

void AdWaterfall::ask(const std::shared_ptr<Attempt>& attempt) {
    // A network may keep its callback for good; it is deaf once the attempt is over.
    const auto callback = [this, weak = std::weak_ptr(attempt)](const PreparedAdPtr& ad) {
        if (const auto asked = weak.lock())
            answer(*asked, ad);
    };
    safeCall(services_.engine.events(),
             [&] { attempt->run->request.prepare(attempt->network->module(), callback); });
}

void AdWaterfall::passTurnOn(Attempt& attempt) {
    // Once a successor exists, the short circuit keeps a late failure from starting a second one.
    attempt.hasSuccessor = attempt.hasSuccessor || tryNextNetwork(attempt.run);
}

void AdWaterfall::answer(Attempt& attempt, const PreparedAdPtr& ad) {
    // Keeps the attempt, and the request reached through it, alive after the erase drops the entry
    // in open_.
    const auto held = attempt.shared_from_this();
    const Request& request = attempt.run->request;
    // An ad for another placement returns before the erase, so the attempt stays open and its
    // timers run on.
    const bool meantForAnother = ad && ad->screen && request.placement && ad->screen != request.placement;
    if (meantForAnother || std::erase(open_, held) == 0)
        return;

    if (ad) {
        ad->network = attempt.network;
        request.onAd(ad);
        attempt.run->finish(true);
        return;
    }
    passTurnOn(attempt);
    if (!attempt.hasSuccessor)
        attempt.run->finish(false);
}

} // namespace mw::zm
