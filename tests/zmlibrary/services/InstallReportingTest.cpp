/*
 * Covers the reporting of installs and purchases through native extensions: a social plugin, an
 * app tracker and a Facebook module. The tests follow one pattern, first using the reporter
 * without its extension, then installing a recording one and comparing what reaches it. The
 * shortening of product ids is checked apart, as a plain function that needs no device.
 */
#include "zmlibrary/services/InstallReporting.h"

#include "engine/native/Extensions.h"
#include "support/services/ScriptedSocialPlugin.h"
#include "zmlibrary/services/ServicesTest.h"

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InstallReporting : public test::ServicesTest {};

struct RecordingTracker : ZMNAppTracker {
    void init(const std::string& key, const std::string& appstoreID) override {
        calls.push_back("init " + key + " " + appstoreID);
    }
    bool logPurchase(const std::string& productId, double price, const std::string& currency) override {
        // The price is cut to a whole number because std::to_string would write a double with six
        // decimals; the tests pass whole prices.
        calls.push_back(productId + " " + std::to_string(static_cast<int>(price)) + " " + currency);
        return true;
    }
    std::vector<std::string> calls;
};

struct RecordingFacebook : ZMNFacebook {
    void registerInstall(const std::string& appId) override { registered.push_back(appId); }
    std::vector<std::string> registered;
};

TEST_F(InstallReporting, TheInstallIsPublishedOnTheNextFrame) {
    start();
    // Built before the plugin is there. It stays alive through the frame below, where the single
    // recorded operation shows that it publishes nothing later on.
    const ZMRegister withoutPlugin(library());
    const auto plugin = std::make_shared<test::ScriptedSocialPlugin>();
    device->engine().extensions().install<SocialNetworkPlugin>(plugin);
    const ZMRegister report(library());
    // Construction alone sends nothing; the work waits for the next frame.
    EXPECT_THAT(plugin->operations, IsEmpty());
    device->frames(1);
    EXPECT_THAT(plugin->operations, ElementsAre("publish install"));
}

TEST_F(InstallReporting, AProductIdLosesTheBundleId) {
    const std::string bundle = "example.zumigames.moonwarden";
    const std::string sixty(60, 'x');
    // The bundle id is removed together with the one character after it, wherever it occurs, so
    // "pack." + bundle stays whole because nothing follows. What remains is cut to its last 45
    // characters: 60 lose the first 15, and 60 plus "y" make 61 and lose 16.
    for (const auto& [given, expected] : std::initializer_list<std::pair<std::string, std::string>>{
             {bundle + ".energysmall", "energysmall"},
             // A dot of the bundle identifier stands for any character.
             {"exampleXzumigames_moonwarden-set.star", "set.star"},
             {"pack." + bundle + ".big", "pack.big"},
             {"pack." + bundle, "pack." + bundle},
             {sixty, sixty.substr(15)},
             {bundle + "." + sixty + "y", sixty.substr(16) + "y"}})
        EXPECT_EQ(ZMAppTracker::shortProductId(given, bundle), expected) << given;
}

TEST_F(InstallReporting, PurchasesAreLoggedInReleaseBuildsOnly) {
    for (const bool debug : {false, true}) {
        setup.config.debug = debug;
        setup.config.appstoreID = "123";
        start();
        // Without the extension the answer is false in release and debug builds alike.
        EXPECT_FALSE(ZMAppTracker(library(), "DEVKEY").logPurchase("pack", 1, "EUR"));
        const auto tracker = std::make_shared<RecordingTracker>();
        device->engine().extensions().install<ZMNAppTracker>(tracker);
        const ZMAppTracker attribution(library(), "DEVKEY");
        // The full product id goes in, and the tracker receives only "energybig". In a debug build
        // the call returns false and the tracker isn't even initialized.
        EXPECT_EQ(attribution.logPurchase(library().build.bundleId + ".energybig", 2, "BRL"), !debug);
        if (debug)
            EXPECT_THAT(tracker->calls, IsEmpty());
        else
            EXPECT_THAT(tracker->calls, ElementsAre("init DEVKEY 123", "energybig 2 BRL"));
    }
}

TEST_F(InstallReporting, TheSocialInstallNeedsItsExtension) {
    start();
    // With the extension missing this only prints a warning. The install isn't kept for later
    // either, since the list below holds one id, from the second call.
    ZMFBInstall(library(), "100").registerInstall();
    EXPECT_TRUE(device->printed("ZMFBInstall :: Warning :: The native extension ZMNFacebook is missing."));
    const auto facebook = std::make_shared<RecordingFacebook>();
    device->engine().extensions().install<ZMNFacebook>(facebook);
    ZMFBInstall(library(), "100").registerInstall();
    EXPECT_THAT(facebook->registered, ElementsAre("100"));
}

} // namespace
} // namespace mw::zm
