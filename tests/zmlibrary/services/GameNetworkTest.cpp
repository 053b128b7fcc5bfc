/*
 * Checks how achievements and scores travel from the network object to a game service that records
 * each report as text. Ids and the score factor come from one config, and the store of the device
 * decides which id is used. An unlock made offline is kept in the test folders until a later run
 * is online.
 */
#include "support/services/RecordingGameServices.h"
#include "support/storage/TestStorage.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

const ZMGameNetworkConfig kConfig{
    .achievements = {{"first", {.gamecenterID = "apple.first", .gpgsID = "google.first"}}},
    .leaderboards = {{"board", {.gamecenterID = "apple.board", .gpgsID = "google.board", .multiplier = 10}}}};

TEST(GameNetwork, WhatWasUnlockedOfflineIsReportedAtTheNextSignIn) {
    // Outlives both devices, so the second finds what the first stored.
    const test::TestFolders folders;
    {
        test::TestStorage device(folders);
        // Installed before the network is built, so the network meets an offline service from the
        // start.
        test::RecordingGameServices::installIn(device.engine()).online = false;
        ZMGameNetwork network(device.services(), kConfig);
        network.unlockAchievement("first", {}, true);
        network.unlockAchievement("unknown");
        EXPECT_FALSE(network.isAchievementUnlocked("unknown"));
    }
    test::TestStorage device(folders);
    const auto& service = test::RecordingGameServices::installIn(device.engine());
    ZMGameNetwork network(device.services(), kConfig);
    network.postHighScore("board", 7);
    // The unlock kept from the first run is reported first, with its banner flag. The score of 7
    // times the multiplier of 10 gives 70.
    EXPECT_THAT(service.reports, ElementsAre("google.first with banner", "google.board 70"));
    EXPECT_THROW(network.postHighScore("nowhere", 1), Error);
    EXPECT_THROW(network.postHighScore("", 1), Error);
    // A missing score is no error: it prints a message and reports nothing, so two reports remain.
    network.postHighScore("board", std::nullopt);
    EXPECT_TRUE(device.printed("trying to post nil score"));
    EXPECT_EQ(service.reports.size(), 2U);
}

TEST(GameNetwork, TheAppleStoreHasItsOwnIdsAndCanReset) {
    const test::TestFolders folders;
    test::TestStorage device(folders, {}, {.store = {.apple = true}});
    const auto& service = test::RecordingGameServices::installIn(device.engine());
    ZMGameNetwork network(device.services(), kConfig);
    network.unlockAchievement("first");
    network.postHighScore("board", 7);
    network.showLeaderboard("board");
    network.resetAchievements();
    // Here the score goes out as 7, without the multiplier. Resetting adds no line to the reports
    // but clears the unlocked state.
    EXPECT_THAT(service.reports, ElementsAre("apple.first", "apple.board 7", "boards apple.board"));
    EXPECT_FALSE(network.isAchievementUnlocked("first"));
}

} // namespace
} // namespace mw::zm
