/*
 * Plays the game one small decision at a time. A step offers itself in turn to what covers the
 * screen, the tutorial, the open popup and the screen itself; the first that has something to do
 * uses it up, and a settling wait ends it. What has to last from one step to the next is kept in a
 * few members: whether this screenful was read, whether a banner was already noticed, and whose
 * turn it is among the ways to find energy. Chance comes from one seeded generator, so adding,
 * dropping or reordering a draw changes the rest of that seed's game.
 */
#include "support/app/SeededPlayer.h"

#include "base/Text.h"
#include "game/Configs/GameDB.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentCharacterCustomization/CategoryButton.h"
#include "game/Screens/ContentCharacterCustomization/CharacterCustomizationStylesheet.h"
#include "game/Screens/ContentCharacterCustomization/EquipmentGroupCell.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "game/Screens/ContentEntry/EntryPicture.h"
#include "game/Screens/ContentGarden/Butterfly.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentGarden/VaseDisplay.h"
#include "game/Screens/ContentGarden/WateringCan.h"
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"
#include "support/app/FindNodes.h"
#include "support/app/Gardening.h"
#include "support/app/Reading.h"
#include "support/app/TestGame.h"

namespace mw::test {
namespace {

namespace paths = game::paths;

constexpr int kFirstSeason = 1;
constexpr int kGarmentsTried = 2;
/// The list of days shows at least this many without scrolling.
constexpr std::size_t kDaysInView = 4;

game::EntryBlock& lastBlock(TestGame& game) {
    return game.screen<game::ContentEntry>().column().last();
}

/// The words that begin the title of a day's cell in the list.
std::string dayLabel(std::size_t day) {
    return std::to_string(day) + ". ";
}

} // namespace

void SeededPlayer::step() {
    if (!answerOverlay() && !obeyTutorial()) {
        if (game_.popupPath().empty())
            useScreen();
        else
            answerPopup();
    }
    game_.settle();
}

bool SeededPlayer::playUntil(const std::function<bool()>& done, int mostSteps) {
    // `done` is asked before the count is checked: with a limit of 3 it is asked a fourth time
    // after the third step, and a limit of 0 asks once and plays nothing.
    for (; !done(); step())
        if (mostSteps-- == 0)
            return false;
    return true;
}

bool SeededPlayer::hasReachedAnEnding() const {
    const game::GameDB& story = game_.services().gameDB;
    // The order matters: the last saved entry is dereferenced only once the season counts as
    // complete.
    return game_.screenPath() == paths::kEntrySelection && game_.popupPath().empty() &&
           story.getSeasonComplete(kFirstSeason) &&
           story.getSavedPath(story.getLastSavedEntry()->id).back().options.empty();
}

void SeededPlayer::changeDestiny() {
    const std::size_t days = game_.services().gameDB.getSavedEntries(kFirstSeason).size();
    // Of 30 days this opens one from 27 to 30. The list must hold at least four, because the
    // subtraction is unsigned and has to stay above 0.
    game_.tapText(dayLabel(days - pick(kDaysInView)));
    game_.wait(2s);
    // Goes to the foot first, because `scrollBackTo` can only pull the column back.
    readToTheEnd(game_);
    scrollBackTo(game_, game_.t("EntryRedecide"));
    for (const char* key : {"EntryRedecide", "PopupDestinyButtonYes"}) {
        game_.tapText(game_.t(key));
        game_.wait(2s);
    }
}

std::string SeededPlayer::whereabouts() const {
    std::string words = "On " + game_.screenPath() + " under [" + game_.popupPath() + "], showing:";
    for (const Scene::ShownText& shown : game_.texts())
        if (game_.services().screen.bounds().contains(shown.center))
            words += "\n  " + shown.text;
    return words;
}

/// Ads, prompts and alerts, which are on none of the game's stacks or cover whatever is.
bool SeededPlayer::answerOverlay() {
    // Nothing is tapped, but the step counts as used, so its closing wait lets the countdown run.
    if (game_.findText("seconds left for reward"))
        return true;
    // The back key closes these three. Without them only the feedback prompt is left to answer,
    // and a false result hands the step on to the tutorial.
    if (!game_.findText("Dummy Interstitial") && !shows("SaveSetAsideTitle") && !shows("SaveNotSavingTitle"))
        // The how-to-play pages cover a prompt that opened beneath them, until they are passed.
        return game_.screenPath() != paths::kHowToPlay && tapLabel("ZMFeedback Later");
    game_.back();
    return true;
}

bool SeededPlayer::obeyTutorial() {
    if (shows("TutorialCharacterCustomizationLabel")) {
        game_.tap(game_.services().screen.center());
        return true;
    }
    if (game_.screenPath() != paths::kGarden ||
        !game_.services().tutorial.awaits(game::tutorialFlags::CompletedGardenTutorial))
        return false;
    // The step is used up even when no balloon is on show, so that `tendGarden` keeps its hands
    // off until the lesson is over.
    obeyGardenLesson(game_);
    return true;
}

void SeededPlayer::answerPopup() {
    if (game_.popupPath() == paths::kSpell) {
        ++tally_.spells;
        // The popup does not say which spell it wants, so it is read from the entry screen
        // beneath, whose last block must have a selected option.
        castSpell(game_, lastBlock(game_).options().selected()->option.spell.value());
    } else if (game_.popupPath() == paths::kPopupEnergy) {
        findEnergy();
    } else if (!tapLabel("PopupFinishedSeasonOkayButton") &&
               !tapLabel("PopupLocalNotificationOfferButtonYes")) {
        game_.back();
    }
}

/// Takes the three ways in turn.
void SeededPlayer::findEnergy() {
    // A popup seen on its way out gets time to go, and then no turn is spent on it.
    game_.settle();
    if (game_.popupPath() != paths::kPopupEnergy)
        return;
    // Shortages 0, 1, 2, 3 give turns 0, 1, 2, 0. A first turn without a video on offer falls
    // through to the pack. `tapLabel` adds 1 or 0, so the tally counts only labels that were
    // really there.
    const int turn = shortages_++ % 3;
    if (turn == 0 && game_.popup<game::ContentPopupEnergy>().offersVideo())
        tally_.videos += tapLabel("PopupEnergyVideoAdsButtonLabel");
    else if (turn == 1)
        tally_.gardenVisits += tapLabel("PopupEnergyAdsLabel");
    else
        tally_.packs += tapLabel("PopupEnergyBuyButtonLabel");
    game_.settle();
}

// On the splash screen it only waits, and from a screen it has no plan for it goes back.
void SeededPlayer::useScreen() {
    const std::string screen = game_.screenPath();
    if (screen == paths::kHome)
        tapLabel("HomeButtonRead");
    else if (screen == paths::kHowToPlay)
        turnSlide();
    else if (screen == paths::kWardrobe)
        dress();
    else if (screen == paths::kEntrySelection)
        openNewestDay();
    else if (screen == paths::kEntry)
        read();
    else if (screen == paths::kGarden)
        tendGarden();
    else if (screen == paths::kMagicBook)
        leafThroughBook();
    else if (screen != paths::kSplash)
        game_.back();
}

void SeededPlayer::turnSlide() {
    const Vec2 center = game_.services().screen.center();
    if (!tapLabel("PopupTutorialYesButton"))
        game_.drag(center, center - Vec2{100, 0});
}

void SeededPlayer::dress() {
    const zm::ZMScreenDimensions& screen = game_.services().screen;
    // The guide of a first visit takes a moment to arrive.
    game_.settle();
    // The guide may have come up during the wait. Answering it uses up this step, and the dressing
    // is left to a later one.
    if (obeyTutorial())
        return;
    for (int tried = 0; tried < kGarmentsTried; ++tried) {
        const auto tabs = findAll<game::CategoryButton>(game_.screen());
        game_.tap(tabs.at(pick(tabs.size()))->touchArea());
        game_.wait(300ms);
        // Gathered anew in each round, after the tap on the tab, so that the choice is among the
        // cells shown now.
        auto cells = findAll<game::EquipmentGroupCell>(game_.screen());
        // A cell scrolled off the screen cannot be tapped. If none is left, the round passes
        // without a garment.
        std::erase_if(cells,
                      [&](const Node* cell) { return !screen.bounds().contains(cell->localToContent()); });
        if (!cells.empty())
            game_.tap(cells[pick(cells.size())]->localToContent());
        game_.wait(300ms);
    }
    game_.tap(Vec2{screen.centerX, screen.screenTop} +
              game::CharacterCustomizationStylesheet::header::kDonePosition);
}

void SeededPlayer::openNewestDay() {
    // The number of saved days is also the number of the newest: with 12 saved, it looks for "12.
    // ".
    const std::size_t days = game_.services().gameDB.getSavedEntries(kFirstSeason).size();
    if (const std::optional<Vec2> cell = game_.findText(dayLabel(days)))
        game_.tap(*cell);
}

void SeededPlayer::read() {
    if (followBanner())
        return;
    // The first visit sets the flag and waits; the next finds it set and goes on to drag, decide
    // or leave. Clearing it below makes the next screenful wait again.
    if (readingTime && !std::exchange(hasRead_, true))
        return game_.wait(
            Milliseconds(random_.between(readingTime->first.count(), readingTime->second.count())));
    hasRead_ = false;
    if (!isAtTheEnd(game_))
        return readingDrag ? scrollOn(game_, *readingDrag) : readOn(game_);
    // Drag by drag, only the top of the last screenful has been read so far.
    if (readingDrag && readingTime && !std::exchange(hasReadTheRest_, true))
        return game_.wait(restOfTheScreenful());
    hasReadTheRest_ = false;
    // The unlocks that are still waiting for their banners would be lost by leaving.
    if (!readingTime && !game_.services().bannerStack.isEmpty())
        return game_.wait(2s);

    // Taken from the route, since the day on show need not be the newest. Options at the end of
    // its saved path mean that a decision is still open.
    const int shownEntry = game_.screen().route().config<game::EntryConfig>().savedEntryId;
    if (!game_.services().gameDB.getSavedPath(shownEntry).back().options.empty())
        decide();
    else if (!tapLabel("EntryNextEntry") && !tapLabel("EntryNextSeason"))
        readOn(game_);
}

// Needs both `readingTime` and `readingDrag`, which `read` checks before it calls.
Milliseconds SeededPlayer::restOfTheScreenful() const {
    const auto& screen = game_.screen<game::ContentEntry>();
    const double view =
        game_.services().screen.screenBottom -
        (screen.picture() ? screen.picture()->bottomEdge() : game_.services().screen.screenTop);
    // With a view of 240 and drags of 40, (240 - 40) / 40 makes 5 more drags, at the shortest
    // reading time each: 15 s for 3 s. A drag longer than the view leaves nothing to wait for.
    const double drags = std::max(view - *readingDrag, 0.0) / *readingDrag;
    return Milliseconds(
        static_cast<Milliseconds::rep>(static_cast<double>(readingTime->first.count()) * drags));
}

bool SeededPlayer::followBanner() {
    // Keeps the present state and yields the previous one, so chance is asked once when banners
    // appear and not at every step while they stay. The stack must be seen empty before another
    // draw.
    const bool wasSeen = std::exchange(bannerSeen_, !game_.services().bannerStack.isEmpty());
    if (wasSeen || !bannerSeen_ || random_.unit() >= curiosity)
        return false;
    // The second label is tried only when the first is missing, so one call adds at most 1.
    tally_.bannersFollowed +=
        tapLabel("EntryNotificationBannerBook") || tapLabel("EntryNotificationBannerAvatar");
    game_.settle();
    return true;
}

void SeededPlayer::decide() {
    game::OptionList& options = lastBlock(game_).options();
    // A choice made in an earlier step is kept, as when the confirm button was out of reach and
    // the column had to be dragged first.
    if (!options.selected()) {
        const auto& rows = options.children();
        game_.tap(rows.at(pick(options.count()))->localToContent());
        game_.settle();
    }
    if (!tapLabel("EntryConfirm"))
        readOn(game_);
    game_.wait(2s);
}

/// Gives the flower what it asks for, leaves the game for an hour, and collects what has grown.
void SeededPlayer::tendGarden() {
    auto& garden = game_.screen<game::ContentGarden>();
    game_.wait(2s);
    // Any wish other than water is met by petting, and without a wish the flower is left alone.
    if (garden.shownHelp() == game::Care::Water)
        waterFlower(game_);
    else if (garden.shownHelp())
        petFlower(game_);

    // Suspended first, so that the hour passes while the player is away. The garden must still be
    // on the stack afterwards, because the reference taken above is used again.
    game_.engine().suspend();
    game_.wait(1h);
    game_.engine().resume();
    game_.wait(3s);
    if (garden.butterfly())
        game_.tap(*garden.butterfly());
    game_.wait(2s);
    game_.tap(garden.backButton());
}

void SeededPlayer::leafThroughBook() {
    const Vec2 center = game_.services().screen.center();
    game_.drag(center - Vec2{0, 130}, center - Vec2{100, 130});
    game_.settle();
    game_.back();
}

bool SeededPlayer::shows(std::string_view key) const {
    return game_.findText(game_.t(key)).has_value();
}

bool SeededPlayer::tapLabel(std::string_view key) {
    const std::string words = game_.t(key);
    const std::vector<Scene::ShownText> texts = game_.texts();
    // Searched from the back, so of two equal texts the later one is tapped. Matches off the
    // screen are passed over.
    const auto label = std::find_if(texts.rbegin(), texts.rend(), [&](const Scene::ShownText& shown) {
        return shown.text == words && game_.services().screen.bounds().contains(shown.center);
    });
    if (label != texts.rend())
        game_.tap(label->center);
    return label != texts.rend();
}

std::size_t SeededPlayer::pick(std::size_t count) {
    // Both bounds can come up: a count of 4 gives 0 to 3. The count must be at least 1.
    return static_cast<std::size_t>(random_.integer(0, static_cast<int>(count) - 1));
}

} // namespace mw::test
