/*
 * Runs the reading screen of one saved entry: it rebuilds the saved path as blocks in a scrolling
 * column, takes the player's decisions and leads on to the next entry, season or screen. Each step
 * of the path goes through showStep, which adds the text, its triggers and either options or a
 * button that leads on. A decision or a change of destiny is written to the save first, and the
 * column, triggers, banners and picture are brought into line after that. Every frame, the scroll
 * offset moves the picture and fires the triggers it has reached. With a television connected
 * there is no picture, and scenes are sent there instead.
 */
#include "game/Screens/ContentEntry/ContentEntry.h"

#include "engine/Engine.h"
#include "engine/system/EventBus.h"
#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/CommonRoutes.h"
#include "game/Screens/Common/Interstitials.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/Common/TutorialEvents.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/Screens/ContentEntry/DecisionReports.h"
#include "game/Screens/ContentEntry/EnergyButterfly.h"
#include "game/Screens/ContentEntry/EntryColumn.h"
#include "game/Screens/ContentEntry/EntryPicture.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentPopupCross/ContentPopupCross.h"
#include "game/Screens/ContentPopupDestiny/ContentPopupDestiny.h"
#include "game/Screens/ContentPopupEnergy/ContentPopupEnergy.h"
#include "game/Screens/ContentPopupFinishedSeason/ContentPopupFinishedSeason.h"
#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"
#include "game/Screens/ContentSpell/ContentSpell.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"
#include "zmlibrary/storage/sql/Databases.h"
#include "zmlibrary/style/ZMStyle.h"

#include <algorithm>

namespace mw::game {
namespace {

namespace styles = ContentEntryStylesheet;
using Offer = EntryBlock::Offer;

constexpr std::string_view kScreenName = "Entry Screen";
// Names the back key lock held from a saved decision until its outcome has been scrolled to. The
// name lets onStop tell this lock from one that somebody else holds.
constexpr const char* kDecisionLock = "confirmOption";
constexpr Milliseconds kScrollDelay = 200ms;
// Milliseconds for each unit of offset, so going back to an offset of -500 takes 400 ms.
constexpr Milliseconds kRestoreTimePerUnit{0.8};

SavedEntry savedEntryOf(const GameDB& story, int savedEntryId) {
    const std::optional<SavedEntry> saved = story.getSavedEntry(savedEntryId);
    if (!saved)
        throw Error("ERROR : ContentEntry : there is no saved entry " + std::to_string(savedEntryId));
    return *saved;
}

// Two lookups can fail here: the save may lack the id, or the story may lack the entry that the
// save points to. Both throw, so callers get a complete entry.
Entry entryOf(const GameDB& story, int savedEntryId) {
    const std::optional<Entry> entry = story.getEntry(savedEntryOf(story, savedEntryId).entryId);
    if (!entry)
        throw Error("ERROR : ContentEntry : the story lacks saved entry " + std::to_string(savedEntryId));
    return *entry;
}

/// Has the player told of a save that failed; the story is then as it was.
template <class Outcome>
bool succeeded(const zm::StorageServices& services, const Outcome& outcome) {
    const std::string file(GameDB::kSaveFile);
    if (outcome) {
        services.databases.noteSaved(file);
        return true;
    }
    services.engine.diagnostics().reportError(outcome.error());
    services.databases.note({.kind = zm::SaveTrouble::Kind::Undone, .name = file});
    return false;
}

// The characters go unused, but both overloads must take the same arguments, as perform calls them
// without knowing which direction it holds.
TvMessage tvMessageFor(Characters&, const markup::ShowBackground& scene) {
    return {.eventType = "background", .background = scene.style};
}

TvMessage tvMessageFor(Characters& characters, const markup::PlaceCharacter& character) {
    return {.eventType = "character",
            .characterConfig = characters.save().find(character.slotId),
            .character = character};
}

} // namespace

// Members are initialised in the order of their declaration: the season and the entry are looked
// up through savedEntryId_, and banners_ comes last because it moves the route away that
// savedEntryId_ is read from. The trigger callback reaches banners_ and picture_, so no trigger
// may fire before the constructor is done.
ContentEntry::ContentEntry(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, route), savedEntryId_(route.config<Config>().savedEntryId),
      savedSeasonId_(savedEntryOf(game.gameDB, savedEntryId_).savedSeasonId),
      entry_(entryOf(game.gameDB, savedEntryId_)), texts_(game.databases, game.i18n),
      isAppleTVConnected_(game.tv.isConnected()),
      triggers_([this](const markup::TriggerAction& action) { return perform(action); }), grants_(game),
      banners_(game.equipmentShop, grants_, game.bannerStack, std::move(route)) {
    // The order matters: on a television the title is put inside the column, and the limit for the
    // hats is read from the finished header.
    addColumnAndPicture();
    addTitle();
    addHeader();
    // The picture slides up under the header as the reader scrolls: a hat that clears the header there is
    // whole wherever the column stands.
    if (picture_)
        picture_->keepHatsBelow(header_->contentBounds().yMax + styles::kParallaxMargin / 2);
}

void ContentEntry::addColumnAndPicture() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    if (isAppleTVConnected_) {
        column_ = gameObject_insert(
            add<EntryColumn>(game_, game_.gameDB, screen.screenTop + styles::kColumnTopOnTV, 0));
        return;
    }
    const double top = screen.screenTop + styles::kPictureTop;
    const double height = styles::pictureSize(screen.screenWidth).height;
    // The column begins where the picture ends, at its top plus its scaled height.
    column_ = gameObject_insert(add<EntryColumn>(game_, game_.gameDB, top + height, styles::kParallaxMargin));
    // The group around it is what the parallax moves.
    picture_ = gameObject_insert(
        add<Group>()->add<EntryPicture>(game_, game_.style, game_.characters, entry_.background));
    picture_->setPosition(screen.centerX, top + height / 2);
}

