/*
 * Checks how texts, images, sheets and stylesheets are chosen by locale, and how the player's
 * saved choice carries over to the next game. The fixture writes small string tables, and `start`
 * builds a new game over the same folders with a given device locale. What one game saves in
 * `ZMI18n.json` is therefore what the next one reads.
 */
#include "base/Json.h"
#include "support/engine/FullDisk.h"
#include "support/storage/TestStorage.h"
#include "zmlibrary/storage/LocalizationFormats.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

struct ZMI18nTest : testing::Test {
    // `Only` is missing in pt, and `Both` differs between the game's table and the library's, so a
    // result shows which table it came from.
    ZMI18nTest() {
        folders.resources.write("Localization/en/Strings.json",
                                R"({"Hello": "Hello %{name}%{mark}", "Only": "English"})");
        folders.resources.write("Localization/pt/Strings.json",
                                R"({"Hello": "Olá %{name}%{mark}", "Both": "jogo"})");
        folders.resources.write("zmlibrary/localization/pt/Strings.json", R"({"Both": "biblioteca"})");
    }

    // Ends the running game before another opens the same folders. The returned reference belongs
    // to `game`, so it dangles after the next call.
    ZMI18n& start(const std::string& locale) {
        game.reset();
        return game.emplace(folders, test::TestEngine::Options{.device = {.locale = locale}}).services().i18n;
    }

    // Declared before `game`, hence destroyed after it.
    test::TestFolders folders;
    std::optional<test::TestStorage> game;
};

TEST_F(ZMI18nTest, TheDeviceDecidesUntilThePlayerChooses) {
    EXPECT_THAT(start("pt_BR").fallbackIterator(), ElementsAre("pt", "en"));
    EXPECT_THAT(start("fr").fallbackIterator(), ElementsAre("en"));
    start("fr").setLocale("pt-BR");
    // The choice is saved as it was given, with its region, though it is resolved to `pt`.
    EXPECT_EQ(folders.documents.read("ZMI18n.json"), R"({"locale":"pt-BR"})");

    ZMI18n& i18n = start("en-US");
    {
        const test::FullDisk full;
        i18n.setLocale("en");
    }
    // A choice that could not be saved does not take effect: the earlier `pt-BR` still holds, and
    // it also beats the device's `en-US`.
    EXPECT_EQ(i18n.getLocale(), "pt");
}

TEST_F(ZMI18nTest, AChoiceOfALanguageNotSpokenFallsBackAndOneThatIsNoTextIsKeptAndTold) {
    folders.documents.write("ZMI18n.json", R"({"locale":"de"})");
    // A saved language without strings leads to `en`, not to the device's `pt`. It is still a
    // valid choice, so the file stays untouched.
    EXPECT_EQ(start("pt_BR").getLocale(), "en");
    EXPECT_THAT(game->services().databases.troubles(), testing::IsEmpty());
    EXPECT_EQ(folders.documents.read("ZMI18n.json"), R"({"locale":"de"})");

    // 7 is no text, so that field alone is dropped. `fallbackLocale` survives and is used, and the
    // whole old content is kept under `keptAs`.
    folders.documents.write("ZMI18n.json", R"({"locale":7,"fallbackLocale":"pt"})");
    EXPECT_EQ(start("de").getLocale(), "pt");
    const auto& troubles = game->services().databases.troubles();
    ASSERT_EQ(troubles.size(), 1U);
    EXPECT_EQ(troubles[0].kind, SaveTrouble::Kind::SetAside);
    EXPECT_EQ(folders.documents.read(troubles[0].keptAs), R"({"locale":7,"fallbackLocale":"pt"})");
    EXPECT_EQ(folders.documents.read("ZMI18n.json"), R"({"fallbackLocale":"pt"})");
}

TEST_F(ZMI18nTest, TextsComeFromTheLibraryThenTheGameThenTheFallbackThenTheKey) {
    const ZMI18n& i18n = start("pt");
    EXPECT_EQ(i18n.t("Both"), "biblioteca");
    // Values go in verbatim: the `%d` inside one is not read as a placeholder.
    EXPECT_EQ(i18n.t("Hello", {.values = {{"name", "100%d"}, {"mark", "!"}}}), "Olá 100%d!");
    EXPECT_EQ(i18n.t("Only"), "English");
    // An unknown key serves as its own template, so its placeholders are still filled.
    EXPECT_EQ(i18n.t("Day %{day}", {.values = {{"day", 3}}}), "Day 3");
}

TEST_F(ZMI18nTest, ImagesAndSheetsComeFromTheFirstLocaleThatHasThem) {
    folders.resources.write("Localization/en/logo.png", "");
    folders.resources.write("Localization/pt/ui/a-sheet.json", R"({"frameIndex": {"up": 1}})");
    ZMI18n& i18n = start("pt");
    EXPECT_EQ(i18n.localizeImagePath("logo.png"), "Localization/en/logo.png");
    EXPECT_EQ(i18n.localizeImagePath("other.png"), "other.png");

    Json style{{"defaultImage", "up"}, {"imageSheet", "ui/a-sheet.png"}, {"sheetInfo", "ui.a-sheet"}};
    const Json localized = localizeTable(i18n, formats::ButtonStyle, style);
    EXPECT_EQ(localized.at("imageSheet"), "Localization/pt/ui/a-sheet.png");
    EXPECT_EQ(localized.at("sheetInfo"), "Localization.pt.ui.a-sheet");
    // The pt sheet has no frame `down`, so the whole style stays as it was, instead of naming a
    // sheet that lacks one of its images.
    style["overImage"] = "down";
    EXPECT_EQ(localizeTable(i18n, formats::ButtonStyle, style), style);
}

TEST_F(ZMI18nTest, AFieldsOwnOptionsWinAndAreDropped) {
    const Json text = R"({"label": "Hello", "labelOptions": {"name": "Lily"}, "x": 1})"_json;
    // The field's `Lily` beats the caller's `Rose`, while `mark` is still taken from the caller.
    EXPECT_EQ(localizeTable(start("en"), formats::Text, text, {.values = {{"name", "Rose"}, {"mark", "?"}}}),
              R"({"label": "Hello Lily?", "x": 1})"_json);
}

TEST_F(ZMI18nTest, TheMostSpecificStylesheetWinsExceptWithAFalse) {
    const ZMI18n& i18n = start("pt");
    game->services().modules.provideValue("Localization.pt.Style",
                                          R"({"text": {"size": 12, "bold": false}, "box": 1})"_json);
    game->services().modules.provideValue(
        "Style", R"({"text": {"size": 14, "bold": true, "font": "a"}, "box": {"w": 2}})"_json);
    // 12 replaces 14 and the number `box` replaces a whole table, but a false `bold` gives way to
    // true. `font` is filled in from the general sheet.
    EXPECT_EQ(i18n.localizeStylesheet("Style"),
              R"({"text": {"size": 12, "bold": true, "font": "a"}, "box": 1})"_json);
}

} // namespace
} // namespace mw::zm
