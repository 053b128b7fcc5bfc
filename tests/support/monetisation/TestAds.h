#pragma once

#include "support/engine/LoopbackServer.h"
#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/monetisation/ads/AdNetworkModule.h"

namespace mw::test {

/// An ad network that answers only when the test makes it.
class ScriptedNetwork : public zm::AdNetworkModule {
public:
    bool init(const Json& params, const zm::AdCallbacks& given) override;

    void showBanner(Vec2, zm::AnchorPoint, BannerCallback callback) override;
    void hideBanner() override { bannerWanted = false; }

    void prepareInterstitial(const std::string& placement, PrepareCallback callback) override;
    zm::PreparedAdPtr getPreparedInterstitial(const std::string&) override { return held; }
    void displayInterstitial(const zm::PreparedAdPtr&, const std::string& placement) override;
    bool validateCache(const zm::PreparedAdPtr&) override { return keepsAds; }

    void prepareIncentivizedInterstitial(PrepareCallback callback) override;
    void showIncentivizedInterstitial(const zm::PreparedAdPtr&, RewardCallback callback) override;

    void enableMoreGamesCache() override { cachesWall = true; }
    void showMoreGames() override { shown.emplace_back("wall"); }

    void prepareNative(const std::string& placement, PrepareCallback callback) override;
    std::shared_ptr<Node> createNative(const zm::PreparedAdPtr&, const std::string& placement,
                                       const Json&) override;

    /// These answer the latest request for an ad.
    zm::PreparedAdPtr deliver(std::optional<std::string> screen = {});
    void fail() { answer(nullptr); }

    /// The placement of each request, or "video" or "banner"; and the same of what was shown.
    std::vector<std::string> asked;
    std::vector<std::string> shown;
    int inits = 0;
    bool bannerWanted = false;
    bool cachesWall = false;
    bool keepsAds = true;
    zm::PreparedAdPtr held;

    zm::AdCallbacks callbacks;
    PrepareCallback answer;
    BannerCallback answerBanner;
    RewardCallback endVideo;
};

/// The library with an ad document that a real server is about to deliver, and "kCreditNoAds" for a credit.
class TestAds : private LoopbackServer, public TestMonetisation {
public:
    using LoopbackServer::Reply;
    using LoopbackServer::requests;

    TestAds(const TestFolders& folders, Reply document, const LibrarySetup& setup = {});
    TestAds(const TestFolders& folders, const char* document, const LibrarySetup& setup = {})
        : TestAds(folders, Reply{.body = document}, setup) {}

    /// Puts a scripted network in the place of the one of that name. A network whose parameters hold "refuse"
    /// answers false to `init`, and one with "throw" throws.
    ScriptedNetwork& script(std::string_view name);
    /// Lets the document arrive, and the first networks be asked.
    void start();

    [[nodiscard]] zm::ZMAds& ads() const { return services().ads; }
    /// Counts a notification from now on.
    [[nodiscard]] const int& count(std::string_view notification);

private:
    std::map<std::string, int, std::less<>> counts_;
    std::vector<Subscription> counting_;
};

} // namespace mw::test
