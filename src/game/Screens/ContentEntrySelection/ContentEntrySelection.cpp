/*
 * Lays out a season's reached entries in a scrolling list under a header, and leaves for the entry
 * that is tapped. The constructor builds the header first, since the list begins below its bar,
 * and then the footer if ads are shown. The ids collected for the list are used again at the
 * start, when the route may name an entry to open straight away. Taps and that shortcut leave
 * through the same method.
 */
#include "game/Screens/ContentEntrySelection/ContentEntrySelection.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Mask.h"
#include "game/Configs/GameDB.h"
#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/ContentEntry/ContentEntry.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionCell.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionStylesheet.h"
#include "game/Screens/ContentEntrySelection/RemoveAdsFooter.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMConfig/ZMInteractionConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/controls/scroll/LineMosaicScroll.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::game {

namespace styles = ContentEntrySelectionStylesheet;

namespace {

/// One unit wide and `height` tall: clear, but for its last `fade` units, which dim to nothing.
std::shared_ptr<const Mask> fadingAtTheBottom(double height, double fade) {
    Bitmap bitmap = Bitmap::blank({1, static_cast<int>(std::ceil(height))});
    for (int row = 0; row < bitmap.size.height; ++row) {
        // Measured from the middle of each row to the bottom edge. With 100 rows and a fade of 20,
        // row 79 is clamped to 1, row 80 gives 0.975 and row 99 gives 0.025.
        const double shown = std::clamp((bitmap.size.height - row - 0.5) / fade, 0.0, 1.0);
        // An S-shaped curve that is flat at both ends, so the fade begins and ends without a
        // visible edge. Half way, 255 * 0.25 * 2 is 127.5, which rounds to 128.
        const auto grey = static_cast<std::uint8_t>(std::lround(255 * shown * shown * (3 - 2 * shown)));
        // Each row is a single pixel of four bytes, so row 2 takes bytes 8 to 11. The first three
        // carry the grey and the fourth stays opaque.
        std::ranges::fill(std::span(bitmap.bytes).subspan(std::size_t{4} * row, 3), grey);
        bitmap.bytes[std::size_t{4} * row + 3] = 255;
    }
    // The callback holds its own copy of the bitmap, so the texture can ask for it after this
    // function has returned.
    return std::make_shared<const Mask>(
        std::make_shared<Texture>(bitmap.size, 1.0, [bitmap] { return bitmap; }));
}

} // namespace

ContentEntrySelection::ContentEntrySelection(const GameServices& game, zm::ZMContentStack& stack,
                                             zm::Route route)
    : Screen(game, stack, std::move(route)) {
    // The header leaves the back key alone because onStart registers a listener that passes the
    // key on to it.
    header_ =
        gameObject_insert(add<ScreenHeader>(game, game.energy, game.popupStack, game.routes,
                                            ScreenHeader::Config{
                                                .sheet = styles::kSheet,
                                                .onBack = [this] { leaveFor(zm::Route::to<ContentHome>()); },
                                                .onSettings = [this] { openSettings(); },
                                                .backFrame = "bt_home",
                                                .handlesBackKey = false,
                                            }));
    // The cells that have scrolled under it are out of reach.
    header_->insertAt(0, zm::ZMTouchLocker::newLocalLocker(*header_));

    // Read once, so the footer and the margin kept for it always agree.
    const bool showsAds = !game.ads.hasNoAdsCredits();
    if (showsAds)
        gameObject_insert(add<RemoveAdsFooter>(game));
    addList(game.screen.screenTop + header_->barHeight() + styles::kGapBelowHeader,
            game.screen.screenBottom - (showsAds ? styles::kBottomMarginWithFooter : styles::kBottomMargin));
}

