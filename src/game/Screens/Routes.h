/// The module path of every screen, popup and banner, and the configurations that several screens share. A
/// screen leads to another by the other's class, which names its path and its configuration:
///
///     leaveFor(zm::Route::to<ContentSettings>({route()}));
#pragma once

#include "zmlibrary/stage/Route.h"

#include <optional>

namespace mw::game {

namespace paths {
inline constexpr std::string_view kSplash = "Screens.ContentLoading.ContentLoading";
inline constexpr std::string_view kHome = "Screens.ContentHome.ContentHome";
inline constexpr std::string_view kSettings = "Screens.ContentSettings.ContentSettings";
inline constexpr std::string_view kHowToPlay = "Screens.ContentTutorial.ContentTutorial";
inline constexpr std::string_view kEntrySelection = "Screens.ContentEntrySelection.ContentEntrySelection";
inline constexpr std::string_view kEntry = "Screens.ContentEntry.ContentEntry";
inline constexpr std::string_view kSpellEditor = "Screens.ContentSpellEditor.ContentSpellEditor";
inline constexpr std::string_view kWardrobe =
    "Screens.ContentCharacterCustomization.ContentCharacterCustomization";
inline constexpr std::string_view kGarden = "Screens.ContentGarden.ContentGarden";
inline constexpr std::string_view kMagicBook = "Screens.ContentMagicBook.ContentMagicBook";

inline constexpr std::string_view kNotificationBanner =
    "Screens.ContentNotificationBanner.ContentNotificationBanner";

inline constexpr std::string_view kSpell = "Screens.ContentSpell.ContentSpell";
inline constexpr std::string_view kPopupCross = "Screens.ContentPopupCross.ContentPopupCross";
inline constexpr std::string_view kPopupDestiny = "Screens.ContentPopupDestiny.ContentPopupDestiny";
inline constexpr std::string_view kPopupEnergy = "Screens.ContentPopupEnergy.ContentPopupEnergy";
inline constexpr std::string_view kPopupFinishedSeason =
    "Screens.ContentPopupFinishedSeason.ContentPopupFinishedSeason";
inline constexpr std::string_view kPopupNotificationOffer =
    "Screens.ContentPopupNotificationOffer.ContentPopupNotificationOffer";
inline constexpr std::string_view kPopupPictureSaved =
    "Screens.ContentPopupPictureSaved.ContentPopupPictureSaved";
inline constexpr std::string_view kPopupPurchaseFeedback =
    "Screens.ContentPopupPurchaseFeedback.ContentPopupPurchaseFeedback";
inline constexpr std::string_view kPopupSetPreview = "Screens.ContentPopupSetPreview.ContentPopupSetPreview";
inline constexpr std::string_view kPopupShare = "Screens.ContentPopupShare.ContentPopupShare";
inline constexpr std::string_view kPopupTimeTravel = "Screens.ContentPopupTimeTravel.ContentPopupTimeTravel";

inline constexpr std::string_view kTvHome = "ScreensAppleTV.ContentHome.ContentHome";
inline constexpr std::string_view kTvEntry = "ScreensAppleTV.ContentEntry.ContentEntry";
inline constexpr std::string_view kTvWardrobe =
    "ScreensAppleTV.ContentCharacterCustomization.ContentCharacterCustomization";
inline constexpr std::string_view kTvTrivia = "ScreensAppleTV.ContentTrivia.ContentTrivia";
} // namespace paths

/// Of the settings, the wardrobe and the garden.
struct ReturnConfig {
    /// The home screen when absent.
    std::optional<zm::Route> returnRoute;
};

struct MagicBookConfig {
    /// The home screen when absent.
    std::optional<zm::Route> returnRoute;
    /// Where the book opens; pages count from 1. It writes the shown page back into these two.
    std::optional<std::string> chapterKey;
    std::optional<int> pageIndex;
};

struct EntrySelectionConfig {
    int savedSeasonId = 0;
    std::function<void()> onStartCallback;
    /// Opens this saved entry as soon as the list starts, as a tap on its row would, if the list holds it.
    std::optional<int> openedSavedEntryId;
};

struct EntryConfig {
    int savedEntryId = 0;
    /// The scroll offset to come back to.
    std::optional<double> currentY;
};

struct HowToPlayConfig {
    /// Runs once the player has closed the slides.
    std::function<void()> onClose;
};

struct PopupEnergyConfig {
    /// Shows the energy without the garden's uncollected rewards.
    bool ignorePendingCredits = false;
    /// Runs when the popup stops, however it was closed.
    std::function<void()> closeCallback{};
};

} // namespace mw::game
