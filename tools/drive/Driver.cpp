/*
 * Carries out one line of text on the running game and answers with JSON text. `runCommand` splits
 * the line into a `Command`, answers "state" itself and hands the rest to `perform`, which acts
 * through the harness, the engine or the game's services. `Command` reads its arguments on demand
 * and throws when they have the wrong form. Exceptions from below become an "error" answer, so a
 * failed command doesn't end the session. Nothing is kept here between commands; what lasts is in
 * the harness and the game.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/desktop/Harness.h"
#include "engine/time/WallClock.h"
#include "game/Configs/GameDB.h"
#include "game/GameServices.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Routes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mw::tools {
namespace {

constexpr Milliseconds kLongestWait = 24h;
/// Of game time, which the driver runs as fast as it can.
constexpr Milliseconds kLongestLoading = 60s;

/// One command and the text that follows it. Arguments of the wrong form throw `Error`.
struct Command {
    std::string_view name;
    std::string_view rest;

    // An empty word, as between two spaces, is passed over, while any other word that is no number
    // spoils the whole. "tap 10 20" gives two numbers; "tap 10 x" and "tap 10" both throw.
    [[nodiscard]] std::vector<double> numbers(std::size_t count) const {
        std::vector<double> found;
        bool wellFormed = true;
        for (const std::string_view word : text::split(rest, ' ')) {
            if (const auto number = text::toNumber(word))
                found.push_back(*number);
            else
                wellFormed = wellFormed && word.empty();
        }
        if (!wellFormed || found.size() != count)
            throw Error(fmt::format("{} takes {} number{}", name, count, count == 1 ? "" : "s"));
        return found;
    }

    [[nodiscard]] Vec2 point() const {
        const std::vector<double> both = numbers(2);
        return {both[0], both[1]};
    }

    [[nodiscard]] Milliseconds duration() const {
        const Milliseconds time(numbers(1).front());
        // Both ends are allowed, so the longest wait is 86400000 milliseconds, which is 24 hours.
        if (time < 0ms || time > kLongestWait)
            throw Error(fmt::format("{} takes from 0 to {} milliseconds", name, kLongestWait.count()));
        return time;
    }

    /// A whole number from 1.
    [[nodiscard]] int count() const {
        const double number = numbers(1).front();
        // The range is tested before the cast, because converting a double that doesn't fit an int
        // is undefined. 2.5 differs from its floor, 2, and is refused; so is NaN, which is unequal
        // even to itself.
        if (number < 1 || number > std::numeric_limits<int>::max() || number != std::floor(number))
            throw Error(fmt::format("{} takes a whole number from 1", name));
        return static_cast<int>(number);
    }

    // Returns all that follows the command, so a file name may have spaces in it.
    [[nodiscard]] std::string word() const {
        if (rest.empty())
            throw Error(fmt::format("{} takes an argument", name));
        return std::string(rest);
    }

    /// Whether this is the given command, which takes no arguments.
    [[nodiscard]] bool isBare(std::string_view wanted) const {
        // Throws only when the name matches, so it can stand in a chain of conditions: "back now"
        // gets this message, and not the one for an unknown command.
        if (name == wanted && !rest.empty())
            throw Error(fmt::format("{} takes no arguments", name));
        return name == wanted;
    }
};

Json describe(Harness& harness, const app::Game& game) {
    Json texts = Json::array();
    for (const Scene::ShownText& shown : harness.texts())
        texts.push_back({{"text", shown.text}, {"x", shown.center.x}, {"y", shown.center.y}});
    const app::StackPaths stacks = game.stacks();
    return {{"main", stacks.main}, {"popup", stacks.popup}, {"banner", stacks.banner}, {"texts", texts}};
}

void saveShot(Harness& harness, const std::string& file) {
    // Turns the failed status into an exception, so that it reaches the caller as an error answer
    // like the others.
    if (const Status saved = harness.screenshot().savePng(file); !saved)
        throw Error(saved.error());
}

/// The season that the list of days shows.
int currentSavedSeason(const game::GameServices& services) {
    const std::vector<game::SavedSeason> seasons = services.gameDB.getSavedSeasons();
    // Tested first because `front` on an empty vector is undefined.
    if (seasons.empty())
        throw Error("the save has no season");
    return seasons.front().id;
}

/// Opens the saved entry through the list of days, as a tap on its row does, once the game has loaded.
void openSavedEntry(Harness& harness, const game::GameServices& services, int savedEntryId) {
    const int savedSeasonId = currentSavedSeason(services);
    const std::vector<int> reached = services.gameDB.getSavedEntryIds(savedSeasonId);
    // Comes before the wait for loading, so that a wrong id fails at once, with a list of the ids
    // that would do.
    if (std::ranges::find(reached, savedEntryId) == reached.end())
        throw Error(fmt::format("the save doesn't reach entry {}; it reaches {}", savedEntryId,
                                reached.empty() ? "none" : fmt::format("{}", fmt::join(reached, ", "))));
    // Each pass runs the harness on and counts one `kFrameTime`, until the main stack can be left
    // or 60 seconds of game time have gone by.
    for (Milliseconds waited = 0ms; !services.mainStack.canLeave() && waited < kLongestLoading;
         waited += kFrameTime)
        harness.frames();
    // The loop ends for either reason, so the condition has to be asked again.
    if (!services.mainStack.canLeave())
        throw Error("no screen has come up to leave for the list of days");
    services.mainStack.leaveFor(zm::Route::to<game::ContentEntrySelection>(
        {.savedSeasonId = savedSeasonId, .openedSavedEntryId = savedEntryId}));
}

/// Takes the first option of each open decision, at no cost, until the save holds `count` entries.
void reachEntries(const game::GameServices& services, int count) {
    game::GameDB& story = services.gameDB;
    const int savedSeasonId = currentSavedSeason(services);
    // The list is read anew after each decision, as that is what makes it grow. One entry may take
    // several rounds when its options lead to further options. If the save already holds enough,
    // nothing is decided.
    for (std::vector<int> reached = story.getSavedEntryIds(savedSeasonId);
         reached.size() < static_cast<std::size_t>(count); reached = story.getSavedEntryIds(savedSeasonId)) {
        if (reached.empty())
            throw Error("the save holds no entry");
        const int last = reached.back();
        const std::vector<game::GameDB::Step> path = story.getSavedPath(last);
        // The last step of the path is the one still open. If it has been chosen already, or has
        // no options, there is nothing left to decide and the count can't be reached.
        if (path.empty() || path.back().chosen || path.back().options.empty())
            throw Error(fmt::format("the story ends at entry {}", last));
        // Should a later round fail, nothing here takes back the decisions made before it.
        const auto decided = story.decide({last, path.back().options.front().id, 0}, services.energy.purse());
        if (!decided)
            throw Error(decided.error());
    }
}

// Arguments are read before the call they are meant for, so a malformed one throws before the game
// is touched. "wait" takes milliseconds within limits; "clock" takes seconds, and no range is
// checked here.
void perform(Harness& harness, const app::Game& game, const Command& command) {
    const auto& services = game.services();
    Engine& engine = harness.engine();
    if (command.name == "wait")
        harness.wait(command.duration());
    else if (command.name == "down")
        harness.down(command.point());
    else if (command.name == "move")
        harness.move(command.point());
    else if (command.name == "up")
        harness.up(command.point());
    else if (command.name == "tap")
        harness.tap(command.point());
    else if (command.isBare("back"))
        harness.back();
    else if (command.isBare("suspend"))
        engine.suspend();
    else if (command.isBare("resume"))
        engine.resume();
    else if (command.name == "clock")
        engine.wallClock().advance(Seconds(command.numbers(1).front()));
    else if (command.name == "open")
        engine.openWithURL(command.word());
    else if (command.name == "shot")
        saveShot(harness, command.word());
    else if (command.name == "entry")
        openSavedEntry(harness, services, command.count());
    else if (command.name == "reach")
        reachEntries(services, command.count());
    else
        throw Error(fmt::format("unknown command \"{}\"", command.name));
}

} // namespace

// The command holds views into the caller's line, which is fine as it is used only within this
// call.
std::string runCommand(Harness& harness, const app::Game& game, std::string_view line) {
    line = text::trimmed(line);
    // "tap 10 20" gives the name "tap" and the rest "10 20". Without a space `find` returns
    // `npos`, so the name is the whole line and the rest is empty.
    const std::string_view name = line.substr(0, line.find(' '));
    const Command command{name, text::trimmed(line.substr(name.size()))};
    try {
        // Handled here because it has something to tell; `perform` returns nothing, and its
        // success is answered with an empty object.
        if (command.isBare("state"))
            return toJsonText(describe(harness, game));
        perform(harness, game, command);
        return "{}";
    } catch (const std::exception& error) {
        return toJsonText({{"error", error.what()}});
    }
}

} // namespace mw::tools
