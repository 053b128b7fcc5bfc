/*
 * Checks which saved settings the storage configuration accepts. Each case is a small settings
 * document that goes through the shape's prune(), which lists what it refuses; a case fits when
 * that list stays empty. The cases pair values that the game writes with near misses of the wrong
 * type, sign or size.
 */
#include "game/ZMConfig/StorageConfigs.h"

#include "base/Json.h"
#include "zmlibrary/storage/StorageLayer.h"

#include <gmock/gmock.h>

#include <span>

namespace mw::game {
namespace {

struct Stored {
    const char* stored;
    // False if at least one value in the document must be refused.
    bool fits;
};

void expectShapeFits(const zm::StoredShape& shape, std::span<const Stored> cases) {
    for (const auto& [stored, fits] : cases) {
        SCOPED_TRACE(stored);
        // Parsed afresh for each case, because prune() takes the value by reference and may change
        // it. The text must be valid JSON, as the result is used unchecked.
        Json value = *parseJson(stored);
        std::vector<std::string> refused;
        // A refused value inside the document does not make prune() itself fail; it only shows up
        // in the list.
        ASSERT_TRUE(shape.prune(value, refused));
        EXPECT_EQ(refused.empty(), fits);
    }
}

TEST(StorageConfigs, TheSettingsRefuseOnlyWhatTheGameNeverWrites) {
    const zm::StoredShape shape = storageConfig().settingsShape.value();
    // Counts may be written as 19.0 but not be negative, fractional or as large as 1e30. Times may
    // be negative and fractional, but not huge either way. lockedByTrivia takes a count or a
    // boolean, lockedByText only a boolean, so 0 is refused there. Keys that end in a question or
    // a number are checked too.
    const Stored cases[] = {
        {R"({"ReadCount": 20, "DecisionCount": 19.0, "finishedEnergyCount": 0})", true},
        {R"({"ReadCount": -1})", false},
        {R"({"DecisionCount": 1e30})", false},
        {R"({"TriedAndFailedWhat walks on four legs?": 2})", true},
        {R"({"TriedAndFailedWhat walks on four legs?": -2})", false},
        // The slider's ends.
        {R"({"EntryTextSize": 14})", true},
        {R"({"EntryTextSize": 20})", true},
        {R"({"EntryTextSize": 21})", false},
        {R"({"EntryTextSize": 15.5})", false},
        // A clock that was set back before 1970 is still what the game wrote.
        {R"({"kLastSavedTime": 1780319195, "kLastClosedAppTime": -5.5})", true},
        {R"({"kLastSavedTime": 1e30})", false},
        {R"({"VideoOfferManagerKey": {"lastUpdateTime": -1e30}})", false},
        {R"({"kContentMagicBookDataSaveKey": {"Aloe": {"lockedByText": false, "lockedByTrivia": 3},
              "Rose": {"lockedByText": true, "lockedByTrivia": false}}})",
         true},
        {R"({"kContentMagicBookDataSaveKey": {"Aloe": {"lockedByTrivia": 2.5}}})", false},
        {R"({"kContentMagicBookDataSaveKey": {"Aloe": {"lockedByText": 0}}})", false},
        {R"({"kHasDecidedEntry105": true, "kHasDecidedOption42": true})", true},
        {R"({"kHasDecidedOption42": 1})", false},
        {R"({"kFlowerVase1Save": {"currentState": "kStateProducing", "flowerName": "FlowerMarigold",
              "CareLockWater": true, "CareLockFondle": false}})",
         true},
        {R"({"kFlowerVase1Save": {"CareLockWater": 1}})", false},
        {R"({"kZMRatingStatus": {"kEventUses": 3.0, "kApplicationRated": false}})", true},
        {R"({"kZMRatingStatus": {"kEventUses": -3}})", false},
        {R"({"ZMCurrentLuaSampleRate": {"collecting": true, "rate": 100.0}, "ZMCurrentNativeSampleRate": 12.5})",
         true},
        {R"({"kZMSfxEnabled": "yes"})", false},
        // What the settings don't know of is not theirs to judge.
        {R"({"kZMFBData": {"anything": -1e30}, "SomethingNew": -1e30})", true},
    };
    expectShapeFits(shape, cases);
}

} // namespace
} // namespace mw::game
