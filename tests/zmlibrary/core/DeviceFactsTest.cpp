/*
 * Checks how facts about a device, its store and its build are worked out from raw descriptions.
 * Version, model and tablet rules are tested on plain device values, and the store selector on
 * small tables. Screen dimensions and build settings need a whole test core, because they are read
 * from its services once it has been built from a device or from the resource folder.
 */
#include "CoreTest.h"
#include "base/Json.h"
#include "engine/render/Viewport.h"

namespace mw::zm {
namespace {

TEST(ZMDevices, ReadsWholeVersionAndModelNumbers) {
    // The leading number is read whole, so "12.1" gives 12 and not 1. Text before it is skipped,
    // and no digits at all give 0.
    for (const auto& [version, major] : {std::pair{"4.4.2", 4}, {"12.1", 12}, {"v7", 7}, {"", 0}})
        EXPECT_EQ(ZMDevices::describe({.platformVersion = version}).majorVersion, major) << version;
    // Here too the whole model number counts: iPhone10 must rank above iPhone5, which it would not
    // if only its first digit were compared.
    for (const auto& [architecture, highP] : {std::pair{"iPhone4,1", false},
                                              {"iPhone5,2", true},
                                              {"iPhone10,3", true},
                                              {"iPod4,1", false},
                                              {"iPad2,1", true}})
        EXPECT_EQ(ZMDevices::describe({.platformName = "iPhone OS", .architecture = architecture})
                      .shouldEnableHighP,
                  highP)
            << architecture;
    EXPECT_FALSE(ZMDevices::describe({.platformName = "Android"}).shouldEnableHighP);
}

TEST(ZMDevices, KnowsAnAndroidTabletByItsDiagonalAndAnyOtherByItsModel) {
    // The diagonal of 6 by 8 inches is 10. Without known sizes the answer is no, and on "Win" even
    // 20 inches make no tablet.
    EXPECT_TRUE(ZMDevices::describe({.widthInInches = 6, .heightInInches = 8}).tablet);
    EXPECT_FALSE(ZMDevices::describe({.widthInInches = std::nullopt, .heightInInches = std::nullopt}).tablet);
    EXPECT_FALSE(ZMDevices::describe({.platformName = "Win", .widthInInches = 20}).tablet);
    EXPECT_TRUE(ZMDevices::describe({.platformName = "iPhone OS", .model = "iPad"}).tablet);
}

TEST(ZMScreenDimensions, FollowTheContentAreaOfEachKindOfScreen) {
    struct Case {
        Device device;
        Bounds visible;
        Vec2 center;
    };
    // The third screen scales to 320 by 566.4, and the 86.4 units beyond 480 are split into 43.2
    // above and below. The second would be 640 high at that width but is held to 568. The fourth
    // scales by height to 360 by 480, which leaves 20 extra units on each side. The Kindle Fire
    // loses 10 units at the bottom, which moves its centre up by 5.
    const Case cases[] = {
        {{.pixels = {640, 1136}}, {0, 0, 320, 568}, {160, 284}},
        {{.pixels = {1080, 2160}}, {0, 0, 320, 568}, {160, 284}},
        {{.pixels = {1000, 1770}}, {0, -43.2, 320, 523.2}, {160, 240}},
        {{.pixels = {768, 1024}}, {-20, 0, 340, 480}, {160, 240}},
        {{.model = "Kindle Fire", .pixels = {768, 1024}}, {-20, 0, 340, 470}, {160, 235}},
        {{.platformName = "tvOS", .pixels = {1920, 1080}}, {0, 0, 480, 270}, {240, 135}},
    };
    const test::TestFolders folders;
    for (const Case& test : cases) {
        const test::TestCore device(folders, {.device = test.device});
        const ZMScreenDimensions& screen = device.services().screen;
        // Compared with a tolerance because values such as -43.2 have no exact binary form.
        EXPECT_THAT(
            (std::vector{screen.screenLeft, screen.screenTop, screen.screenRight, screen.screenBottom}),
            testing::Pointwise(testing::DoubleNear(1e-9),
                               {test.visible.xMin, test.visible.yMin, test.visible.xMax, test.visible.yMax}));
        EXPECT_EQ(screen.center(), test.center);
    }
}

TEST(ZMConfigSelectorByStore, TheLastFlagWinsAndAMappingNamesItsKey) {
    const StoreTable table{{"googleId", "mapped"}, {"google", "plain"}, {"microsoft", "unmapped"}};
    const ZMConfigSelectorByStore both({.apple = true, .google = true});
    EXPECT_TRUE(both.getMultipleStoresDetected());
    EXPECT_EQ(both.indexTable(table), "plain");
    EXPECT_EQ(both.indexTable(table, defaultMappings::gtm), "mapped");
    // This mapping names a key for Google that the table lacks. The result is then null, with no
    // fall back to the plain "google" entry.
    EXPECT_EQ(both.indexJson(Json(table), defaultMappings::ads), nullptr);
    // The mapping has no entry for this store, so the store's own name serves as the key.
    EXPECT_EQ(ZMConfigSelectorByStore({.microsoft = true}).indexTable(table, defaultMappings::gtm),
              "unmapped");
    EXPECT_EQ(ZMConfigSelectorByStore(ZMStore{}).indexTable(table), std::nullopt);
}

TEST(ZMBuildSettingsInfo, ReadsWhatIsSuppliedAndReportsADamagedFile) {
    const test::TestFolders folders;
    folders.resources.write("ZMBuildSettings.json", R"({"versionCode": "12", "ads": {"a": "x", "b": 1}})");
    {
        const test::TestCore device(folders);
        const ZMBuildSettingsInfo& build = device.services().build;
        EXPECT_EQ(build.versionCode, 12);
        // Only text values are taken into the table, so the number under "b" is left out.
        EXPECT_EQ(build.suppliedTable("ads"), (StoreTable{{"a", "x"}}));
        EXPECT_EQ(build.supplied("ads/a"), "x");
        // The path goes down one level per slash, and going on below a text value gives an empty
        // string.
        EXPECT_EQ(build.supplied("ads/a/deeper"), "");
    }
    folders.resources.write("ZMBuildSettings.json", "{");
    // The settings are read while the core is being built, so the damaged file needs a new core,
    // and its error is already there to check.
    const test::TestCore device(folders);
    EXPECT_THAT(device.errorHits,
                testing::ElementsAre("ZMTableToFile: File 'ZMBuildSettings.json' is not a JSON file."));
    EXPECT_EQ(device.services().build.supplied("ads/a"), "");
}

} // namespace
} // namespace mw::zm
