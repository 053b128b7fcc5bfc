#include "drive/Driver.h"

#include "app/Game.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/desktop/Harness.h"
#include "engine/time/WallClock.h"

#include <fmt/core.h>

namespace mw::tools {
namespace {

constexpr Milliseconds kLongestWait = 24h;

/// One command and the text that follows it. Arguments of the wrong form throw `Error`.
struct Command {
    std::string_view name;
    std::string_view rest;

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
        if (time < 0ms || time > kLongestWait)
            throw Error(fmt::format("{} takes from 0 to {} milliseconds", name, kLongestWait.count()));
        return time;
    }

    [[nodiscard]] std::string word() const {
        if (rest.empty())
            throw Error(fmt::format("{} takes an argument", name));
        return std::string(rest);
    }

    /// Whether this is the given command, which takes no arguments.
    [[nodiscard]] bool isBare(std::string_view wanted) const {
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
    if (const Status saved = harness.screenshot().savePng(file); !saved)
        throw Error(saved.error());
}

void perform(Harness& harness, const Command& command) {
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
    else
        throw Error(fmt::format("unknown command \"{}\"", command.name));
}

} // namespace

std::string runCommand(Harness& harness, const app::Game& game, std::string_view line) {
    line = text::trimmed(line);
    const std::string_view name = line.substr(0, line.find(' '));
    const Command command{name, text::trimmed(line.substr(name.size()))};
    try {
        if (command.isBare("state"))
            return toJsonText(describe(harness, game));
        perform(harness, command);
        return "{}";
    } catch (const std::exception& error) {
        return toJsonText({{"error", error.what()}});
    }
}

} // namespace mw::tools