void ContentEntry::addTitle() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    // On a television the title belongs to the column's content and scrolls with it. Otherwise it
    // belongs to the screen, and followScroll has to move it.
    titleBase_ = (isAppleTVConnected_ ? column_->content() : *this).add<Group>();
    titleBase_->setPosition(isAppleTVConnected_ ? Vec2{screen.screenWidth / 2, -styles::kTitleRiseOnTV}
                                                : Vec2{screen.centerX, screen.screenTop});
    titleBase_
        ->insert(game_.style.newTiledTexturedImage({.image = styles::kTitleTile,
                                                    .width = screen.screenWidth,
                                                    .height = styles::kTitleTile.height,
                                                    .tileWidth = styles::kTitleTile.width,
                                                    .tileHeight = styles::kTitleTile.height,
                                                    .yTextureWrapMode = Wrap::ClampToEdge}))
        ->setAnchor(0.5, 0);
    const auto title =
        titleBase_->insert(game_.style.newText({.style = styles::kTitle,
                                                .label = storyText(entry_.block(), StoryText::Title),
                                                .y = styles::kTitleY}));
    Util::shrinkToWidth(*title, screen.screenWidth - 2 * styles::kSideMargin);
    // The title starts kTitleRiseOnTV above the content's origin, so just the rest of its height
    // reaches into the column and needs headroom there.
    if (isAppleTVConnected_)
        column_->setHeadroom(styles::kTitleTile.height.value() - styles::kTitleRiseOnTV);
}

void ContentEntry::addHeader() {
    const auto onSettings = [this] {
        // Kept in the route's config, where onStart finds it and scrolls back to the same place.
        route().config<Config>().currentY = column_->offset();
        openSettings();
    };
    // The header is told not to handle the back key, because onStart registers a listener that
    // forwards the key to it.
    header_ = gameObject_insert(add<ScreenHeader>(game_, game_.energy, game_.popupStack, game_.routes,
                                                  ScreenHeader::Config{
                                                      .sheet = styles::kSheet,
                                                      .onBack = [this] { backButtonEvent(); },
                                                      .onSettings = onSettings,
                                                      .handlesBackKey = false,
                                                  }));
    header_->insert(game_.style.newImage(styles::kDayHolder))->setY(styles::kDayHolderY);
    const auto day = header_->insert(game_.style.newText({.style = styles::kDay,
                                                          .label = std::to_string(entry_.day),
                                                          .y = styles::kDayHolderY - styles::kNumberRise}));
    Util::shrinkToWidth(*day, styles::kDayRoom);
}

