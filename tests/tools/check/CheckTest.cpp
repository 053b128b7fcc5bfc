#include "check/Check.h"

#include "base/Text.h"
#include "check/Book.h"
#include "check/Layout.h"
#include "support/base/Folders.h"

#include <gmock/gmock.h>

namespace mw::tools {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kDoor = 1;
constexpr int kCourage = 2;

/// Entry 1 leads to entry 2 or 3 by the door taken; each of those has an option that ends the season.
struct SmallStory {
    Story story;
    Catalogue catalogue{
        .backgrounds = {"Garden"},
        .themes = {"MainTheme"},
        .spells = {"Luminus"},
        .icons = {"icon_on", "icon_off"},
        .drawingFrames = {{"assets/ContentEntry/Drawings/cat1-sheet.png", {"cat1", "cat2"}}},
        .animations = {{1, {"face_happy"}}},
        .unlockable = {"chapter Aloe", "garment hat/flower"},
        .locked = {"chapter Aloe"},
        .strings = {{"en", {{"TriviaAnswerFire", "FIRE"}}}, {"pt", {{"TriviaAnswerFire", "FOGO"}}}},
    };

    SmallStory() {
        for (char32_t glyph = U' '; glyph <= U'~'; ++glyph)
            catalogue.glyphs.insert(glyph);
        story.flags = {{.id = kDoor}, {.id = kCourage, .incrementable = true}};
        for (const int id : {1, 2, 3}) {
            story.entries.push_back({.id = id,
                                     .day = std::min(id, 2),
                                     .background = "Garden",
                                     .image = "icon",
                                     .sound = "MainTheme",
                                     .entrygroup = std::min(id, 2),
                                     .seasonId = 1});
            for (const char* type : {"Title", "Text", "Notification"})
                write("Entry" + std::to_string(id) + type, "Words.");
        }
        when(entry(2), {.flagId = kDoor, .flagValue = "left"});
        when(entry(3), {.flagId = kDoor, .flagValue = "right"});
        add({.id = 10,
             .order = 1,
             .entryId = 1,
             .nextEntrygroup = 2,
             .setsFlagId = kDoor,
             .setsFlagValue = "left"});
        add({.id = 11,
             .order = 2,
             .entryId = 1,
             .nextEntrygroup = 2,
             .setsFlagId = kDoor,
             .setsFlagValue = "right"});
        add({.id = 20,
             .order = 1,
             .entryId = 2,
             .spell = "Luminus",
             .setsFlagId = kCourage,
             .setsFlagValue = "1"});
        add({.id = 30, .order = 1, .entryId = 3});
        write(
            "Entry2Text",
            "{character:slotId=1|backgroundSlot=left|animations=face_happy}Here.{sprite:format=cat%d|frames=2|time=9}");
        write("Option20Text",
              "<<id=1|left=Left.|default=Right.>> <<id=2|eq_0=No.|gt_0=Yes.>>{unlockChapter:key=Aloe}");
        write("Option30Text", "Chosen.{unlockChapter:key=Aloe}");
    }

    game::Entry& entry(int id) { return *std::ranges::find(story.entries, id, &game::Entry::id); }
    game::Option& option(int id) { return *std::ranges::find(story.options, id, &game::Option::id); }
    game::I18N& text(const std::string& key) { return story.texts["Season1" + key]; }
    void write(const std::string& key, const std::string& words) { text(key) = {.en = words, .pt = words}; }
    static void when(game::FlagTest& row, const game::FlagTest& test) { row = test; }

    void add(const game::Option& row) {
        story.options.push_back(row);
        catalogue.pricedOptions.insert(row.id);
        write("Option" + std::to_string(row.id) + "Title", "Choose.");
        write("Option" + std::to_string(row.id) + "Text", "Chosen.");
    }

