/*
 * Looks at each entry, option and string on its own, without playing a path, and adds what doesn't
 * hold to the report. Entries and options share `checkBlock` for id, flag test, texts and option
 * orders, and then get checks of their own. A text goes down a chain: `checkText` takes each
 * language, `checkBody` splits a body into tokens, `checkRun` lifts out the flag texts, and
 * `checkWording` looks at the plain words left. Names are looked up in the catalogue, ids in the
 * story. A problem doesn't end the run. `checkStrings` stands apart and needs only the catalogue.
 */
#include "check/References.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::tools {
namespace {

namespace markup = game::markup;
using game::Block;
using game::StoryText;
using markup::Token;

/// Analytics labels hold an id as three digits.
constexpr int kHighestId = 999;
/// About as much of the first entry as can lie within reach of the triggers before any scrolling. The
/// how-to-play slides cover the screen at that moment, and would hide a banner.
constexpr std::size_t kBytesUnderSlides = 1000;
constexpr std::size_t kMostWheels = 6;

/// Reports problems at one place.
struct Place {
    std::string name;
    Report& report;

    // Const although it writes: the report is held by reference, so a const `Place` can still add
    // to it.
    void problem(std::string_view what) const { report.add(name, what); }

    void expectKnown(const Names& known, const std::string& reference, std::string_view what) const {
        if (!known.contains(reference))
            problem(fmt::format("there is no {} '{}'", what, reference));
    }

    // Goes by code point, not by byte, since one letter can take several bytes in UTF-8. Line
    // breaks need no glyph. A glyph that the fonts lack is added at each place where it occurs.
    void expectGlyphs(const Catalogue& catalogue, std::string_view shown) const {
        for (const char32_t glyph : text::toCodePoints(shown))
            if (glyph != U'\n' && !catalogue.glyphs.contains(glyph))
                problem(fmt::format("the fonts have no '{}'", text::fromCodePoints({&glyph, 1})));
    }
};

/// What has to be the same in every language: the tokens, and the flag and cases of each flag text.
std::vector<std::string> outlineOf(const std::string& source) {
    // Keeps the order, so the languages must have their tokens in the same sequence. Plain text is
    // left out, as translations differ there. Flag texts come after all the tokens, so where one
    // lies among them may differ between languages.
    std::vector<std::string> outline;
    for (const Token& token : markup::tokenize(source))
        if (token.type != Token::Type::Text)
            outline.push_back(fmt::format("{}:{}", toText(token.type), token.value));
    for (const std::string_view inside : markup::findFlagTexts(source)) {
        // One that can't be parsed falls back to a default `FlagText` here; `checkFlagText`
        // reports it with the reason.
        const markup::FlagText flagText = markup::parseFlagText(inside).valueOr({});
        for (const auto& wording : flagText.wordings.pairs)
            outline.push_back(fmt::format("{}={}", flagText.flagId, wording.first));
    }
    return outline;
}

// Holds references to the story, the catalogue and the report, which must outlive it. It keeps
// nothing from one row to the next, so rows can be checked in any order.
class ReferenceCheck {
public:
    ReferenceCheck(const Story& story, const Catalogue& catalogue, Report& report)
        : story_(story), catalogue_(catalogue), report_(report) {}

    void checkEntry(const game::Entry& entry) const {
        const Place place{story_.place(entry.block()), report_};
        checkBlock(entry.block(), entry, place);
        place.expectKnown(catalogue_.backgrounds, entry.background, "background");
        place.expectKnown(catalogue_.themes, entry.sound, "theme");
        // The row names an icon without its state: an image "moon" needs both "moon_on" and
        // "moon_off".
        place.expectKnown(catalogue_.icons, entry.image + "_on", "icon");
        place.expectKnown(catalogue_.icons, entry.image + "_off", "icon");
        checkText(entry.block(), StoryText::Notification, "reminder");
        // The entry belongs to this group itself, so there is a first one to compare with; the
        // first is compared with itself and passes.
        if (entry.flagId != story_.group(entry.entrygroup).front().flagId)
            place.problem("tests another flag than the first entry of its group");
    }

