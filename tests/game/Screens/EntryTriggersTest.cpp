/*
 * Checks in which order triggers fire as the column scrolls, and what becomes of those that can't
 * be done yet. The callback stands in for the screen: it logs each action and returns false to be
 * asked again. The steps build on each other, since the triggers remember what is done, and
 * heard() empties the log between them.
 */
#include "game/Screens/ContentEntry/EntryTriggers.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

using namespace markup;

/// What a trigger is called by in the log.
std::string nameOf(const TriggerAction& action) {
    // The branches must all return the same type, as std::visit demands. The last one takes the
    // remaining kinds by their key, so a new kind without a key does not compile.
    return std::visit(
        [](const auto& direction) {
            using Kind = std::decay_t<decltype(direction)>;
            if constexpr (std::is_same_v<Kind, ShowBackground>)
                return direction.style;
            else if constexpr (std::is_same_v<Kind, PlaceCharacter>)
                return direction.backgroundSlot;
            else if constexpr (std::is_same_v<Kind, UnlockEquipment>)
                return direction.equipmentName;
            else
                return direction.key;
        },
        action);
}

TEST(EntryTriggers, FireAKindAtATimeAndAskAgainForWhatCouldNotBeDone) {
    std::vector<std::string> log;
    bool hatExists = false;
    EntryTriggers triggers([&](const TriggerAction& action) {
        const bool done = nameOf(action) != "hat" || hatExists;
        log.push_back(nameOf(action) + (done ? "" : "?"));
        return done;
    });
    const auto heard = [&] { return std::exchange(log, {}); };

    triggers.add({{UnlockChapter{"aloe"}, 10},
                  {UnlockEquipment{"hat", "hat"}, 20},
                  {PlaceCharacter{.slotId = 1, .backgroundSlot = "left"}, 30},
                  {ShowBackground{"Garden"}, 40},
                  {UnlockEquipment{"neck", "scarf"}, 50},
                  {ShowBackground{"Kitchen"}, 60}},
                 0);
    // The second argument shifts the whole list, so these two lie at 1010 and 1020 and are out of
    // reach until the scroll is at -1000.
    triggers.add({{ShowBackground{"Shadows"}, 10}, {UnlockChapter{"rose"}, 20}}, 1000);

    triggers.fireReached(0);
    // The kind goes before the place: Garden at 40 comes before aloe at 10. Within a kind, the
    // order of the list holds.
    EXPECT_THAT(heard(), testing::ElementsAre("Garden", "Kitchen", "left", "hat?", "scarf", "aloe"));
    triggers.fireReached(0);
    EXPECT_THAT(heard(), testing::ElementsAre("hat?")) << "asked again on every frame";
    hatExists = true;
    triggers.fireReached(-1000);
    EXPECT_THAT(heard(), testing::ElementsAre("Shadows", "hat", "rose"));
    triggers.fireReached(-1000);
    EXPECT_THAT(heard(), testing::IsEmpty());

    triggers.replay();
    // The replay goes list by list, each in the order in which its triggers were done. So hat,
    // done late, follows aloe but still comes before Shadows, although Shadows fired first.
    EXPECT_THAT(heard(),
                testing::ElementsAre("Garden", "Kitchen", "left", "scarf", "aloe", "hat", "Shadows", "rose"));
    triggers.removeFrom(1000);
    triggers.replay();
    EXPECT_THAT(heard(), testing::ElementsAre("Garden", "Kitchen", "left", "scarf", "aloe", "hat"));
    triggers.fireReached(-1000);
    EXPECT_THAT(heard(), testing::IsEmpty()) << "what was removed does not come back";
}

} // namespace
} // namespace mw::game