    [[nodiscard]] Names problems() const { return check(story, catalogue).problems; }
};

TEST(Check, PassesTheShippedContent) {
    const auto resources = test::buildFolder() / "resources";
    const Story story = loadStory(resources);
    Report report = check(story, loadCatalogue(resources));
    checkLayout(story, resources, report);
    checkBook(loadBook(resources), resources, report);

    EXPECT_THAT(report.problems, IsEmpty());
}

TEST(Check, PassesASoundStoryAndCountsItsEndings) {
    const SmallStory small;
    const Report report = check(small.story, small.catalogue);

    EXPECT_THAT(report.problems, IsEmpty());
    EXPECT_THAT(report.endings, testing::ElementsAre(2, 3));
}

TEST(Check, NamesThePlaceOfEachFaultInTheStructure) {
    using S = SmallStory;
    const std::vector<std::pair<std::string, void (*)(S&)>> faults{
        {"day 2, entry 3: there is no background 'Moon'", [](S& s) { s.entry(3).background = "Moon"; }},
        {"entry 1: there is no theme 'Button'", [](S& s) { s.entry(1).sound = "Button"; }},
        {"entry 1: there is no icon 'icon_off'", [](S& s) { s.catalogue.icons.erase("icon_off"); }},
        {"option 20: there is no spell 'Zap'", [](S& s) { s.option(20).spell = "Zap"; }},
        {"option 30: there is no flag 7", [](S& s) { s.option(30).setsFlagId = 7; }},
        {"option 30: there is no entry group 9", [](S& s) { s.option(30).nextEntrygroup = 9; }},
        {"option 11: has no cost", [](S& s) { s.catalogue.pricedOptions.erase(11); }},
        {"option 1000: an id must", [](S& s) { s.add({.id = 1000, .order = 2, .entryId = 3}); }},
        {"entry 1: the orders of its options have a gap", [](S& s) { s.option(11).order = 3; }},
        {"option 31: hangs on an entry group", [](S& s) { s.add({.id = 31, .order = 2, .entrygroup = 2}); }},
        {"entry 2: 0 entries of its group pass", [](S& s) { s.entry(3).flagValue = "up"; }},
        {"entry 2: 2 entries of its group pass", [](S& s) { s.entry(3).flagValue = "left"; }},
        {"entry 3: 0 options of order 1 pass", [](S& s) { s.add({.id = 31, .order = 1, .entryId = 3}); }},
        {"day 2, entry 3: can't be reached", [](S& s) { s.option(11).setsFlagValue = "left"; }},
        {"season 1: every way through it ends in entry 2", [](S& s) { s.option(11).setsFlagValue = "left"; }},
        {"option 31: can't be reached", [](S& s) { s.add({.id = 31, .order = 1, .optionId = 31}); }},
        {"entry 3: a path comes back here", [](S& s) { s.option(30).nextEntrygroup = 2; }},
        {"entry 2: a path comes back here", [](S& s) { s.option(20).nextEntrygroup = 2; }},
        {"option 20: raises a counter by other than 1", [](S& s) { s.option(20).setsFlagValue = "2"; }},
        {"option 30: sets flag 1 a second time", [](S& s) { s.option(30).setsFlagId = kDoor; }},
        {"option 20: changes flag 2 after a page has used it",
         [](S& s) { s.write("Option10Text", "<<id=2|gt_0=x>>"); }},
        {"garment hat/flower: is locked", [](S& s) { s.catalogue.locked.insert("garment hat/flower"); }},
        {"chapter Aloe: is locked, and no path",
         [](S& s) {
             s.write("Option20Text", "Words.");
             s.write("Option30Text", "Words.");
         }},
        {"chapter Aloe: is locked, and some path to an ending never unlocks it",
         [](S& s) { s.write("Option30Text", "Chosen."); }},
        {"option 30: the heroine is not in the picture", [](S& s) { s.option(30).spell = "Luminus"; }},
        {"entry 1, reminder (pt): is missing", [](S& s) { s.text("Entry1Notification").pt.reset(); }},
        {"option 20, text (pt): the languages differ", [](S& s) { s.text("Option20Text").pt = "Nada."; }},
        {"string Page1 (en): is missing", [](S& s) { s.catalogue.bookTextKeys = {"Page1"}; }},
        {"string TriviaAnswerFire (pt): can't be spelled",
         [](S& s) { s.catalogue.strings["pt"]["TriviaAnswerFire"] = "Fogo"; }},
    };
    for (const auto& [expected, spoil] : faults) {
        SmallStory small;
        spoil(small);
        EXPECT_THAT(small.problems(), Contains(HasSubstr(expected)));
    }
}

TEST(Check, FindsEachFaultInTheMarkup) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"{image:dog}", "there is no sheet"},
        {"{sprite:format=cat%d|frames=3|time=9}", "there is no frame 'cat3'"},
        {"{background:style=Moon}", "there is no background 'Moon'"},
        {"{background:Garden}", "malformed markup"},
        {"{character:slotId=5|backgroundSlot=left}", "there is no character in slot 5"},
        {"{character:slotId=1|backgroundSlot=left|animations=fly}", "there is no animation 'fly'"},
        {"{unlockEquipment:categoryName=top|equipmentName=flower}", "there is no garment top/flower"},
        {"{unlockChapter:key=Aloe}", "an unlock would fire under the how-to-play slides"},
        {"{music:loud}", "the token with 'loud' is of no known type"},
        {"{image:cat1", "malformed markup: a stray '{'"},
        {"<<id=1|default=x>", "malformed markup: a stray '<'"},
        {"<<id=2|more_1=x>>", "malformed markup: 'more_1' is not a condition"},
        {"<<id=2|ge_1=x|lt_2=y>>", "the conditions of a flag text overlap"},
        {"<<id=1|left=x>>", "a flag text has no default"},
        {"<<id=1|lfet=x|default=y>>", "no option sets flag 1 to 'lfet'"},
        {std::string(81, 'a') + "<<id=1|default=x>>", "a flag text lies where it would be shown"},
        {"A snowman: ☃", "the fonts have no '☃'"},
    };
    for (const auto& [source, expected] : faults) {
        SmallStory small;
        small.write("Entry1Text", source);
        EXPECT_THAT(small.problems(), Contains(HasSubstr("day 1, entry 1, text (en): " + expected)));
    }
}