// Brings the built screen to life. The saved path must be shown before an offset is restored,
// since the blocks give the column something to scroll through.
void ContentEntry::onStart() {
    notifyTutorial();
    // Nothing depends on the mark, so a failure to save it is not worth an alert.
    std::ignore = game_.gameDB.setSeen(savedEntryId_, true);
    game_.analytics.setScreenName(kScreenName);

    // Before the slides, whose own handler has to come in front of this one.
    whileAlive(game_.backKey.insertBackKeyListener([this] { header_->backButtonEvent(); }));
    whileAlive(game_.engine.events().listen<FrameEvent>([this](const FrameEvent&) { followScroll(); }));
    // The system may end the game without another call to this screen, so a waiting change is
    // committed on suspend as well as on exit.
    whileAlive(game_.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::Suspend || event.type == SystemEvent::Type::Exit)
            keepChange();
    }));
    game_.audio.playSound(sounds::MenuOpen);
    startReading();

    showSavedPath();
    if (const std::optional<double> y = route().config<Config>().currentY)
        column_->scrollTo({.y = y, .time = kRestoreTimePerUnit * std::abs(*y), .delay = kScrollDelay});
}

// The screen can stop while a decision is still being played out, before showOutcome has given the
// back key back. Left locked, the key would stay dead on the next screen.
void ContentEntry::onStop() {
    if (game_.backKey.isLockedBy(kDecisionLock))
        game_.backKey.unlock(kDecisionLock);
    keepChange();
}

void ContentEntry::keepChange() {
    // Without a waiting change nothing is written and no trouble is noted.
    if (!game_.gameDB.isChanging() || succeeded(game_, game_.gameDB.keepChange()))
        return;
    // The block is rebuilt if it still exists and the screen stays, as after a suspend. A screen
    // on its way out leaves it at the notice.
    if (const auto block = reopened_.lock(); block && !isLeaving())
        showChangeUndone(*block);
}

void ContentEntry::onLeave(bool keepSoundAlive) {
    if (!keepSoundAlive)
        game_.audio.stopSound(entry_.sound);
    // The flag is set when moving to the next entry has brought up an interstitial. On any other
    // way out, a pending one is dropped.
    if (!dontIgnorePendingInterstitial_)
        game_.ads.ignorePendingInterstitial();
    game_.tv.sendInformation({.eventType = "sound"});
}

void ContentEntry::notifyTutorial() const {
    if (game_.tutorial.awaits(tutorialFlags::CompletedCharacterTutorial))
        tellTutorial(game_.notifications, tutorialEvents::CreatedCharacter);
    // Compares the saved entry's id with the configured number: with 5 configured, saved entry 5
    // and those with higher ids start the tutorial while it is still awaited.
    if (game_.tutorial.awaits(tutorialFlags::CompletedGardenTutorial) &&
        game_.tags.getTable("tutorialConfig").number("entriesToStartGardenTutorial") <= savedEntryId_)
        tellTutorial(game_.notifications, tutorialEvents::StartGardenTutorial);
}

// True between the start and the completion of the garden tutorial. In that time both the next
// entry button and the back button lead to the garden.
bool ContentEntry::isGardenTutorialDue() const {
    return game_.tutorial.getTutorialFlag(tutorialFlags::StartedGardenTutorial) &&
           game_.tutorial.awaits(tutorialFlags::CompletedGardenTutorial);
}

void ContentEntry::startReading() {
    const int readCount = game_.settings.read(kReadCount, 0) + 1;
    // Only the first reading changes anything, so the later ones need not wait for the disk.
    game_.settings.write(kReadCount, readCount, readCount == 1 ? zm::Save::Now : zm::Save::Later);
    // Held in a callback because the first reading opens the tutorial, and the theme then waits
    // until that closes.
    const auto playTheme = whileShown([this] { game_.audio.playSound(entry_.sound); });
    if (readCount == 1)
        contentStack().pushContentAndStart(zm::Route::to<ContentTutorial>({.onClose = playTheme}));
    else
        playTheme();
}

