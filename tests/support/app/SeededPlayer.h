#pragma once

#include "base/Random.h"
#include "base/Time.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mw::test {

class TestGame;

/// Plays the shipped game as a newcomer would, by finger and back key alone: obeys the tutorial, dresses the
/// heroine, reads, chooses, traces spells, follows some banners and finds energy when it runs out.
///
/// Each step is decided by what is on screen, so a new player can take over a game in any state, as after
/// a kill. The same seed on the same save plays the same game.
class SeededPlayer {
public:
    /// What it has tried so far.
    struct Tally {
        int spells = 0;
        int videos = 0;
        int packs = 0;
        int gardenVisits = 0;
        int bannersFollowed = 0;
    };

    SeededPlayer(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Does one thing, and waits for the game to answer.
    void step();
    /// Asks `done` before every step. False when the steps ran out; a whole season takes some 400.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, int mostSteps = 2'000);
    /// The last day is decided, and the list of days is on screen with nothing over it.
    [[nodiscard]] bool hasReachedAnEnding() const;
    /// From the list of days of a complete season, reopens the last decision of one of the newest days.
    /// Playing on takes it anew.
    void changeDestiny();

    [[nodiscard]] const Tally& tally() const { return tally_; }
    /// The stacks and the texts on screen, for a failure's message.
    [[nodiscard]] std::string whereabouts() const;

    /// Of the unlock banners, the share that it taps.
    double curiosity = 0.15;
    /// The shortest and the longest that it spends on each screenful of the story before it scrolls, decides
    /// or goes on, whatever the banners do. Without it, it hurries on, but waits for the banners before it
    /// leaves.
    std::optional<std::pair<Milliseconds, Milliseconds>> readingTime;
    /// How far the finger goes in each drag as it reads on, `readingTime` being then the time for each drag;
    /// at the end of the column it also reads the rest of the last screenful before it goes on. Without it,
    /// each drag is as long as those of `readOn`.
    std::optional<double> readingDrag;

private:
    bool answerOverlay();
    bool obeyTutorial();
    void answerPopup();
    void findEnergy();
    void useScreen();

    void turnSlide();
    void dress();
    void openNewestDay();
    void read();
    /// What a reader who drags takes over the part of the last screenful below what the drags brought in.
    [[nodiscard]] Milliseconds restOfTheScreenful() const;
    bool followBanner();
    void decide();
    void tendGarden();
    void leafThroughBook();

    [[nodiscard]] bool shows(std::string_view key) const;
    /// Taps the topmost text on screen that is just this string, if there is one.
    bool tapLabel(std::string_view key);
    [[nodiscard]] std::size_t pick(std::size_t count);

    TestGame& game_;
    Random random_;
    Tally tally_;
    int shortages_ = 0;
    bool bannerSeen_ = false;
    /// What the column shows now has been read at the pace.
    bool hasRead_ = false;
    /// The end of the column has been read, down to the foot of the screen.
    bool hasReadTheRest_ = false;
};

} // namespace mw::test
