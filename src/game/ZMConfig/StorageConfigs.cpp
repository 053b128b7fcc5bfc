/*
 * Assembles the config of the storage layer: default settings, the shape that stored settings must
 * have, starting credits, tags, locales and version. The defaults are made first because the shape
 * takes its text size limits from them. Starting credits are handed over as a function, not a
 * value, since they need a tags manager that this code doesn't have.
 */
#include "game/ZMConfig/StorageConfigs.h"

#include "base/Json.h"
#include "game/Configs/GameDB.h"
#include "game/ZMConfig/Products.h"
#include "zmlibrary/storage/StorageLayer.h"

namespace mw::game {
namespace {

// These are values and limits at once: the text size starts at 15, between its own minimum of 14
// and maximum of 20. Keep it between them when changing any of the three.
Json settingDefaults() {
    return {
        {"ReadCount", 0},      {"DecisionCount", 0},     {"finishedEnergyCount", 0},
        {"EntryTextSize", 15}, {"EntryTextMinSize", 14}, {"EntryTextMaxSize", 20},
    };
}

/// What the game writes in its settings, where a value of any other kind or range would mislead it.
zm::StoredShape settingShape(const Json& defaults) {
    using Shape = zm::StoredShape;
    // Built once and reused below, so that settings of the same kind share one rule.
    const Shape count = Shape::count();
    const Shape flag = Shape::flag();
    const Shape time = Shape::time();
    // A setting that the game starts to write needs its entry here, with the kind it is written
    // as. The text size's limits are read from the defaults, 14 to 20 at present, so changing them
    // there changes them here; a limit missing there would count as 0.
    return Shape::record({
        {"ReadCount", count},
        {"DecisionCount", count},
        {"finishedEnergyCount", count},
        {"ZMVersionNumber", count},
        {"TriedAndFailed*", count},
        // Where the slider can put it.
        {"EntryTextSize", Shape::whole(intAt(defaults, "EntryTextMinSize").value_or(0),
                                       intAt(defaults, "EntryTextMaxSize").value_or(0))},
        {"kLastSavedTime", time},
        {"kLastClosedAppTime", time},
        {"VideoOfferManagerKey", Shape::record({{"lastUpdateTime", time}})},
        {"ZMCurrentLuaSampleRate", Shape::record({{"rate", Shape::number()}, {"collecting", flag}})},
        {"ZMCurrentNativeSampleRate", Shape::number()},
        {"kZMRatingStatus",
         Shape::record({{"kEventUses", count}, {"kApplicationRated", flag}, {"kRatingCanceled", flag}})},
        // A riddle's lock is the number of its riddle, or none.
        {"kContentMagicBookDataSaveKey",
         Shape::record({}, Shape::record({{"lockedByText", flag}, {"lockedByTrivia", flag | count}}))},
        {"kFlowerVase*Save",
         Shape::record(
             {{"flowerName", Shape::text()}, {"currentState", Shape::text()}, {"CareLock*", flag}})},
        {"kHasDecided*", flag},
        {"OfferedLocalNotifications", flag},
        {"kZMBgmEnabled", flag},
        {"kZMSfxEnabled", flag},
        {"kZMLocalNotificationsEnabled", flag},
        {"kZMVibrateEnabled", flag},
        {"kChildMode", flag},
        {"kZMFBDidLogin", flag},
        {"kLogEventSettingsKey", flag},
        {"kLoggedVersion", Shape::text()},
    });
}

// The energy comes from "initialEnergy" in the "energyConfig" table, so it can be tuned in the
// tags without a change here. The other two are fixed: no ad removal, and three video offers.
// Avatar set credits aren't listed.
zm::ZMCreditsConfig startingCredits(zm::ZMTagsManager& tags) {
    return {
        {std::string(kCreditNoAds), 0},
        {std::string(kCreditEnergy), tags.getTable("energyConfig").integer("initialEnergy")},
        {std::string(kCreditVideoOffer), 3},
    };
}

} // namespace

zm::StorageConfig storageConfig() {
    // One object serves both fields below, so the defaults and the limits drawn from them can't
    // drift apart. The settings field gets its own shared, constant copy, which outlives this
    // call.
    const Json defaults = settingDefaults();
    return {
        .settings = std::make_shared<const Json>(defaults),
        .settingsShape = settingShape(defaults),
        .credits = startingCredits,
        .tags = {.fileList = {"DefaultTagsData/Constants.json"}},
        .i18n = {.localesFolder = "Localization/",
                 .localesPath = "Localization.",
                 .supportedLocales = {"en", "pt"}},
        .version = {.version = 1},
        .progressBeside = GameDB::holdsProgress,
    };
}

} // namespace mw::game