TEST(Check, FindsTitlesThatDoNotFitAndTriggersOutOfReach) {
    const auto problemsWith = [](const std::string& key, const std::string& portuguese) {
        SmallStory small;
        small.write("Option20Text", "Words.");
        small.write("Option30Text", "Words.");
        small.text(key).pt = portuguese;
        Report report;
        checkLayout(small.story, test::buildFolder() / "resources", report);
        return report.problems;
    };
    const std::string wide(40, 'm');
    const std::string trigger = "{background:style=Garden}";

    EXPECT_THAT(problemsWith("Entry1Title", wide),
                testing::UnorderedElementsAre(HasSubstr("its page"), HasSubstr("the list")));
    EXPECT_THAT(problemsWith("Option10Title", "<<id=1|default=x|left=" + wide + ">>"),
                testing::ElementsAre(HasSubstr("option 10, title (pt): is")));
    EXPECT_THAT(problemsWith("Option10Text", "Words." + trigger),
                testing::ElementsAre(HasSubstr("option 10, text (pt): its last trigger lies")));
    EXPECT_THAT(problemsWith("Option10Text", "Words." + trigger + "\n\nOne more\n\nand another."), IsEmpty());
    EXPECT_THAT(problemsWith("Entry1Text", "The options leave room below." + trigger), IsEmpty());
}

