/*
 * Exercises the settings screen by touch and then looks at three places: the texts shown, the
 * managers that apply a choice, and the state after a restart, which shows what was really saved.
 * The fixture opens the screen in its constructor, and a test that restarts the game has to open
 * it again before touching its buttons. Some tests make a save fail on purpose, by a refused
 * rename or a locked database, to see what the player is told and what is kept.
 */
#include "game/Configs/GameDB.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/Screens/ContentSettings/SizeSlider.h"
#include "game/ZMConfig/Products.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "support/app/GameTest.h"
#include "support/storage/FailingRenames.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMCredits.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Database.h"

namespace mw::game {
namespace {

class Settings : public test::GameTest {
protected:
    Settings() { device().open(zm::Route::to<ContentSettings>()); }

    ContentSettings& settings() { return device().screen<ContentSettings>(); }
    const Slider& slider() { return settings().textSizeSlider().slider(); }
    // Turns a value of the slider into a point on the screen: 0 is the left end of the track and
    // kMaxValue the right one. Values outside that range are allowed and give points beyond the
    // ends, which the drags below use.
    Vec2 onTrack(double value) {
        const Bounds track = slider().contentBounds();
        return {track.xMin + track.width() * value / Slider::kMaxValue, track.center().y};
    }
    // Reads the stored setting and not the slider, so it proves that the change was written. It
    // throws if nothing has been stored yet.
    int textSize() { return game().settings.read<int>("EntryTextSize").value(); }
};

TEST_F(Settings, EitherArrowChangesTheLanguageAtOnceAndForGood) {
    device().tap(settings().leftButton());
    EXPECT_TRUE(device().findText("Português"));
    EXPECT_TRUE(device().findText("sou uma bruxa"));
    // The lookup already answers in Portuguese here, so this finds the translated link, and the
    // next line makes sure that the English one has gone.
    EXPECT_TRUE(device().findText(device().t("ZMLegalLinks Terms of Service")));
    EXPECT_FALSE(device().findText("Terms of Service"));

    restart();
    device().open(zm::Route::to<ContentSettings>());
    EXPECT_TRUE(device().findText("Português"));
    device().tap(settings().rightButton());
    EXPECT_TRUE(device().findText("Dear diary"));
}

/// A language whose file fails to be renamed into place stays as it was, and a switch flipped while another
/// program holds the settings' store waits for the next save that works; the player is told of each at once.
TEST_F(Settings, ALanguageOrASwitchThatCantBeSavedIsTold) {
    const auto dismiss = [&] {
        // The title is looked up at the time of the call, in the language then in force.
        EXPECT_TRUE(device().findText(device().t("SaveNotSavingTitle")));
        device().keepShot("settings-not-saving");
        device().tapText("OK");
        device().settle();
    };
    {
        // The renaming of this one file fails once, within this block only. Saves after it work
        // again, so the restart below reads a language file that was never replaced.
        const test::FailingRenames failing("ZMI18n.json-new", 1);
        device().tap(settings().leftButton());
        EXPECT_EQ(failing.failed(), 1);
    }
    dismiss();
    device().keepShot("settings-language-kept");
    EXPECT_TRUE(device().findText("English")) << "the language that stays in force is shown";
    EXPECT_TRUE(device().findText("Terms of Service"));
    restart();
    device().open(zm::Route::to<ContentSettings>());
    EXPECT_TRUE(device().findText("English"));

    {
        // A second connection with an exclusive transaction plays the other program. While it is
        // open the game can't write to its store; it is closed at the end of the block, which
        // frees the lock.
        zm::Database other(folders.documents.path() / "tables.db", {});
        ASSERT_TRUE(other.execute({"begin exclusive"}));
        device().tap(settings().bgmButton());
        dismiss();
        // The switch takes effect at once although it could not be saved.
        EXPECT_FALSE(game().audio.getEnableBgm());
    }
    // Suspending saves again, now that the lock is gone. The restart would otherwise bring the old
    // value back.
    device().engine().suspend();
    restart();
    EXPECT_FALSE(game().audio.getEnableBgm()) << "kept by the save on suspend";
}

TEST_F(Settings, EachLegalPageIsTitledAfterItselfWhicheverPageLedToIt) {
    const double header = game().screen.screenTop + 22;
    const auto title = [&] {
        // The header is recognised by its height alone: a text whose middle lies within 1 of 22
        // below the top. An empty string means that no text stands there.
        for (const Scene::ShownText& shown : device().texts())
            if (std::abs(shown.center.y - header) < 1)
                return shown.text;
        return std::string();
    };
    // Each page ends in a link to the other.
    const auto follow = [&](const std::string& link) {
        device().wheel({160, 300}, 40);
        device().settle();
        device().tapText(link);
        device().settle();
    };
    // The first round runs in English, and the left arrow at its end switches to Portuguese for
    // the second. The two titles are therefore looked up anew in each round.
    for (const char* language : {"en", "pt"}) {
        const std::string privacy = device().t("ZMLegalLinks Privacy Policy");
        const std::string terms = device().t("ZMLegalLinks Terms of Service");
        device().tapText(privacy);
        device().settle();
        EXPECT_EQ(title(), privacy) << language;
        follow(terms);
        EXPECT_EQ(title(), terms) << language;
        device().keepShot(std::string("legal-terms-from-privacy-") + language);
        follow(privacy);
        EXPECT_EQ(title(), privacy) << language;
        // One back key leads to the settings although three legal pages were opened in a row, so a
        // link between them adds no step to the way back.
        device().back();
        device().settle();
        device().tap(settings().leftButton());
    }
}

TEST_F(Settings, TheSliderKeepsToWholeSizesWithinItsRange) {
    const Bounds holder = settings().textSizeSlider().children().front()->contentBounds();
    // The track is 54 narrower than its holder and its middle lies 3 further left, which leaves 27
    // - 3 = 24 free on the left and 27 + 3 = 30 on the right.
    EXPECT_DOUBLE_EQ(slider().contentBounds().width(), holder.width() - 54);
    EXPECT_DOUBLE_EQ(slider().contentBounds().center().x, holder.center().x - 3);

    // Sizes 14 to 20 make six steps of 100 / 6 = 16.67 each. A touch at 55 is 3.3 steps along and
    // goes to the third, so the size is 14 + 3 = 17 and the knob settles at 50.
    device().tap(onTrack(55));
    EXPECT_EQ(textSize(), 17);
    device().settle();
    EXPECT_NEAR(slider().value(), 50, 1e-6);

    // Drags beyond either end are held at the largest and the smallest size.
    device().drag(onTrack(50), onTrack(120));
    EXPECT_EQ(textSize(), 20);
    device().drag(onTrack(99), onTrack(-20));
    EXPECT_EQ(textSize(), 14);

    // Where the finger lifts does not count, only where it last moved.
    device().down(onTrack(30));
    device().up(onTrack(90));
    device().settle();
    // The last place that counts is 30, or 1.8 steps, which goes to the second: size 16, with the
    // knob at 33.3.
    EXPECT_NEAR(slider().value(), 100.0 / 3, 1e-6);
    restart();
    EXPECT_EQ(textSize(), 16);
}

TEST_F(Settings, EachSwitchIsSavedAndShownAsItWasLeft) {
    const auto flipAll = [&] {
        for (const Node* toggle :
             {&settings().bgmButton(), &settings().sfxButton(), &settings().notificationsButton()}) {
            // The language file is removed before each tap, so finding it afterwards proves that
            // this very switch wrote it.
            std::filesystem::remove(folders.documents.path() / "ZMI18n.json");
            device().tap(*toggle);
            EXPECT_THAT(folders.documents.read("ZMI18n.json"), testing::HasSubstr(R"("locale":"en")"))
                << "every switch sets the language shown, as the arrows do";
        }
        // The flags are read only after a restart, so they are the saved ones.
        restart();
        device().open(zm::Route::to<ContentSettings>());
        return std::vector{game().audio.getEnableBgm(), game().audio.getEnableSfx(),
                           game().localNotifications.getEnableLocalNotifications()};
    };
    // Music and effects start switched on and notifications switched off. The first round turns
    // all three over, and the second brings them back.
    EXPECT_EQ(flipAll(), (std::vector{false, false, true}));
    EXPECT_EQ(flipAll(), (std::vector{true, true, false}));
}

TEST_F(Settings, ASwitchClicksWithTheSoundOfTheStateThatItReaches) {
    // The local copy has the name of the namespace, yet both can be used: a name before :: is
    // looked up only among namespaces, types and templates.
    const auto sounds = audioConfig().sounds;
    EXPECT_THAT(sounds.find(sounds::CheckboxOn)->second.file, testing::EndsWith("snd_checkbox_off.ogg"));
    EXPECT_THAT(sounds.find(sounds::CheckboxOff)->second.file, testing::EndsWith("snd_checkbox_on.ogg"));
    // Notifications start switched off, so the first tap turns them on. It plays the key
    // CheckboxOff, whose file is the one for on, and the second tap plays the other pair.
    for (const std::string_view click : {sounds::CheckboxOff, sounds::CheckboxOn}) {
        device().tap(settings().notificationsButton());
        EXPECT_TRUE(game().audio.isPlaying(click)) << click;
        game().audio.stopSound(click);
    }
}

TEST_F(Settings, SwitchingTheMusicOnPlaysThatOfTheScreenToReturnTo) {
    const SavedEntry saved = game().gameDB.getLastSavedEntry().value();
    const std::string entryMusic = game().gameDB.getEntry(saved.entryId)->sound;
    const std::pair<zm::Route, std::string_view> cases[] = {
        {zm::Route::to<ContentEntry>({saved.id}), entryMusic},
        {zm::Route::to<ContentMagicBook>(), sounds::MagicBookTheme},
        {zm::Route::to<ContentEntrySelection>(), sounds::MenuTheme}};
    for (const auto& [back, music] : cases) {
        device().open(zm::Route::to<ContentSettings>({back}));
        // The first tap turns the music off and the second turns it on again, so each round begins
        // and ends with music enabled.
        device().tap(settings().bgmButton());
        EXPECT_FALSE(game().audio.isPlaying(music));
        device().tap(settings().bgmButton());
        EXPECT_TRUE(game().audio.isPlaying(music)) << music;
    }
    settings().finish();
    EXPECT_FALSE(game().audio.isPlaying(sounds::MenuTheme)) << "only the way back keeps it";
}

TEST_F(Settings, TheHeaderFollowsTheEnergyAndWithoutAReturnRouteLeadsHome) {
    // Adding the difference brings the energy to exactly 123, whatever it was before. The option
    // lets it pass the usual maximum.
    game().energy.incrementCredits(123 - game().energy.getCurrentCredits(), {.overrideMax = true});
    device().tapText("123");
    EXPECT_EQ(device().popupPath(), paths::kPopupEnergy);
    game().popupStack.popAllContents();
    // A credit has no bound, and the header shows it as it is stored.
    game().credits.setCredits(kCreditEnergy, 0x1p40 + 0.5);
    device().open(zm::Route::to<ContentSettings>());
    // 0x1p40 is 1099511627776, more than 32 bits can hold. The half that was added to it does not
    // show.
    EXPECT_TRUE(device().findText("1099511627776"));

    device().tap({25, 25});
    device().settle();
    EXPECT_EQ(device().screenPath(), paths::kHome);
}

} // namespace
} // namespace mw::game