    void checkOption(const game::Option& option) const {
        const Place place{story_.place(option.block()), report_};
        checkBlock(option.block(), option, place);
        // Equal answers from the two `has_value` calls mean that both parents are set or neither
        // is. An option with only an `entryId` gives true and false, and passes.
        if (option.entrygroup)
            place.problem("hangs on an entry group rather than an entry");
        else if (option.entryId.has_value() == option.optionId.has_value())
            place.problem("must hang on either an entry or an option");
        if (option.nextEntrygroup && story_.group(*option.nextEntrygroup).empty())
            place.problem(fmt::format("there is no entry group {}", *option.nextEntrygroup));
        // The walk enters the next group only where no sub-option is offered, so with both the row
        // would have two meanings.
        if (option.nextEntrygroup && !story_.candidates(option.block()).empty())
            place.problem("has both sub-options and a next entry");
        if (option.spell)
            place.expectKnown(catalogue_.spells, *option.spell, "spell");
        if (!catalogue_.pricedOptions.contains(option.id))
            place.problem("has no cost in energyByOptionId");

        // Null both when the option sets no flag and when the flag doesn't exist; `existingFlag`
        // has reported the second case by then.
        const game::Flag* set = option.setsFlagId ? existingFlag(*option.setsFlagId, place) : nullptr;
        // `overlap` counts on this too: it takes the number of options as the highest value a
        // counter can reach.
        if (set && set->incrementable && option.setsFlagValue != "1")
            place.problem("raises a counter by other than 1, which a rewind can't undo");
    }

private:
    void checkBlock(Block block, const game::FlagTest& test, const Place& place) const {
        if (block.id < 1 || block.id > kHighestId)
            place.problem(fmt::format("an id must lie between 1 and {}", kHighestId));
        if (test.flagId)
            existingFlag(*test.flagId, place);
        checkText(block, StoryText::Title, "title");
        checkText(block, StoryText::Text, "text");

        // A set, so options that share an order count once. Sharing is allowed here; the walk
        // checks that exactly one of them passes.
        std::set<int> orders;
        for (const game::Option& option : story_.candidates(block))
            orders.insert(option.order);
        // Distinct whole numbers that start at 1 have no gap exactly when the largest equals how
        // many there are. Orders 1, 2, 2, 3 become {1, 2, 3}, with largest 3 and size 3; orders 1,
        // 3 have largest 3 but size 2 and are reported.
        if (!orders.empty() && (*orders.begin() != 1 || *orders.rbegin() != std::ssize(orders)))
            place.problem("the orders of its options have a gap");
    }

    // Reports an unknown id and returns null, so a caller that needs the flag must test the
    // result.
    const game::Flag* existingFlag(int id, const Place& place) const {
        const game::Flag* flag = story_.flag(id);
        if (!flag)
            place.problem(fmt::format("there is no flag {}", id));
        return flag;
    }

    void checkText(Block block, StoryText type, std::string_view what) const {
        const bool isEntry = block.kind == Block::Kind::Entry;
        // The first language is the yardstick for the others and agrees with itself. If its text
        // is missing, its outline is empty, and each other language that has tokens is reported as
        // differing too.
        const std::string reference = story_.text(block, type, kLocales.front());
        for (const std::string_view locale : kLocales) {
            // A place of its own, so that a problem names the text and the language as well as the
            // block.
            const Place place{fmt::format("{}, {} ({})", story_.place(block), what, locale), report_};
            const std::string source = story_.text(block, type, locale);
            if (source.empty()) {
                place.problem("is missing");
                continue;
            }
            if (outlineOf(source) != outlineOf(reference))
                place.problem("the languages differ in their tokens or flag texts");

            // Only a body is split into tokens. Titles and reminders go to `checkRun` whole, so a
            // brace in one of them is reported as stray.
            if (type == StoryText::Text)
                checkBody(source, block == Block{Block::Kind::Entry, 1}, place);
            else
                checkRun(source, place);
            // A body goes through `markup::preview` first, while an entry's title and reminder are
            // searched as they stand. Options are exempt: their titles may hold flag texts, which
            // the walk counts among the flags a page reads.
            const std::string unresolved = type == StoryText::Text ? markup::preview(source) : source;
            if (isEntry && text::contains(unresolved, "<"))
                place.problem("a flag text lies where it would be shown as it is written");
        }
    }