TEST(Check, FindsUnlocksThatComeBeforeAScreenfulCrowdTheOneBeforeOpenAnOptionOrComeDownOnAChoice) {
    const auto problemsWith = [](const std::string& entryText, const std::string& optionText) {
        SmallStory small;
        small.write("Entry1Text", entryText);
        small.write("Option10Text", optionText);
        small.write("Option20Text", "Words.");
        small.write("Option30Text", "Words.");
        Report report;
        checkLayout(small.story, test::buildFolder() / "resources", report);
        return report.problems;
    };
    // Some of a screenful; two of them are more than a reader scrolls before the first unlock.
    std::string page;
    for (int line = 0; line < 12; ++line)
        page += "\n\nA line of the diary.";
    const std::string chapter = "{unlockChapter:key=Aloe}";
    const std::string garment = "{unlockEquipment:categoryName=hat|equipmentName=flower}";
    const std::vector<std::tuple<std::string, std::string, std::string>> faults{
        {"The first words." + chapter + page, "Chosen.",
         "day 1, entry 1, text \\(en\\): the unlock of chapter Aloe fires as the day opens, before any scrolling"},
        {page + chapter + page, "Chosen.",
         "day 1, entry 1, text \\(pt\\): the unlock of chapter Aloe fires after [0-9]+ of scrolling, and a reader "
         "has to scroll 240 first, most of a screenful below the picture"},
        {page + page + chapter + "\n\nOne more line." + garment + page, "Chosen.",
         "day 1, entry 1, text \\(en\\): the unlock of garment hat/flower comes only [0-9]+ of reading below that "
         "of chapter Aloe, and a reader needs 300 between unlocks to see the header clear between their banners"},
        // Both come down as the option is shown.
        {page + page, "Chosen." + garment + "\n\nMore." + chapter + "\n\nAnd more.",
         "option 10, text \\(pt\\): the unlock of chapter Aloe comes only [0-9]+ of reading below that of garment "
         "hat/flower"},
        {page + page, garment + "Chosen.",
         "option 10, text \\(en\\): the unlock of garment hat/flower opens the option, so that its banner comes "
         "down as the choice is confirmed: put it after the option's first words"},
        // A reader who taps an option as soon as both are on screen.
        {page + page + chapter + "\n\nThe last line.", "Chosen.",
         "day 1, entry 1, text \\(en\\): the unlock of chapter Aloe fires only [0-9]+ below where the options are "
         "all on screen, so that its banner comes down with the scroll of a tap on option 10 or 11"},
        {page + page + chapter + "\n\nOne more line." + garment + "\n\nA line.\n\nAnd another.", "Chosen.",
         "day 1, entry 1, text \\(pt\\): the banner of garment hat/flower waits behind the one of chapter Aloe "
         "until [0-9.]+ seconds after a reader who reads to the options taps option 10 or 11"},
    };
    for (const auto& [entryText, optionText, expected] : faults)
        EXPECT_THAT(problemsWith(entryText, optionText), Contains(testing::ContainsRegex(expected)))
            << expected;
    // The decision between them gives the reader time enough.
    EXPECT_THAT(problemsWith(page + page + chapter + page + garment + page, "Chosen." + chapter + page),
                IsEmpty());
}

TEST(Check, FindsBookPagesThatDoNotFitOrCannotBeBuilt) {
    const auto resources = test::buildFolder() / "resources";
    game::ContentMagicBookData book = loadBook(resources);
    const auto chapter = [&](int section, int index) -> auto& {
        return book.sectionConfigs[section].chapters[index];
    };
    // A key without a string is shown as it stands.
    const auto lines = [](int count) {
        return text::replaced(std::string(count - 1, '-'), "-", "a\n") + "a";
    };

    book.sectionConfigs[0].title = std::string(12, 'm');
    chapter(0, 0).layoutConfig.title = std::string(20, 'm');
    chapter(0, 1).layoutConfig.smallText = lines(9);
    chapter(0, 2).layoutConfig.animation = "shrug";
    chapter(1, 0).layoutConfig.image = "Teapot";
    chapter(1, 1).layoutConfig.textsByPage[1] = lines(40);
    chapter(1, 2).lockedByTrivia = 11;
    chapter(2, 1).key = chapter(2, 0).key;
    Report report;
    checkBook(book, resources, report);

    for (const char* expected :
         {"section mmmmmmmmmmmm (pt): its title is",
          "chapter ProtectioScru, page 1 (en): 'mmmmmmmmmmmmmmmmmmmm' lies",
          "chapter RepellenNavittis, page 1 (pt): 'a' runs into", "chapter LuminusProtect, page 1 (en): ",
          "chapter Curing, page 1 (en): The magic book has no style 'Teapot'",
          "chapter MemoryLane, page 2 (en): 'a' lies",
          "chapter Enhancing, riddle (en): The magic book has no riddle 11",
          "chapter Marigold: another chapter has this key"})
        EXPECT_THAT(report.problems, Contains(testing::StartsWith(expected)));
}

} // namespace
} // namespace mw::tools
