#include "game/ZMConfig/StorageConfigs.h"

#include "base/Json.h"
#include "game/ZMConfig/Products.h"
#include "zmlibrary/storage/StorageLayer.h"

namespace mw::game {
namespace {

Json settingDefaults() {
    return {
        {"ReadCount", 0},      {"DecisionCount", 0},     {"finishedEnergyCount", 0},
        {"EntryTextSize", 15}, {"EntryTextMinSize", 14}, {"EntryTextMaxSize", 20},
    };
}

zm::ZMCreditsConfig startingCredits(zm::ZMTagsManager& tags) {
    return {
        {std::string(kCreditNoAds), 0},
        {std::string(kCreditEnergy), tags.getTable("energyConfig").integer("initialEnergy")},
        {std::string(kCreditVideoOffer), 3},
    };
}

} // namespace

zm::StorageConfig storageConfig() {
    return {
        .settings = std::make_shared<const Json>(settingDefaults()),
        .credits = startingCredits,
        .tags = {.fileList = {"DefaultTagsData/Constants.json"}},
        .i18n = {.localesFolder = "Localization/",
                 .localesPath = "Localization.",
                 .supportedLocales = {"en", "pt"}},
        .version = {.version = 1},
    };
}

} // namespace mw::game