// Runs on every frame. The title moves by the full slide, the picture's group and the column by
// half of it: a slide of -100 lifts the title by 100 and the other two by 50. Without a picture,
// just the triggers are looked at.
void ContentEntry::followScroll() {
    const double offset = column_->offset();
    if (picture_) {
        const double slide = styles::titleSlide(offset);
        titleBase_->setY(game_.screen.screenTop + slide);
        picture_->parent()->setY(slide / 2);
        column_->setY(slide / 2);
    }
    // A banner must not appear over the next screen.
    if (!isLeaving())
        triggers_.fireReached(offset);
}

// Carries out one direction that the scroll has reached. A false result comes from a banner that
// can't be announced yet; the other directions are done at once and return true.
bool ContentEntry::perform(const markup::TriggerAction& action) {
    return std::visit(
        [this](const auto& direction) {
            // Chosen at compile time: what the banners can announce goes to them. Any other kind
            // of direction must be accepted by both the picture's show and a tvMessageFor
            // overload, or this won't compile.
            if constexpr (requires { banners_.announce(direction); })
                return banners_.announce(direction);
            else if (picture_)
                picture_->show(direction);
            else
                game_.tv.sendInformation(tvMessageFor(game_.characters, direction));
            return true;
        },
        action);
}

void ContentEntry::showSavedPath() {
    // Touches stay locked until the first step's text is shown.
    game_.touchLocker.lockGlobalTouch(*this);
    std::function<void()> onShowText = [this] { zm::ZMTouchLocker::unlockTouch(*this); };
    // The exchange hands the unlocking callback to the first step and leaves an empty one for the
    // rest, so the lock is released once.
    for (const GameDB::Step& step : game_.gameDB.getSavedPath(savedEntryId_))
        showStep(step, std::exchange(onShowText, {}));
}

// Adds one step of the saved path below what is there already. Used for the whole path on start,
// for the newest step after a decision, and for the steps restored when a change is undone.
void ContentEntry::showStep(const GameDB::Step& step, std::function<void()> onShowText) {
    const double entryMargin = isAppleTVConnected_ ? 0 : styles::kEntryMarginTop;
    EntryBlock& block =
        column_->addText({.block = step.block,
                          .label = storyText(step.block, StoryText::Text),
                          .marginTop = step.block == entry_.block() ? entryMargin : styles::kMarginTop},
                         std::move(onShowText));
    // Trigger positions are counted from the top of their block, so the block's own y goes with
    // them.
    triggers_.add(block.triggers(), block.y());

    if (step.options.empty())
        addWayOn(block);
    else
        offerOptions(block, step.options);
    // A decision already made shows its option highlighted. It can be changed once the season is
    // complete; until then the confirm button goes.
    if (step.chosen) {
        block.options().highlight(step.chosen->order);
        if (game_.gameDB.getSeasonComplete(savedSeasonId_))
            block.showConfirmButton(Offer::ChangeDestiny);
        else
            block.removeConfirmButton();
    }
    column_->fitContent();
}

// Gives the block a fresh list of options, titles filled in with the current flags and costs as
// they stand now. Since the rows are replaced, a highlight or selection has to be set again
// afterwards.
void ContentEntry::offerOptions(EntryBlock& block, const std::vector<Option>& options) {
    std::vector<OptionList::Row> rows;
    rows.reserve(options.size());
    for (const Option& option : options)
        rows.push_back({.option = option,
                        .title = markup::interpolateFlags(storyText(option.block(), StoryText::Title),
                                                          game_.gameDB.flags(), game_.engine.diagnostics()),
                        .cost = game_.energy.costOfOption(option.id)});
    block.setOptions(std::move(rows), {.onSelect = [this] { column_->scrollToBottom(); },
                                       .onConfirm = [this, &block] { confirmButtonEvent(block); },
                                       .onChangeDestiny = [this, &block] { redecideButtonEvent(block); }});
}

