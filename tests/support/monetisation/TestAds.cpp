/*
 * Lets a test play both the ad server and the ad networks. The settings document is served from
 * the loopback server, and the configuration handed to TestMonetisation points at its URL; start()
 * waits until the requests have finished and then runs frames. A ScriptedNetwork notes what it is
 * asked for and what it shows, and keeps the callbacks, so that an ad arrives only when the test
 * delivers it.
 */
#include "support/monetisation/TestAds.h"

#include "base/Json.h"
#include "zmlibrary/monetisation/ads/NetworkLoader.h"

namespace mw::test {
namespace {

zm::MonetisationConfig served(LoopbackServer& server, LoopbackServer::Reply document) {
    server.serve("/ads.json", std::move(document));
    return {.ads = zm::ZMAdsConfig{.urls = {{"urlAndroid", server.url("/ads.json")}},
                                   .noAdsCredit = "kCreditNoAds"}};
}

// Leaves a callback alone when none is given, so several init calls add up: one with a banner and
// a later one with an interstitial leave both set.
template <class Part>
void keepIfGiven(std::optional<Part>& kept, const std::optional<Part>& given) {
    if (given)
        kept = given;
}

} // namespace

bool ScriptedNetwork::init(const Json& params, const zm::AdCallbacks& given) {
    ++inits;
    // Only the presence of "throw" or "refuse" counts, not its value. A throw keeps none of the
    // given callbacks; a refusal keeps them and returns false.
    if (params.contains("throw"))
        throw Error("bad parameters");
    keepIfGiven(callbacks.banner, given.banner);
    keepIfGiven(callbacks.interstitial, given.interstitial);
    keepIfGiven(callbacks.incentivizedInterstitial, given.incentivizedInterstitial);
    keepIfGiven(callbacks.moreGames, given.moreGames);
    return !params.contains("refuse");
}

void ScriptedNetwork::showBanner(Vec2, zm::AnchorPoint, BannerCallback callback) {
    asked.emplace_back("banner");
    bannerWanted = true;
    answerBanner = std::move(callback);
}

void ScriptedNetwork::prepareInterstitial(const std::string& placement, PrepareCallback callback) {
    asked.push_back(placement);
    // Interstitials, videos and natives share this one slot, so a new request before deliver()
    // replaces the callback of the one before.
    answer = std::move(callback);
}

void ScriptedNetwork::displayInterstitial(const zm::PreparedAdPtr&, const std::string& placement) {
    shown.push_back(placement);
    held.reset();
}

void ScriptedNetwork::prepareIncentivizedInterstitial(PrepareCallback callback) {
    prepareInterstitial("video", std::move(callback));
}

void ScriptedNetwork::showIncentivizedInterstitial(const zm::PreparedAdPtr&, RewardCallback callback) {
    shown.emplace_back("video");
    endVideo = std::move(callback);
}

void ScriptedNetwork::prepareNative(const std::string& placement, PrepareCallback callback) {
    prepareInterstitial(placement, std::move(callback));
}

std::shared_ptr<Node> ScriptedNetwork::createNative(const zm::PreparedAdPtr&, const std::string& placement,
                                                    const Json&) {
    shown.push_back(placement);
    return std::make_shared<Group>();
}

zm::PreparedAdPtr ScriptedNetwork::deliver(std::optional<std::string> screen) {
    auto ad = std::make_shared<zm::PreparedAd>();
    ad->screen = std::move(screen);
    // Answers the latest prepare call, so one must have come first. The slot is not cleared, and a
    // second deliver() calls the same callback again.
    answer(ad);
    return ad;
}

TestAds::TestAds(const TestFolders& folders, Reply document, const LibrarySetup& setup)
    : TestMonetisation(folders, served(*this, std::move(document)), setup) {}

ScriptedNetwork& TestAds::script(std::string_view name) {
    auto network = std::make_shared<ScriptedNetwork>();
    // The provider shares ownership of the network and hands out the same object each time, so the
    // test's reference sees what the loader does with it.
    services().modules.provide<zm::AdNetworkModule>(zm::NetworkLoader::modulePath(name),
                                                    [network] { return network; });
    return *network;
}

void TestAds::start() {
    finishRequests(engine().http());
    frames();
}

const int& TestAds::count(std::string_view notification) {
    // The listener and the caller both keep a reference to this entry, so counts_ must not move
    // its entries when others are added. Asking twice for one notification adds a second listener
    // to the same counter, which then rises by two each time.
    int& heard = counts_[std::string(notification)];
    counting_.push_back(services().notifications.registerListener(notification, [&heard] { ++heard; }));
    return heard;
}

} // namespace mw::test
