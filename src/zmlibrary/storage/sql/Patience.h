/// How long the saves wait out a lock that another program holds on one of them.
#pragma once

#include "base/Time.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace mw::zm {

/// A backup, a sync or an indexer holds a save for a moment now and then, and a save that waits it out costs
/// the player a wait rather than what was played. The start waits as long as its loading screen lasts anyway,
/// and a step of play as long as a tap may take to answer; a lock that outlasts that fails the call, which
/// tells it as a save out of reach. The allowance is the step's, not the call's: every wait of one step,
/// on whichever save, spends it. And a save that a lock has refused is not waited for again until a call has
/// reached it, so that one held for good costs a single wait, not one at each step.
class Patience {
public:
    using Clock = std::chrono::steady_clock;
    /// The step that the game is at, by the engine's clock; the start is the step at 0.
    using StepClock = std::function<Milliseconds()>;

    static constexpr std::chrono::milliseconds kAtStart{5000};
    static constexpr std::chrono::milliseconds kAtStep{1500};
    /// How often a wait tries again, and lets the window answer.
    static constexpr std::chrono::milliseconds kTick{10};

    /// Without a step clock, every wait is a step of its own. `keepResponding` runs at every try of a wait,
    /// so that the window goes on answering the desktop while it lasts.
    explicit Patience(StepClock steps = {}, std::function<void()> keepResponding = {})
        : steps_(std::move(steps)), keepResponding_(std::move(keepResponding)) {}

    /// Called by a connection that finds its save locked: false once the step's allowance is spent, else
    /// true after a tick, for the connection to try again. `tries` counts from 0 for each statement.
    [[nodiscard]] bool waitOnce(const std::filesystem::path& save, int tries);

    /// That a lock refused a call on the save, however long it was waited for.
    void noteRefused(const std::filesystem::path& save);
    /// That a call has reached the save.
    void noteReached(const std::filesystem::path& save);
    /// Whether a lock refused a call in the step that the game is at, so that a save that failed in it is
    /// told as busy rather than as a disk that takes nothing.
    [[nodiscard]] bool refusedThisStep() const;

private:
    StepClock steps_;
    std::function<void()> keepResponding_;
    std::optional<Milliseconds> step_;
    Clock::time_point deadline_{};
    /// The step of the last refusal; without a step clock, any step.
    std::optional<std::optional<Milliseconds>> refused_;
    /// The saves refused since a call last reached them.
    std::set<std::filesystem::path> held_;
};

} // namespace mw::zm