// Adds the button under a block without options. If the entry's own block has none, the season
// ends here and is marked complete. Any other block carries the id of the option that led to it,
// and that option tells whether another entry follows; an option that isn't found is read as a
// default one.
void ContentEntry::addWayOn(EntryBlock& block) {
    if (block.block() == entry_.block())
        succeeded(game_, game_.gameDB.setSeasonComplete(savedSeasonId_, game_.energy.purse()));
    else if (game_.gameDB.getOption(block.block().id).value_or(Option{}).nextEntrygroup)
        return block.addNextButton(styles::kButtonNextEntry, "EntryNextEntry",
                                   [this] { nextEntryButtonEvent(); });
    block.addNextButton(styles::kButtonNextSeason, "EntryNextSeason", [this] { nextSeasonButtonEvent(); });
}

// Needs a selected option. The energy is checked before the spell, so nobody casts one for a
// decision they can't pay for. Having exactly the cost is enough: 3 credits cover a cost of 3.
void ContentEntry::confirmButtonEvent(EntryBlock& block) {
    const OptionList::Row& selected = *block.options().selected();
    game_.audio.playSound(sounds::OptionConfirm);
    if (game_.energy.getCurrentCredits() < selected.cost)
        game_.popupStack.pushContentAndStart(zm::Route::to<ContentPopupEnergy>());
    else if (selected.option.spell)
        askForSpell(block, *selected.option.spell);
    else
        confirmOption(block);
}

void ContentEntry::askForSpell(EntryBlock& block, const std::string& spell) {
    // Success goes on to the same confirmOption as a decision without a spell. Whatever is changed
    // below for the spell's sake, beforeClose has to put back: the two limits on the people and
    // the faded column.
    ContentSpell::Config config{
        .spell = spell,
        .callbacks = {.success = whileShown([this, &block] { confirmOption(block); }),
                      .beforeClose = whileShown([this] {
                          if (picture_) {
                              picture_->hidePeopleAbove(std::nullopt);
                              picture_->fitHeroineBelow(std::nullopt);
                          }
                          column_->fadeTo(1);
                      })},
        .isAppleTVConnected = isAppleTVConnected_,
    };
    if (picture_) {
        // Lent to the spell, the people come out in front of the header, where a hat would hide its buttons:
        // she steps back so that her hats stay whole below it, and what else rises there is cut off.
        picture_->hidePeopleAbove(header_->contentBounds().yMax);
        picture_->fitHeroineBelow(header_->contentBounds().yMax);
        if (const auto heroine = picture_->mainCharacter()) {
            heroine->setAnimationByName("idle_spell", true);
            // A weak reference, so the popup's config doesn't keep the heroine alive.
            config.character = weakNode(*heroine);
        }
        config.borrowedObjects = picture_->foreground();
        config.backButtonY = picture_->bottomEdge();
        // Halfway between the picture's bottom edge and the foot of the screen: with these at 600
        // and 1000, the spell is placed at 800.
        config.y = (picture_->bottomEdge() + game_.screen.screenBottom) / 2;
    }
    column_->fadeTo(0);
    game_.popupStack.pushContentAndStart(zm::Route::to<ContentSpell>(std::move(config)));
}

