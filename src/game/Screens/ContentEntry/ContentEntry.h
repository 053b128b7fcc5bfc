#pragma once

#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Screens/Common/Screen.h"
#include "game/Screens/ContentEntry/EntryTriggers.h"
#include "game/Screens/ContentEntry/UnlockBanners.h"

namespace mw::game {

class EntryBlock;
class EntryColumn;
class EntryPicture;
class ScreenHeader;

/// The setting that counts how often an entry has been opened.
inline constexpr std::string_view kReadCount = "ReadCount";

/// One page of the diary: the picture, and under it the saved path down to the open decision.
///
/// The save always changes first and as a whole; the screen then shows what has been saved. So whatever
/// interrupts an animation, the page can be built again as it would have been left.
class ContentEntry final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kEntry;
    using Config = EntryConfig;
    static constexpr bool kNeedsConfig = true;

    /// A saved entry that does not exist is an error.
    ContentEntry(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] EntryColumn& column() const { return *column_; }
    /// Null while a television shows the scene.
    [[nodiscard]] EntryPicture* picture() const { return picture_.get(); }

private:
    void onStart() override;
    void onStop() override;
    void onLeave(bool keepSoundAlive) override;

    void addColumnAndPicture();
    void addTitle();
    void addHeader();
    void notifyTutorial() const;
    void startReading();
    void followScroll();
    /// False when it can't be done yet.
    bool perform(const markup::TriggerAction& action);

    void showSavedPath();
    void showStep(const GameDB::Step& step, std::function<void()> onShowText = {});
    void offerOptions(EntryBlock& block, const std::vector<Option>& options);
    void addWayOn(EntryBlock& block);

    void confirmButtonEvent(EntryBlock& block);
    void askForSpell(EntryBlock& block, const std::string& spell);
    void confirmOption(EntryBlock& block);
    void showOutcome();
    void redecideButtonEvent(EntryBlock& block);
    void confirmDestinyChange(EntryBlock& block);
    /// Shows the block's decision again, with all that followed it, once the change of destiny that waited
    /// there has been undone.
    void showChangeUndone(EntryBlock& block);
    /// Commits a change of destiny left undecided, as the player leaves the day or the game is suspended or
    /// ends, since a phone may end it while it is suspended. One that can't be committed is undone, and the
    /// player told.
    void keepChange();

    void nextEntryButtonEvent();
    void nextSeasonButtonEvent();
    void backButtonEvent();

    [[nodiscard]] std::string storyText(Block block, StoryText type) const;
    [[nodiscard]] bool isGardenTutorialDue() const;
    /// For a popup's callback, which may come when the screen has gone or is on its way out.
    [[nodiscard]] std::function<void()> whileShown(std::function<void()> action);

    const int savedEntryId_;
    const int savedSeasonId_;
    const Entry entry_;
    const I18nDB texts_;
    const bool isAppleTVConnected_;

    std::shared_ptr<EntryColumn> column_;
    std::shared_ptr<EntryPicture> picture_;
    std::shared_ptr<Group> titleBase_;
    std::shared_ptr<ScreenHeader> header_;
    EntryTriggers triggers_;
    StoryGrants grants_;
    UnlockBanners banners_;
    /// The saved path before the change of destiny that waits, if any, and the highest block that it
    /// reopened.
    std::vector<GameDB::Step> unchanged_;
    std::weak_ptr<EntryBlock> reopened_;
    bool dontIgnorePendingInterstitial_ = false;
};

} // namespace mw::game
