/// What the soak's runs share: their length, a record of a newcomer's play, and the checks after a fault.
#pragma once

#include "support/app/SeededPlayer.h"
#include "support/app/TestGame.h"

#include <map>
#include <set>

namespace mw::test::soak {

/// Short for a check before a merge; "MOONWARDEN_SOAK=full" for the long runs.
[[nodiscard]] bool isFull();
/// "MOONWARDEN_SOAK_SEED" replays a failure that printed its seed.
[[nodiscard]] std::uint64_t firstSeed();
/// One of `count` evenly spread numbers in 1..`last`, or all of them in a full run.
[[nodiscard]] std::vector<long> sample(long last, long count);

/// Writes a line to the file descriptor `news` for each product that the shop announces bought: `before`,
/// the product's name and its purchase count. It lasts as long as the subscription.
[[nodiscard]] Subscription announcePurchases(TestGame& game, int news, std::string_view before = {});

/// The saves at one moment, with the wall clock of that moment.
struct Snapshot {
    std::map<std::string, std::string> files;
    WallTime now{};

    [[nodiscard]] static Snapshot take(const TestFolders& folders, TestGame& game);
    void restore(const TestFolders& folders) const;
};

/// What the saves say, for comparing before and after a step.
struct Progress {
    std::size_t days = 0;
    int energy = 0;
    bool planted = false;
    /// The vase counts towards its next reward.
    bool producing = false;

    [[nodiscard]] static Progress of(TestGame& game);
};

/// A newcomer's play from an empty folder, with the saves as they were before the first step of each kind.
struct Playthrough {
    struct Activity {
        std::string name;
        /// The number of the player's step that first did it, from 0.
        int step = 0;
        Snapshot before;
        Progress progress;
        /// What the saves said once it was done.
        Progress after;
        /// Is true once the activity has happened again, from `before` on.
        std::function<bool(const Progress& now, const SeededPlayer::Tally& tally,
                           const std::set<std::string>& changedFiles)>
            done;
    };

    /// The empty folder and the clock that the play began with, and its seed for the game and the player.
    Snapshot start;
    std::uint64_t seed = 0;
    std::vector<Activity> activities;
    /// At the end of the season, for changing destiny.
    Snapshot seasonOver;

    [[nodiscard]] static const Playthrough& recorded();
};

/// Every database in the folder, with what its integrity check said where it isn't "ok".
[[nodiscard]] std::map<std::string, std::string> integrityFailures(const std::filesystem::path& folder);

/// Starts the game on the saves, checks what every fault must leave sound, and plays on to another day.
/// Adds failures to the running test.
void expectPlayable(const TestFolders& folders, WallTime now,
                    const std::function<void(TestGame&)>& alsoCheck = {});

} // namespace mw::test::soak