// Saves the selected option, then plays the payment: the butterfly flies to the cost, the options
// celebrate, and showOutcome adds the next step. As the save comes first, leaving midway loses
// nothing of the decision.
void ContentEntry::confirmOption(EntryBlock& block) {
    const OptionList::Row& chosen = *block.options().selected();
    // Both are read before decide, so that they describe the save as it was when the player
    // confirmed.
    const bool wasComplete = game_.gameDB.getSeasonComplete(savedSeasonId_);
    const bool changing = game_.gameDB.isChanging();
    if (!succeeded(game_, game_.gameDB.decide({savedEntryId_, chosen.option.id, chosen.cost},
                                              game_.energy.purse()))) {
        // A failed save also undoes a change of destiny that was waiting, so the page must go back
        // to the path before it. Without such a change, the page still matches the save.
        if (changing)
            showChangeUndone(block);
        return;
    }
    block.options().highlight(chosen.option.order);
    reportDecision(game_, grants_, block.block(), chosen.option);

    // From here until showOutcome's scroll ends, neither a touch nor the back key may interrupt.
    game_.touchLocker.lockGlobalTouch(*this);
    game_.backKey.lock(kDecisionLock);
    const auto onPaid = [this, &block, wasComplete] {
        block.options().celebrate();
        // The button ends up as showStep would build it: gone in a season still being played,
        // offering a change of destiny in a completed one.
        if (!wasComplete)
            return block.shrinkConfirmButton([this] { showOutcome(); });
        block.showConfirmButton(Offer::ChangeDestiny);
        showOutcome();
    };
    const Vec2 counter = header_->localToContent(header_->energyPosition() + styles::kButterflyPerch);
    // The target is given as a function, so the position is worked out when the butterfly asks for
    // it.
    gameObject_insert(add<EnergyButterfly>(game_, game_.style, game_.audio, counter))
        ->fly([&block] { return block.options().costPosition(); }, onPaid);
}

void ContentEntry::showOutcome() {
    const std::vector<GameDB::Step> path = game_.gameDB.getSavedPath(savedEntryId_);
    // What was decided can't be read back, as while another program holds the save: the day is shown again
    // from the list, once it can be read.
    if (path.empty())
        return leaveFor(game_.routes.home());
    // The earlier steps are on the page already, so the last one is all that has to be added.
    showStep(path.back());
    // A block that is shorter than the view stops with its end at the foot of the screen.
    column_->scrollTo(
        {.y = -column_->last().y(), .time = 1000ms, .delay = kScrollDelay, .onComplete = [this] {
             // Both locks from confirmOption are released here, once the new block has been
             // scrolled to.
             zm::ZMTouchLocker::unlockTouch(*this);
             game_.backKey.unlock(kDecisionLock);
         }});
}

void ContentEntry::redecideButtonEvent(EntryBlock& block) {
    game_.audio.playSound(sounds::Button);
    game_.popupStack.pushContentAndStart(
        zm::Route::to<ContentPopupDestiny>({.confirmCallback = whileShown([this, reopened = weakNode(block)] {
                                                if (const auto still = reopened.lock())
                                                    confirmDestinyChange(*still);
                                            })}));
}

void ContentEntry::confirmDestinyChange(EntryBlock& block) {
    // A copy, because offerOptions below replaces the row that it comes from.
    const Option before = block.options().selected()->option;
    const bool changing = game_.gameDB.isChanging();
    // With a change already waiting, the stored path is kept: undoing goes back to before the
    // first change, not to a state in between.
    if (!changing)
        unchanged_ = game_.gameDB.getSavedPath(savedEntryId_);
    if (!succeeded(game_, game_.gameDB.changeDestiny(savedEntryId_, block.block()))) {
        if (changing)
            showChangeUndone(block);
        return;
    }
    reportChangeOfDestiny(game_, block.block(), before);
    // Every later change is of a block above it or of itself, as those below are gone.
    reopened_ = weakNode(block);

    // Clears away what followed the decision: blocks, triggers and waiting banners. For a block at
    // 300 with a height of 200, triggers from 500 on go. The picture is then reset and the
    // remaining triggers replayed, so that it shows the scene as of this block.
    column_->removeAfter(block);
    triggers_.removeFrom(block.y() + block.blockHeight());
    banners_.dropWaiting();
    if (picture_)
        picture_->reset();
    triggers_.replay();

    // With the later flags taken back, the block may offer other options than it did.
    offerOptions(block, game_.gameDB.getOptions(block.block()));
    // The earlier option is selected again if it is still on offer. If not, nothing is selected,
    // and the confirm button must wait, since confirming needs a selection.
    block.options().select(before.order);
    if (block.options().selected())
        block.showConfirmButton(Offer::Confirm);
    column_->fitContent();
    column_->scrollToBottom();
}