void ContentEntrySelection::addList(double top, double bottom) {
    const zm::ZMScreenDimensions& screen = game_.screen;
    // The cells fade out at the list's bottom edge and show no further, so that none of their text runs under
    // the footer or the cat on its button; above, they pass under the header.
    const double height = bottom - screen.screenTop;
    const auto window = add<Container>(Size{screen.screenWidth, height});
    // A container is placed by its centre: from a screen top of 0 to a bottom of 900, its y is
    // 450.
    window->setPosition(screen.centerX, (screen.screenTop + bottom) / 2);
    window->setMask(fadingAtTheBottom(height, styles::kListFade));
    // Stretches the mask, one unit wide, over the whole width.
    window->maskPlacement().scale = {screen.screenWidth, 1};
    // Header and footer were added earlier and would otherwise lie beneath the list.
    window->toBack();
    const auto list = gameObject_insert(window->add<zm::ScrollPages<zm::LineMosaicScroll>>(
        game_, game_.audio,
        zm::LineMosaic::Config{.maxLimitedSize = screen.screenWidth,
                               .minScrollableSize = -styles::kBuildReach,
                               .maxScrollableSize = screen.screenHeight + styles::kBuildReach},
        zm::LineMosaicScroll::Config{.scrollSize = bottom - top}));
    // Turns a stage position into one inside the window. With the window at (500, 450), a list
    // that starts at (0, 120) is placed at (-500, -330).
    list->setPosition(Vec2{screen.screenLeft, top} - window->position());

    Node& touchArea = list->controller().touchArea();
    reached_ = game_.gameDB.getSavedEntryIds(route().config<Config>().savedSeasonId);
    // Runs backwards so that the newest comes first, and counts from 1 because an unsigned index
    // can't pass below 0. Parity thus goes by the place from the oldest entry, and an entry keeps
    // its ornament when newer ones join.
    for (std::size_t position = reached_.size(); position > 0; --position) {
        const auto build = [this, &touchArea, id = reached_[position - 1], parity = position % 2 == 1] {
            // The save is read when the cell is built, not when the list is filled. An id without
            // a save gives an empty one.
            const SavedEntry saved = game_.gameDB.getSavedEntry(id).value_or(SavedEntry{});
            return std::make_shared<ContentEntrySelectionCell>(
                game_, game_.gameDB,
                ContentEntrySelectionCell::Params{saved, parity, touchArea,
                                                  [this, saved] { openEntry(saved); }});
        };
        list->model().insertBuilder({.scrollSize = {screen.screenWidth, styles::kRowHeight}, .build = build});
    }
}

void ContentEntrySelection::onStart() {
    // The list is on its way out, so nothing of its own start belongs in front of the entry.
    if (const std::optional<int> opened = route().config<Config>().openedSavedEntryId;
        opened && std::ranges::find(reached_, *opened) != reached_.end()) {
        // An entry that isn't in this season's list, or whose save can't be found, falls through
        // to the ordinary start.
        if (const std::optional<SavedEntry> saved = game_.gameDB.getSavedEntry(*opened)) {
            openEntry(*saved);
            return;
        }
    }
    // Before a prompt or the slides, whose own handlers have to come in front of this one.
    whileAlive(game_.backKey.insertBackKeyListener([this] { header_->backButtonEvent(); }));
    game_.analytics.setScreenName("Entry Selection Screen");
    game_.audio.playSound(sounds::MenuOpen);

    if (!game_.energy.shouldOfferLocalNotifications())
        game_.interactions.perform(kFeedbackInteraction, {.contentStack = &contentStack()});
    // A missing count reads as 0, so a new player gets the slides.
    if (game_.settings.read(kReadCount, 0) == 0)
        contentStack().pushContentAndStart(zm::Route::to<ContentTutorial>());
    // Comes last, and is not called when the start went straight to an entry.
    if (const auto& callback = route().config<Config>().onStartCallback)
        callback();
}

void ContentEntrySelection::openEntry(const SavedEntry& saved) {
    game_.audio.stopSound(sounds::MenuTheme);
    leaveFor(zm::Route::to<ContentEntry>({saved.id}));
    // The television gets the entry's background along with the event, or that of an empty entry
    // if the id is unknown.
    game_.tv.sendInformation(
        {.eventType = "PushContentAndStart",
         .path = std::string(paths::kTvEntry),
         .background = game_.gameDB.getEntry(saved.entryId).value_or(Entry{}).background});
}

} // namespace mw::game