    void checkBody(const std::string& source, bool isFirstEntry, const Place& place) const {
        // Counts bytes of text as written, with each flag text at its full length, so it is only a
        // rough measure of what lies above a token.
        std::size_t bytesAbove = 0;
        for (const Token& token : markup::tokenize(source)) {
            if (token.type == Token::Type::Text) {
                checkRun(token.value, place);
                bytesAbove += token.value.size();
            } else if (token.isTrigger()) {
                checkTrigger(token, place);
            } else if (token.type == Token::Type::Unknown) {
                place.problem(fmt::format("the token with '{}' is of no known type", token.value));
            } else {
                checkDrawing(token, place);
            }

            // Runs of 600 and 300 bytes put 900 above an unlock, which is under the limit and is
            // reported; 100 bytes more make 1000, and it passes. Only the entry that opens the
            // game is held to this.
            const bool unlocks =
                token.type == Token::Type::UnlockChapter || token.type == Token::Type::UnlockEquipment;
            if (unlocks && isFirstEntry && bytesAbove < kBytesUnderSlides)
                place.problem("an unlock would fire under the how-to-play slides");
        }
    }

    void checkRun(const std::string& run, const Place& place) const {
        // The cutting is done on a copy, because the views from `findFlagTexts` point into `run`.
        // Without it, the brackets of a sound flag text would count as stray.
        std::string plain = run;
        for (const std::string_view inside : markup::findFlagTexts(run)) {
            checkFlagText(inside, place);
            plain = text::replaced(plain, fmt::format("<<{}>>", inside), "");
        }
        checkWording(plain, place);
    }

    // Expects tokens and flag texts to be gone already, so that any of these five signs is left
    // over from broken markup. Wordings inside a flag text come here too, and so can't hold
    // another. Only the first stray sign is named, and the glyphs are checked either way.
    void checkWording(std::string_view wording, const Place& place) const {
        if (const std::size_t stray = wording.find_first_of("{}<>|"); stray != std::string_view::npos)
            place.problem(fmt::format("malformed markup: a stray '{}'", wording[stray]));
        place.expectGlyphs(catalogue_, wording);
    }

    void checkFlagText(std::string_view inside, const Place& place) const {
        const Result<markup::FlagText> flagText = markup::parseFlagText(inside);
        if (!flagText)
            return place.problem("malformed markup: " + flagText.error());
        const game::Flag* flag = existingFlag(flagText->flagId, place);
        if (!flag)
            return;

        // The keys mean different things by the kind of flag. For a counter each is a condition on
        // the count; for any other flag it is a value that some option sets, or "default".
        for (const auto& [key, wording] : flagText->wordings.pairs) {
            checkWording(wording, place);
            // The 0 only serves to see whether the condition can be read; whether it holds at 0
            // doesn't matter here.
            if (flag->incrementable && !markup::conditionHolds(key, 0))
                place.problem(fmt::format("malformed markup: '{}' is not a condition", key));
            if (!flag->incrementable && key != "default" && !isEverSet(flag->id, key))
                place.problem(fmt::format("no option sets flag {} to '{}'", flag->id, key));
        }
        if (flag->incrementable && overlap(flagText->wordings))
            place.problem("the conditions of a flag text overlap");
        // Such a flag has no value until an option sets it, and a later value may have no wording
        // of its own, so something must stand in for both.
        if (!flag->incrementable && !flagText->wordings.find("default"))
            place.problem("a flag text has no default");
    }

    // Asks only whether such an option exists; whether a player can reach it is for the walk to
    // find out.
    [[nodiscard]] bool isEverSet(int flagId, const std::string& value) const {
        return std::ranges::any_of(story_.options, [&](const auto& option) {
            return option.setsFlagId == flagId && option.setsFlagValue == value;
        });
    }

    /// A counter rises by 1 at a time, so it can't pass the number of options.
    [[nodiscard]] bool overlap(const markup::Config& wordings) const {
        // Tries each count in turn: with two options in the story, these are 0, 1 and 2. Two
        // conditions that both hold only at 3 would then not be reported.
        for (int count = 0; count <= std::ssize(story_.options); ++count) {
            // A condition that can't be read counts as not holding, since `checkFlagText` has
            // already reported it.
            const auto holds = [&](const auto& wording) {
                return markup::conditionHolds(wording.first, count).value_or(false);
            };
            if (std::ranges::count_if(wordings.pairs, holds) > 1)
                return true;
        }
        return false;
    }