// Reached when a commit, a decision or a further change has failed. It first cuts the page back to
// the block as confirmDestinyChange does, then adds the old steps again from the stored path.
void ContentEntry::showChangeUndone(EntryBlock& block) {
    column_->removeAfter(block);
    triggers_.removeFrom(block.y() + block.blockHeight());
    banners_.dropWaiting();
    if (picture_)
        picture_->reset();
    triggers_.replay();

    // The path as the change found it, which is what the save holds again, and what can be shown even while
    // the save can't be read, as on a full disk.
    const std::vector<GameDB::Step> path = std::exchange(unchanged_, {});
    // Without a stored decision for this block there is nothing to restore below it.
    auto step = std::ranges::find(path, block.block(), &GameDB::Step::block);
    if (step == path.end() || !step->chosen)
        return;
    offerOptions(block, step->options);
    block.options().highlight(step->chosen->order);
    // No look at the season is needed: a change of destiny is offered in completed seasons alone,
    // so one that was undone came from such a season.
    block.showConfirmButton(Offer::ChangeDestiny);
    // The block's own step was restored in place above, so the loop starts with the one after it.
    for (++step; step != path.end(); ++step)
        showStep(*step);
    // Needed for a block that was the last step, where the loop adds nothing.
    column_->fitContent();
}

void ContentEntry::nextEntryButtonEvent() {
    game_.audio.playSound(sounds::NextEntry);
    if (isGardenTutorialDue())
        return leaveFor(zm::Route::to<ContentGarden>());

    const int nextId = savedEntryOf(game_.gameDB, savedEntryId_).nextSavedEntryId.value();
    // Set before leaving, because onLeave reads the flag to decide whether a pending interstitial
    // is dropped.
    dontIgnorePendingInterstitial_ = showInterstitialIfDue(game_, "EntryTransition");
    leaveFor(zm::Route::to<ContentEntry>({.savedEntryId = nextId}));
    if (isAppleTVConnected_)
        game_.tv.sendInformation({.eventType = "PushContentAndStart",
                                  .path = std::string(paths::kTvEntry),
                                  .background = entryOf(game_.gameDB, nextId).background});
}

void ContentEntry::nextSeasonButtonEvent() {
    game_.audio.playSound(sounds::Button);
    // Whichever popup is chosen, closing it takes the same way out as the back button, unless the
    // screen has gone by then.
    const auto callback = whileShown([this] { backButtonEvent(); });
    const zm::TagsTable cross = game_.tags.getTable("crossConfig");
    game_.popupStack.pushContentAndStart(
        cross.boolean("active") && ContentPopupCross::promotes(cross.text("game"))
            ? zm::Route::to<ContentPopupCross>({cross.text("game"), std::string(kScreenName), callback})
            : zm::Route::to<ContentPopupFinishedSeason>({callback}));
}

void ContentEntry::backButtonEvent() {
    // Captures the game services and not the screen, as it is handed to the selection screen and
    // may run after this one has gone.
    const auto offerNotifications = [&game = game_] {
        offerLocalNotifications(game.energy, game.popupStack);
    };
    const zm::Route next = isGardenTutorialDue()
                               ? zm::Route::to<ContentGarden>()
                               : zm::Route::to<ContentEntrySelection>({savedSeasonId_, offerNotifications});
    // The same holds here: the services and the stack are captured by reference and the route by
    // value, so nothing depends on this screen while it finishes.
    finish([&game = game_, &stack = contentStack(), next] {
        game.tv.sendInformation({.eventType = "PushContentAndStart", .path = std::string(paths::kTvHome)});
        game.audio.playSound(sounds::MenuTheme);
        stack.pushContentAndStart(next);
    });
}

std::string ContentEntry::storyText(Block block, StoryText type) const {
    return texts_.tdb(entry_.seasonId, block, type);
}

std::function<void()> ContentEntry::whileShown(std::function<void()> action) {
    // Locking the weak reference keeps the screen alive while the action runs, so an action may
    // use the screen's members. If the screen has gone or is leaving, the call does nothing.
    return [self = weakNode(*this), action = std::move(action)] {
        if (const auto screen = self.lock(); screen && !screen->isLeaving())
            action();
    };
}

} // namespace mw::game
