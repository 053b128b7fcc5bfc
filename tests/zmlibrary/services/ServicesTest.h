/*
 * Shared fixture that runs the whole library on a test device over temporary folders. A derived
 * test adjusts config and setup, calls start(), and then works through device and library(). The
 * folders live as long as the fixture while the device is replaced by each start(), which is how a
 * test sees what survives a restart.
 */
#pragma once

#include "base/Json.h"
#include "support/services/TestLibrary.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/ZMContents/LibraryAssets.h"
#include "zmlibrary/storage/ZMTagsManager.h"

#include <gmock/gmock.h>

namespace mw::test {

/// The library with the shipped pictures, texts and pages. Change `config` and `setup`, then `start`.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() { folders.addShippedResources(); }

    /// Also a restart, without the saves of an orderly exit.
    void start() {
        // Subscriptions go before the device they were made on. The folders are left alone, so
        // files written earlier are there for the new library. References taken from library() end
        // here.
        heard.clear();
        listeners_.clear();
        device.reset();
        device.emplace(folders, config, zm::MonetisationConfig(), setup);
        device->frames();
        // The first frames may report events of their own; clearing them leaves a test with those
        // it causes itself.
        device->tracker.events.clear();
    }

    [[nodiscard]] const zm::LibraryServices& library() const { return device->services(); }

    void setVersionCode(int code) const {
        // The new file holds just these three keys; whatever else the old one had is gone.
        std::filesystem::remove(folders.resources.path() / "ZMBuildSettings.json");
        folders.resources.write("ZMBuildSettings.json",
                                toJsonText({{"appName", "Moonwarden"},
                                            {"bundleId", "example.zumigames.moonwarden"},
                                            {"versionCode", code}}));
    }

    /// Adds the last name of every notification on and below `path` to `heard`.
    void listen(zm::ZMNotification& centre, const zm::SignalPath& path) {
        // start() drops the subscriptions, so a test has to listen again after a restart.
        listeners_.push_back(centre.registerListener(
            path, [this](const zm::Notification& sent) { heard.push_back(sent.path.names().back()); }));
    }

    TestFolders folders;
    zm::ServicesConfig config{.links = {.maker = "https://maker.test",
                                        .privacyPolicy = "resource://pages/privacy.html",
                                        .termsOfService = "resource://pages/terms.html",
                                        .storePage = "resource://pages/store-{app}.html",
                                        .appleStoreHost = "apple.test",
                                        .googleStoreHost = "google.test",
                                        .amazonStoreHost = "amazon.test",
                                        .microblogHost = "microblog.test"},
                              .rating = {.message = "RateDialogueTitle",
                                         .rateButton = "RateDialogueConfirm",
                                         .rateCancelButton = "RateDialogueDeny",
                                         .rateLaterButton = "RateDialogueDelay"}};
    LibrarySetup setup{.audio = zm::libraryAssets::withSounds({}),
                       .analytics = zm::ZMAnalyticsConfig{.propertyId = {{"android", "test"}}}};
    std::vector<std::string> heard;
    // Empty until start(), so library() must not be called earlier.
    std::optional<TestLibrary> device;

private:
    // Declared after device and heard, hence destroyed before them: no callback outlives what it
    // writes to.
    std::vector<Subscription> listeners_;
};

} // namespace mw::test