    void checkDrawing(const Token& token, const Place& place) const {
        const Result<markup::Drawing> drawing = markup::parseDrawing(token);
        if (!drawing)
            return place.problem("malformed markup: " + drawing.error());
        // Each sheet has its own set of frames, so a frame found only in another sheet is still
        // reported. Without the sheet there is nothing to look in.
        const auto sheet = catalogue_.drawingFrames.find(drawing->imageSheet());
        if (sheet == catalogue_.drawingFrames.end())
            return place.problem(fmt::format("there is no sheet '{}'", drawing->imageSheet()));
        for (const std::string& frame : drawing->frames)
            place.expectKnown(sheet->second, frame, "frame");
    }

    void checkTrigger(const Token& token, const Place& place) const {
        const Result<markup::TriggerAction> action = markup::parseTrigger(token);
        if (!action)
            return place.problem("malformed markup: " + action.error());
        if (const auto* background = std::get_if<markup::ShowBackground>(&*action))
            place.expectKnown(catalogue_.backgrounds, background->style, "background");
        // `lockClearedBy` gives nothing for an action that unlocks nothing, and such an action
        // passes.
        if (const auto lock = lockClearedBy(*action); lock && !catalogue_.unlockable.contains(*lock))
            place.problem("there is no " + *lock);

        const auto* character = std::get_if<markup::PlaceCharacter>(&*action);
        // Only slots from 1 up are looked up among the characters; for the rest there are no
        // animations to compare.
        if (!character || character->slotId <= 0)
            return;
        const auto animations = catalogue_.animations.find(character->slotId);
        if (animations == catalogue_.animations.end())
            return place.problem(fmt::format("there is no character in slot {}", character->slotId));
        for (const std::string& name : character->animations)
            place.expectKnown(animations->second, name, "animation");
    }

    const Story& story_;
    const Catalogue& catalogue_;
    Report& report_;
};

/// A riddle has one alphabet in every language, so its answers are all digits or all capitals.
bool fitsTheWheels(std::string_view answer, std::string_view reference) {
    // The alphabet comes from the reference, so an answer in the other one is caught: with "1842"
    // as reference, "MOON" fails at its first letter. Both alphabets are ASCII, so for an answer
    // that passes, the size in bytes is also the number of wheels. An empty answer passes here and
    // is reported as missing by the caller.
    const char* alphabet = text::toInt(reference) ? "0123456789" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return answer.size() <= kMostWheels && answer.find_first_not_of(alphabet) == std::string_view::npos;
}

} // namespace

void checkReferences(const Story& story, const Catalogue& catalogue, Report& report) {
    const ReferenceCheck references(story, catalogue, report);
    for (const game::Entry& entry : story.entries)
        references.checkEntry(entry);
    for (const game::Option& option : story.options)
        references.checkOption(option);
}

void checkStrings(const Catalogue& catalogue, Report& report) {
    // Every key that anything has or wants, with its text in the first language that has one.
    std::map<std::string, std::string> wanted;
    // `insert` leaves a key that is already there alone, so the text of the first table that has
    // it stays as the reference.
    for (const auto& table : catalogue.strings)
        wanted.insert(table.second.begin(), table.second.end());
    // Adds only the keys that no table has. Their empty text is just a placeholder, and every
    // language will be reported as lacking them.
    for (const std::string& key : catalogue.bookTextKeys)
        wanted.emplace(key, "");

    for (const auto& [locale, table] : catalogue.strings) {
        // Goes through all wanted keys rather than the table's own, so a key that one language
        // alone has is reported for each of the others.
        for (const auto& [key, reference] : wanted) {
            const Place place{fmt::format("string {} ({})", key, locale), report};
            // An absent key and an empty text are treated alike.
            const std::string shown = table.contains(key) ? table.at(key) : "";
            if (shown.empty())
                place.problem("is missing");
            place.expectGlyphs(catalogue, shown);
            if (key.starts_with("TriviaAnswer") && !fitsTheWheels(shown, reference))
                place.problem("can't be spelled on the wheels");
        }
    }
}

} // namespace mw::tools
