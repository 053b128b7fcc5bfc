/// Touches, back keys, suspends and clock jumps at random, as a child or a pocket would give them.
#include "base/Random.h"
#include "engine/time/WallClock.h"
#include "soak/Soak.h"
#include "support/app/FindNodes.h"
#include "zmlibrary/stage/ZMTouchLocker.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace mw::test::soak {
namespace {

/// How often the game is left alone for a while, to see that no lock outlasts what it was for.
constexpr int kEventsBetweenRests = 500;
constexpr Milliseconds kRest = 15s;

/// How many groups are under a touch lock.
long lockedGroups(Engine& engine) {
    return std::ranges::count_if(findAll<Group>(engine.scene().stage()), [](const Group* group) {
        return zm::ZMTouchLocker::touchLock(*group) != nullptr;
    });
}

void giveRandomEvent(TestGame& game, Random& random) {
    const Vec2 point{random.integer(0, 320) * 1.0, random.integer(0, 568) * 1.0};
    const int kind = random.integer(0, 99);
    if (kind < 55) {
        game.tap(point);
    } else if (kind < 75) {
        game.drag(point, {random.integer(0, 320) * 1.0, random.integer(0, 568) * 1.0},
                  Milliseconds(random.integer(16, 400)));
    } else if (kind < 85) {
        game.back();
    } else if (kind < 90) {
        game.engine().suspend();
        game.wait(Milliseconds(random.integer(0, 2'000)));
        game.engine().resume();
    } else if (kind < 94) {
        game.engine().wallClock().advance(Seconds(random.integer(-3'600, 86'400 * 3)));
    } else {
        game.wait(Milliseconds(random.integer(0, 3'000)));
    }
    game.frames(random.integer(1, 3));
}

/// A long run is shared out among processes with seeds of their own, each told its part.
long eventsToGive() {
    if (const char* part = std::getenv("MOONWARDEN_SOAK_EVENTS"))
        return std::strtol(part, nullptr, 10);
    return isFull() ? 1'000'000 : 4'000;
}

TEST(RandomEvents, NeitherBreakTheGameNorLeaveAScreenLocked) {
    const long events = eventsToGive();
    const std::uint64_t seed = firstSeed();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const TestFolders folders;
    Random random(seed);
    std::optional<TestGame> game;
    game.emplace(folders, TestEngine::Options{.seed = seed}, TestGame::Player::New);
    game->finishLoading();
    for (long event = 1; event <= events; ++event) {
        giveRandomEvent(*game, random);
        if (event % kEventsBetweenRests != 0)
            continue;
        game->wait(kRest);
        SCOPED_TRACE(fmt::format("after event {}", event));
        ASSERT_THAT(game->errors, testing::IsEmpty());
        ASSERT_EQ(lockedGroups(game->engine()), 0)
            << "on " << game->screenPath() << " under " << game->popupPath();
        // Now and then the game is killed and started again, as a player would.
        if (random.integer(0, 9) == 0) {
            game.emplace(folders, TestEngine::Options{.seed = seed + static_cast<std::uint64_t>(event)},
                         TestGame::Player::New);
            game->finishLoading();
        }
    }
}

} // namespace
} // namespace mw::test::soak
