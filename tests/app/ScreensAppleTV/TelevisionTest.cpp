/*
 * Plays the phone's part towards a television game: tests post TvMessage notifications named
 * tvOS/dataReceived, let frames run and then read the result. Results are read from the main
 * stack, the wardrobe's avatars, the entry's scene, the audio and the pixels. The fixture copies
 * the characters' saves from a phone game before it restarts as a television, so the people must
 * be gathered first. Opening a screen and speaking to the open one use the same notification, and
 * the event type tells them apart.
 */
#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Screens/ContentEntry/StoryScene.h"
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/app/GameTest.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::game::television {
namespace {

using Log = std::vector<std::string>;

constexpr int kCordelia = 2;
constexpr int kErik = 4;

/// The people come from a phone's save; then the game starts again as a television.
class TelevisionTest : public test::GameTest {
protected:
    // The saves are copied by value, because the restart replaces the game they were read from. A
    // slot missing from the phone's save would break the dereference.
    TelevisionTest() {
        for (const int slot : {kHeroineSlot, kCordelia, kErik})
            people[slot] = *game().characters.save().find(slot);
        restart({.device = Device::television()});
    }

    // Two frames follow the notice because some work, such as spreading the wardrobe's row, waits
    // for the next tick. Tests that must see the state before that tick call notify themselves.
    void send(const TvMessage& message) {
        game().notifications.notify({"tvOS", "dataReceived"}, message);
        device().frames(2);
    }
    // Overwrites the event type and path of the given message and leaves its other fields as the
    // caller set them.
    void push(std::string_view path, TvMessage message = {}) {
        message.eventType = "PushContentAndStart";
        message.path = path;
        send(message);
    }
    // A slot that isn't among the people, such as 0, is sent without a character config, which
    // empties the place. The contains check also keeps operator[] from adding a blank save.
    void place(int slot, const std::string& where, double x) {
        send({.eventType = "character",
              .characterConfig = people.contains(slot) ? std::optional(people[slot]) : std::nullopt,
              .character = {
                  {.slotId = slot, .backgroundSlot = where, .x = x, .y = 72, .xScale = 0.8, .yScale = 0.8}}});
    }
    Log stack() { return game().mainStack.paths(); }

    std::map<int, SlotSave> people;
};

TEST_F(TelevisionTest, ItBootsToItsHomeAndAReceiverThatCantShowAMessageStillHears) {
    device().settle();
    device().keepShot("tv-home");
    send({.eventType = "mirrorEquipments"});
    EXPECT_EQ(stack(), Log{std::string(paths::kTvHome)});

    // What a receiver can't show must not cost it its hearing.
    push(paths::kTvWardrobe, {.characterConfig = SlotSave{.id = 1, .elementId = -7}});
    send({.eventType = "mirrorEquipments"});
    push(paths::kTvEntry, {.background = "../Nowhere"});
    push(paths::kTvTrivia);
    send({.eventType = "completeTrivia"});
    // The trivia screen stands alone, so the pushes after the odd character and the odd background
    // were still heard.
    EXPECT_EQ(stack(), Log{std::string(paths::kTvTrivia)});
}

TEST_F(TelevisionTest, APathThatNamesNoReceiverShowsThePlaceholderWhichGivesWayToTheNextScreen) {
    const std::string placeholder(zm::ZMDefaultContent::kPath);
    for (const std::string_view path : {std::string_view("ScreensAppleTV.ContentNowhere.ContentNowhere"),
                                        paths::kSpellEditor, std::string_view()}) {
        SCOPED_TRACE(path);
        // Starts the round from a working screen, so the placeholder has something to replace.
        push(paths::kTvWardrobe, {.characterConfig = people[kHeroineSlot]});
        game().notifications.notify({"tvOS", "dataReceived"},
                                    TvMessage{.eventType = "PushContentAndStart", .path = std::string(path)});
        // Read with no frame run since the notice, so the placeholder must come up within the
        // notification itself.
        EXPECT_EQ(stack(), Log{placeholder});

        // It hears only the next screen, and a second path that it can't show keeps it listening.
        send({.eventType = "mirrorEquipments"});
        push(path);
        EXPECT_EQ(stack(), Log{placeholder});
        push(paths::kTvHome);
        EXPECT_EQ(stack(), Log{std::string(paths::kTvHome)});
    }
    push(paths::kSpellEditor);
    push(paths::kTvWardrobe, {.characterConfig = people[kHeroineSlot]});
    EXPECT_EQ(stack(), Log{std::string(paths::kTvWardrobe)});
    // A wardrobe that stays open gathers avatars from push to push. One avatar here means that
    // this wardrobe was opened afresh.
    EXPECT_EQ(device().screen<ContentCharacterCustomization>().avatars().size(), 1U);
}

TEST_F(TelevisionTest, TheWardrobeSpreadsItsRowAtTheNextTick) {
    push(paths::kTvWardrobe, {.characterConfig = people[kHeroineSlot]});
    const auto& avatars = device().screen<ContentCharacterCustomization>().avatars();
    ASSERT_NEAR(avatars[0]->x(), 0, 1e-9);
    // Sent without frames, to catch the second avatar while it still lies at the centre with the
    // first.
    game().notifications.notify({"tvOS", "dataReceived"}, TvMessage{.eventType = "PushContentAndStart",
                                                                    .path = std::string(paths::kTvWardrobe),
                                                                    .characterConfig = people[kCordelia]});
    ASSERT_EQ(avatars.size(), 2U);
    EXPECT_NEAR(avatars[0]->x(), 0, 1e-9);
    EXPECT_NEAR(avatars[1]->x(), 0, 1e-9);
    device().frames(1);
    EXPECT_LT(avatars[0]->x(), -50);
    EXPECT_NEAR(avatars[1]->x(), -avatars[0]->x(), 1e-9);
}

TEST_F(TelevisionTest, TheWardrobeKeepsTheMainAvatarInTheMiddleAndDressesOnlyHer) {
    // The heroine is pushed twice with Cordelia between, which leaves Cordelia on the left and the
    // main avatar at index 1.
    for (const int slot : {kHeroineSlot, kCordelia, kHeroineSlot})
        push(paths::kTvWardrobe, {.characterConfig = people[slot]});
    const auto& avatars = device().screen<ContentCharacterCustomization>().avatars();
    ASSERT_EQ(avatars.size(), 3U);
    EXPECT_EQ(avatars[0]->getId(), kCordelia);
    EXPECT_LT(avatars[0]->x(), -100);
    EXPECT_NEAR(avatars[1]->x(), 0, 1e-9);

    const EquipmentMap saved = avatars[1]->equipments();
    EquipmentMap barefoot = saved;
    // Without shoes to take off, both outfits would be equal and the checks below would prove
    // nothing.
    ASSERT_EQ(barefoot.erase("shoes"), 1U);
    send({.eventType = "mirrorEquipments", .equipments = barefoot});
    device().keepShot("tv-wardrobe");
    EXPECT_EQ(avatars[1]->equipments(), barefoot);
    EXPECT_EQ(avatars[2]->equipments(), saved);
}

TEST_F(TelevisionTest, TheEntryFollowsThePhoneAndFlashesOnlyForTheHeroinesSpell) {
    push(paths::kTvEntry, {.background = "Garden"});
    const StoryScene& scene = device().screen<ContentEntry>().scene();
    // Casts, samples a pixel near the corner 4.4 seconds later and takes a green above 0.95 as the
    // flash. The reset and the wait let the next cast start from rest.
    const auto flashesOnCast = [&] {
        send({.eventType = "MainCharacterAnimation", .name = "spell_cast"});
        device().wait(4400ms);
        const bool flashes = device().colorAt({3, 3}).g > 0.95;
        send({.eventType = "MainCharacterReset"});
        device().wait(1500ms);
        return flashes;
    };

    send({.eventType = "background", .background = "KitchenNight"});
    place(kCordelia, "left", -85);
    place(kErik, "right", 85);
    EXPECT_FALSE(flashesOnCast());
    place(kHeroineSlot, "left", -85);
    EXPECT_TRUE(flashesOnCast());
    device().keepShot("tv-entry");
    // The same pixel has darkened again, so the bright reading was the flash and not the
    // background.
    EXPECT_LT(device().colorAt({3, 3}).g, 0.8);
    // Positions count from (240, 135), so x -85 and y 72 land at (155, 207).
    EXPECT_EQ(scene.mainCharacter()->localToContent(), (Vec2{240 - 85, 135 + 72}));
    place(0, "left", 0);
    EXPECT_EQ(scene.mainCharacter(), nullptr);

    send({.eventType = "sound", .name = std::string(sounds::Spell)});
    EXPECT_TRUE(game().audio.isPlaying(sounds::Spell));
    // A sound message without a name stops the spell that is playing.
    send({.eventType = "sound"});
    EXPECT_FALSE(game().audio.isPlaying(sounds::Spell));
}

TEST_F(TelevisionTest, TheRiddleScreenWorksASuppliedPanel) {
    // Logs its name when asked to play its success, so the log tells which panel was asked and in
    // what order.
    struct Panel final : TriviaPanel {
        Panel(const zm::CoreServices& services, Log& into, std::string called)
            : TriviaPanel(services), log(into), name(std::move(called)) {}
        void playSuccess() override { log.push_back(name); }

        Log& log;
        std::string name;
    };
    Log solved;
    game().modules.provideValue(TriviaPanel::kPath, TriviaPanel::Module([&](const auto& params) {
                                    return std::make_shared<Panel>(
                                        game(), solved, std::to_string(params.id) + game().i18n.getLocale());
                                }));
    const std::string first = game().i18n.getLocale();

    push(paths::kTvTrivia);
    send({.eventType = "completeTrivia"});
    // The second locale isn't taken: the game stays in "pt", and the panel made for it is named
    // "7pt" again.
    for (const char* locale : {"pt", "../en"}) {
        send({.eventType = "changeTrivia", .locale = locale, .triviaId = 7});
        send({.eventType = "completeTrivia"});
    }
    EXPECT_EQ(solved, (Log{"1" + first, "7pt", "7pt"}));
    // A new panel replaces the old one instead of lying on top of it.
    EXPECT_EQ(device().screen().numChildren(), 1U);
}

} // namespace
} // namespace mw::game::television
