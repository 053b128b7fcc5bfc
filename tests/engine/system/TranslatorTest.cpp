/*
 * Checks how texts are looked up and filled in. Locale codes become a chain of fallbacks, loaded
 * contexts are searched along that chain, and the pattern found gets its placeholders replaced.
 */
#include "engine/system/Translator.h"

#include "base/Json.h"
#include "engine/system/Locale.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using testing::ElementsAre;

TEST(Locales, AChainRunsFromTheMostSpecificCodeToTheFallback) {
    EXPECT_THAT(locales::fallbackChain("pt_BR", "en"), ElementsAre("pt-BR", "pt", "en"));
    EXPECT_THAT(locales::fallbackChain("en", "en"), ElementsAre("en"));
    EXPECT_THAT(locales::fallbackChain("en-GB", "en"), ElementsAre("en-GB", "en"));
    EXPECT_THAT(locales::fallbackChain("en", "en-GB"), ElementsAre("en-GB", "en"));
    EXPECT_THAT(locales::fallbackChain("eng", "en"), ElementsAre("eng", "en"));
}

TEST(Translator, FindsTextsAndPluralsAlongTheChain) {
    Translator translator;
    // Loading returns the paths it could not take. The number under "Bad" is refused as "en.Bad",
    // while the empty array passes without complaint.
    const auto refused =
        translator.loadContext("en", R"({"Popup": {"Title": "Hello", "Close": "Close"}, "Bad": 3, "Empty": [],
                  "Days": {"one": "a day", "other": "%{count} days"}})"_json);
    translator.loadContext("pt", R"({"Popup.Title": "Olá"})"_json);
    translator.setLocale("pt-BR");

    EXPECT_THAT(refused, ElementsAre("en.Bad"));
    EXPECT_EQ(translator.translate("Popup.Title"), "Olá");
    EXPECT_EQ(translator.translate("Popup.Title", {.locale = "en"}), "Hello");
    EXPECT_EQ(translator.translate("Popup.Close"), "Close");
    // Without a count the "one" form is used; a count of 0 or 1.5 picks "other".
    EXPECT_EQ(translator.translate("Days"), "a day");
    EXPECT_EQ(translator.translate("Days", {.count = 0}), "0 days");
    EXPECT_EQ(translator.translate("Days", {.count = 1.5}), "1.5 days");
    EXPECT_EQ(translator.translate("Nope"), std::nullopt);
    EXPECT_EQ(translator.translate("Nope", {.defaultText = "%{x}"}), "%{x}");
    // A node comes whole from the first locale that has it and is not merged, so the English
    // "Close" is absent.
    EXPECT_EQ(translator.getNode("Popup"), R"({"Title": "Olá"})"_json);
    EXPECT_THROW((void)translator.translate(""), Error);
}

TEST(Translator, ValuesAreLiteralAndStrayPercentSignsStay) {
    const TranslateOptions options{.values = {{"name", "100%s %n %{n}"}, {"n", 255}}, .list = {7, "%d"}};
    // Inserted values are not expanded again. The list feeds the plain specifiers in order: 7
    // gives "007", "%d" stays as text, and the third specifier finds nothing and remains.
    const std::pair<const char*, const char*> cases[] = {
        {"%{ name }!", "100%s %n %{n}!"},
        {"%<n>.X %<n>.d %<n>.f", "FF 255 255.000000"},
        {"%{nope} %<nope>.d", "nil nil"},
        {"%03d %s %s", "007 %d %s"},
        {"%%{n} %%<n>.d 5%%", "%{n} %<n>.d 5%"},
        {"%n 5% off %999999999d %{n %<n>. %", "%n 5% off %999999999d %{n %<n>. %"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(Translator::interpolate(pattern, options), text);
}

} // namespace
} // namespace mw
