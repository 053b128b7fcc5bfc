/*
 * Checks how constants are resolved from shipped default files and a remote container, and how the
 * stored version decides which set-up and fixtures a start runs. The first group reads through one
 * ZMTagsManager, whose container comes from the module registry and can be switched between loaded
 * and not loaded. The second group builds a new ZMVersion for each start on one settings file, so
 * what one start stored steers the next.
 */
#include "base/Json.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/ZMVersionChecker.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Answers from `values` whatever `loaded` says, so a test in which the defaults win while `loaded`
// is false proves that the reader asks hasLoaded() first.
struct Container final : RemoteConstants {
    bool hasLoaded() const override { return loaded; }
    std::shared_ptr<const Json> getTable(const std::string& key) override {
        return values.contains(key) ? std::make_shared<Json>(values.at(key)) : nullptr;
    }
    std::optional<std::string> getString(const std::string& key) override { return textAt(values, key); }
    std::optional<double> getNumber(const std::string& key) override { return numberAt(values, key); }
    std::optional<bool> getBoolean(const std::string& key) override { return boolAt(values, key); }

    bool loaded = true;
    Json values;
};

struct ConstantsTest : testing::Test {
    ConstantsTest() {
        // The members, `tags` among them, are built before this body runs, so the default files
        // and the container appear only after the manager exists: it has to look them up when it
        // is first asked.
        folders.resources.write("a.json",
                                R"({"energy": {"max": 5, "cost": 1}, "name": "shipped", "on": true})");
        folders.resources.write("b.json", R"({"energy": {"cost": 2}})");
        services.modules.provide<RemoteConstants>(RemoteConstants::kModulePath, [this] { return remote; });
    }

    test::TestFolders folders;
    test::TestStorage game{folders};
    const StorageServices& services = game.services();
    std::shared_ptr<Container> remote = std::make_shared<Container>();
    // The order of the files matters: "b.json" comes later, so its cost of 2 replaces the 1 of
    // "a.json" while max stays 5. "missing.json" is never written and has to be passed over.
    ZMTagsManager tags{{{"a.json", "missing.json", "b.json"}},
                       services.tableToFile,
                       services.modules,
                       game.engine().diagnostics()};
};

TEST_F(ConstantsTest, TheMergedDefaultsServeUntilTheContainerHasLoaded) {
    remote->values = R"({"energy": {"max": 9}, "name": "", "MinimumVersionCode": 7})"_json;
    remote->loaded = false;
    EXPECT_EQ(tags.getTable("energy").generalTableCopy(), R"({"max": 5, "cost": 2})"_json);
    EXPECT_EQ(tags.getBoolean("on"), true);
    EXPECT_EQ(tags.getTableWithoutDefault("energy"), nullptr);
    EXPECT_THROW((void)tags.getNumber("name"), Error);
    // The container already asks for version 7, but counts for nothing until it has loaded, so
    // even build 0 passes.
    EXPECT_TRUE(ZMVersionChecker::validateAppVersion(tags, 0));
    EXPECT_TRUE(ZMVersionChecker::canCloseBlockedVersionPopup(tags));

    remote->loaded = true;
    EXPECT_EQ(tags.getTable("energy").integer("max"), 9);
    // An empty remote text gives way to the default, while a boolean that the loaded container
    // lacks reads as nothing, though its default is true.
    EXPECT_EQ(tags.getString("name"), "shipped");
    EXPECT_EQ(tags.getBoolean("on"), std::nullopt);
    // The minimum itself is enough: with 7 required, 6 is refused and 7 passes.
    EXPECT_FALSE(ZMVersionChecker::validateAppVersion(tags, 6));
    EXPECT_TRUE(ZMVersionChecker::validateAppVersion(tags, 7));
}

TEST_F(ConstantsTest, ARemoteFieldOfTheWrongTypeReadsAsItsDefaultAndIsReported) {
    remote->values = R"({"energy": {"max": "many", "bonus": "extra"}})"_json;
    // Cleared so that the list below holds just what reading this table reports.
    game.errorHits.clear();
    const TagsTable energy = tags.getTable("energy");
    EXPECT_EQ(energy.number("max"), 5);
    EXPECT_EQ(energy.number("cost"), 2);
    EXPECT_EQ(energy.text("bonus"), "extra");
    EXPECT_THAT(
        game.errorHits,
        ElementsAre(
            "ZMTagsManager: GTM table 'energy' has value with wrong type in key 'max'. Expected 'number' got 'string'",
            EndsWith("got 'nil'")));
}

struct ZMVersionTest : testing::Test {
    /// Answers the actions that were reported.
    std::vector<std::string> boot(ZMVersionConfig config, const std::string& build) {
        std::vector<std::string> actions;
        EventHits hits;
        // The listener has to live until init() returns; `hits` is new for each start, so the
        // answer never mixes two of them.
        const auto listener =
            hits.connect([&](const EventHit& hit) { actions.push_back(hit.action + ' ' + hit.label); });
        ZMVersion(std::move(config), settings, game.services().modules, game.engine().console())
            .init(build, hits);
        return actions;
    }

    test::TestFolders folders;
    test::TestStorage game{folders};
    ZMSettingsFile& settings = game.services().settings;
};

TEST_F(ZMVersionTest, AFirstStartSetsUpAndALaterBuildRunsItsFixturesUntilOneFails) {
    settings.get().clear();
    std::string ran;
    bool thirdWorks = false;
    // The comma notes the attempt in `ran` before it answers `thirdWorks`, so a failed run leaves
    // its mark too.
    game.services().modules.provideValue(
        "Fixtures", ZMVersionConfig::Module{{"third", [&] { return ran += '3', thirdWorks; }}});
    ZMVersionConfig config{.version = 2,
                           .fixtures = {{2, [&] { return ran += '2', true; }},
                                        {3, ZMVersionConfig::ModuleFunction{"Fixtures", "third"}}},
                           .initialSetup = {ZMVersionConfig::ModuleFunction{"Fixtures", "absent"},
                                            [&] { return ran += 's', true; }}};
    // An install runs the initial set-up, where an absent function does not stop the next one, and
    // skips fixture 2: `ran` is now "s".
    EXPECT_THAT(boot(config, "1.0"), ElementsAre("Install 1.0"));
    EXPECT_THAT(boot(config, "1.0"), IsEmpty());

    // From the stored 2, only fixture 3 is due. Its failure keeps the stored version at 2, so the
    // next start tries it again, and `ran` goes from "s3" to "s33".
    config.version = 4;
    EXPECT_THAT(boot(config, "1.1"), ElementsAre("Update 1.1"));
    EXPECT_TRUE(game.printed("failed when running fixture #3! (current version: 2)"));
    thirdWorks = true;
    boot(config, "1.1");
    // An older build neither runs anything nor lowers the stored 4.
    boot({.version = 1}, "1.0");
    EXPECT_EQ(ran, "s33");
    EXPECT_EQ(settings.read<int>(kZMVersionNumber), 4);
}

} // namespace
} // namespace mw::zm
