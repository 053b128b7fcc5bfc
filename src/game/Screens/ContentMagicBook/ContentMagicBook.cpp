/*
 * Lays out the book's screen and swaps the section shown in it. The constructor turns the route's
 * chapter key into a section and a chapter and opens them with loadSection, which the tabs call as
 * well. Page selections arrive through pageSelections_, and the handler connected in onStart
 * writes them into the route's own config, so a screen built again from that route opens at the
 * same page. The tabs, the title and the section's height must exist before the first section is
 * loaded.
 */
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"

#include "game/Managers/MagicBook/MagicBookManager.h"
#include "game/Screens/Common/Interstitials.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/ContentMagicBook/ContentMagicBookStylesheet.h"
#include "game/Screens/ContentMagicBook/Section.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentMagicBookStylesheet;

// Shared by onStart and onLeave, which have to name the same timer.
constexpr std::string_view kMusicTimer = "MusicTimer";
constexpr Milliseconds kMusicDelay = 1s;

} // namespace

// The parameter has been moved from by the time config_ is set, so this-> reaches past it to the
// route the base class now holds. config_ is a reference into that route, and writing to it
// changes the route.
ContentMagicBook::ContentMagicBook(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, std::move(route)), config_(this->route().config<Config>()) {
    addBackground();
    // Added before the tab bar and the header, so that sections loaded much later are still drawn
    // beneath both.
    pageArea_ = add<Group>();
    addTabBar();
    addHeader();

    const auto place =
        game.magicBook.getSectionAndChapterIndexesByChapterKey(config_.chapterKey.value_or(""));
    // The lookup gives a place even for a missing or unknown key, so the key found there is
    // compared with the one asked for. An absent key matches nothing.
    const bool isKnown =
        game.magicBook.sections()[place.section].chapters[place.chapter].key == config_.chapterKey;
    // A page number only means something in its own chapter. Page 4 of a known chapter opens page
    // 4, but with an unknown key the same request opens page 1 of the fallback chapter.
    loadSection(place.section, place.chapter, isKnown ? config_.pageIndex.value_or(1) : 1);
}

void ContentMagicBook::onStart() {
    game_.analytics.setScreenName("Magic Book");
    startTimer(kMusicTimer, kMusicDelay, [this] {
        // It has played on if the player comes back from the settings.
        if (!game_.audio.isPlaying(sounds::MagicBookTheme))
            game_.audio.playSound(sounds::MagicBookTheme);
    });
    // The signal belongs to the screen and is lent to each section in turn, so this one connection
    // goes on working when a tab replaces the section.
    whileAlive(pageSelections_.connect([this](const BookPage& page) {
        config_.chapterKey = page.chapterKey;
        config_.pageIndex = page.pageIndex;
    }));
}

void ContentMagicBook::onLeave(bool keepSoundAlive) {
    // Without this, a player who leaves within the first second could still set off the book's
    // music afterwards.
    stopTimer(kMusicTimer);
    if (!keepSoundAlive)
        game_.audio.stopSound(sounds::MagicBookTheme);
}

void ContentMagicBook::addBackground() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    // One tile is as wide as the screen, so the picture repeats downwards only.
    insert(game_.style.newTiledTexturedImage({.image = styles::image::Backdrop,
                                              .width = screen.screenWidth,
                                              .height = screen.screenHeight,
                                              .tileWidth = screen.screenWidth,
                                              .tileHeight = styles::kBackgroundTileHeight}))
        ->setPosition(screen.center());
}

void ContentMagicBook::addTabBar() {
    const zm::ZMScreenDimensions& screen = game_.screen;
    const auto bar = add<Group>();
    // Half the bar's height above the bottom edge, because the position is that of its middle.
    bar->setPosition(screen.centerX, screen.screenBottom - styles::kTabBarHeight / 2);
    bar->insert(game_.style.newTiledTexturedImage({.image = styles::image::TabBar,
                                                   .width = screen.screenWidth,
                                                   .height = styles::kTabBarHeight,
                                                   .tileWidth = styles::kTabBarTile.width,
                                                   .tileHeight = styles::kTabBarTile.height}))
        ->setPosition(0, 0);

    // A tab's index is its section's index; tab() and updateButtons rely on that.
    for (std::size_t index = 0; index < game_.magicBook.sections().size(); ++index)
        tabs_.push_back(gameObject_insert(bar->insert(newTab(index))));
    // Centres are worked out for the tabs alone. The bar's children also include its background,
    // which must stay in the middle.
    const std::vector<double> widths(tabs_.size(), styles::kTabSize.width);
    const std::vector<double> centers = zm::distributedCenters(widths, {.segmentSize = screen.screenWidth});
    for (std::size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->setX(centers[index]);
}

std::shared_ptr<ContentMagicBook::Tab> ContentMagicBook::newTab(std::size_t sectionIndex) {
    const auto look = [&](const char* suffix, zm::ButtonActions action) -> Tab::Builder {
        // The picture lives in the stylesheet's static table, so the callback can hold a reference
        // to it after this function returns. A button name of "ButtonSpells" becomes
        // "ButtonSpellsOn" or "ButtonSpellsOff", and a name without an entry throws.
        const auto& image = styles::imageStyle(game_.magicBook.sections()[sectionIndex].button + suffix);
        const zm::ButtonBaseSkeleton::Config base{
            .size = styles::kTabSize,
            .skeleton = zm::simpleButtonSkeleton([this, &image] { return game_.style.newImage(image); }),
            .action = std::move(action)};
        // The configuration is copied into the builder because base is a local.
        return [this, base](Tab&) { return std::make_shared<zm::ButtonBaseSkeleton>(game_, base); };
    };
    // Leaves the chapter and page at their defaults, so a tab opens its section at the first
    // chapter, page 1.
    const auto open = [this, sectionIndex] {
        game_.audio.playSound(sounds::Button);
        loadSection(sectionIndex);
    };
    // The "On" look has no action, so the selected tab does not load its section again.
    return std::make_shared<Tab>(
        game_, Tab::Config{.size = styles::kTabSize,
                           .stateBuilders = {{true, look("On", {})},
                                             {false, look("Off", {.onReleaseInBounds = open})}}});
}

void ContentMagicBook::addHeader() {
    const auto header =
        gameObject_insert(add<ScreenHeader>(game_, game_.energy, game_.popupStack, game_.routes,
                                            ScreenHeader::Config{
                                                .sheet = styles::kSheet,
                                                .onBack = [this] { homeButtonEvent(); },
                                                .onSettings = [this] { openSettings(); },
                                                .centerFrame = "holder_bookcategory",
                                            }));
    title_ = header->insert(game_.style.newText({.style = styles::text::Title, .y = styles::kTitleY}));

    // The middle of the space between the header and the tab bar. If that space runs from -180 to
    // 200, the section is placed at 10.
    const double top = game_.screen.screenTop + header->barHeight() + styles::kGapBelowHeader;
    sectionY_ = (top + game_.screen.screenBottom - styles::kTabBarHeight) / 2;
}

void ContentMagicBook::loadSection(std::size_t sectionIndex, std::size_t chapterIndex, int pageIndex) {
    // Empty on the first call, from the constructor. Later the old section has to leave both the
    // game objects and the display group, or it would stay on under the new one; section_ keeps it
    // alive until the assignment below.
    if (section_) {
        section_->gameObject_removeSelf();
        section_->gameObject_stop();
        section_->removeSelf();
    }
    section_ = gameObject_insert(pageArea_->add<Section>(
        BookServices{game_, game_.magicBook, game_.mainStack},
        Section::Config{sectionIndex, chapterIndex, pageIndex, sectionY_}, pageSelections_));
    title_->setText(game_.i18n.t(game_.magicBook.sections()[sectionIndex].title));
    updateButtons(sectionIndex);
}

void ContentMagicBook::updateButtons(std::size_t selected) {
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        Tab& tab = *tabs_[index];
        // A tab already in the wanted state is left alone. Going from section 0 to section 2
        // switches those two tabs and no others.
        if (tab.currentState() != (index == selected))
            tab.setState(index == selected);
        tab.zmbutton().setActive(index != selected);
    }
}

void ContentMagicBook::homeButtonEvent() {
    // Only a reader on the way home may get an interstitial. One who came from another screen has
    // a return route and goes straight back to it.
    if (!config_.returnRoute)
        showInterstitialIfDue(game_, "MagicBook");
    returnTo(config_.returnRoute);
}

} // namespace mw::game
