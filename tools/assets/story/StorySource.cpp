/*
 * Turns lines of text into database rows. `readStory` passes the files through one `Reader`, which
 * sorts each line by its first word into a definition, the start of a block, a wording or a token.
 * Definitions fill name tables that later lines look up, and these outlast the file, so the order
 * of the files matters. Wordings and tokens gather in the open block, whose text becomes a row
 * when the next block or the end of the file closes it. Helpers throw a plain `Error`, to which
 * `readFile` adds the file and line.
 */
#include "assets/story/StorySource.h"

#include "base/Error.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace mw::tools {
namespace {

using Words = std::vector<std::string_view>;
using Columns = std::map<std::string, std::string>;
// The transparent comparison lets `find` and `contains` take a string_view as it is.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The order in which a paragraph's lines must come: `awaitedLocale` steps through it.
constexpr std::array<std::string_view, 2> kLocales{"en", "pt"};
constexpr std::string_view kBetweenLanguages = " // ";

// From the word a writer puts before "=" to the column it fills.
const ByName<std::string> kEntryColumns{{"season", "season_id"}, {"day", "day"},
                                        {"group", "entrygroup"}, {"background", "background"},
                                        {"image", "image"},      {"sound", "sound"}};
const ByName<std::string> kOptionColumns{{"entry", "entry_id"},
                                         {"under", "option_id"},
                                         {"order", "order"},
                                         {"next", "next_entrygroup"},
                                         {"spell", "spell"}};

template <class T>
const T& lookUp(const ByName<T>& known, std::string_view name, std::string_view what) {
    const auto found = known.find(name);
    if (found == known.end())
        throw Error(fmt::format("there is no {} '{}'", what, name));
    return found->second;
}

// The names of one table must be unique: `emplace` leaves the first meaning in place and reports
// the clash.
void define(ByName<std::string>& known, std::string_view name, std::string_view meaning) {
    if (!known.emplace(name, meaning).second)
        throw Error(fmt::format("'{}' is defined twice", name));
}

// Writes the number back from its int, so that one value has one spelling in ids and text keys.
std::string number(std::string_view word) {
    const std::optional<int> value = text::toInt(word);
    if (!value)
        throw Error(fmt::format("'{}' is not a whole number", word));
    return std::to_string(*value);
}

// Splits at the first separator only: "a:b:c" cut at ":" gives "a" and "b:c".
std::pair<std::string_view, std::string_view> cut(std::string_view whole, std::string_view separator) {
    const std::size_t at = whole.find(separator);
    if (at == std::string_view::npos)
        throw Error(fmt::format("expected '{}' in '{}'", separator, whole));
    return {whole.substr(0, at), whole.substr(at + separator.size())};
}

/// Without the comment, if there is one.
Words wordsOf(std::string_view line) {
    // Runs of spaces leave empty words behind, which have to go before words are counted or picked
    // by position.
    Words words = text::split(line.substr(0, line.find('#')), ' ');
    std::erase(words, std::string_view());
    return words;
}

// Both limits are inclusive and count the first word too. There must be a first word, as the
// message quotes it.
void expectWords(const Words& words, std::size_t least, std::size_t most) {
    if (words.size() < least || words.size() > most)
        throw Error(fmt::format("'{}' is followed by the wrong number of words", words.front()));
}

/// The words after a definition's name, as the settings of a token.
std::string settingsOf(const Words& words, std::size_t first = 2) {
    // Every setting brings its own "|" in front, so the result can follow an id or another setting
    // directly, and is empty when there are none.
    std::string settings;
    for (std::size_t index = first; index < words.size(); ++index)
        settings.append("|").append(words[index]);
    return settings;
}

class Reader {
public:
    void readFile(const fs::path& file) {
        file_ = file;
        line_ = 0;
        // The lines and words below are views into this string, so it has to outlive the loop.
        const std::string source = readSource(file);
        try {
            for (const std::string_view line : text::split(source, '\n')) {
                ++line_;
                readLine(text::trimmed(line));
            }
            // No line follows the last block to close it, and a block mustn't run on into the next
            // file.
            endBlock();
        } catch (const Error& error) {
            throw SourceError(file, line_, error.what());
        }
    }

    // Empties the reader, so it is called once, after the last file.
    [[nodiscard]] std::vector<StoryRow> takeRows() { return std::move(rows_); }

private:
    /// The entry or option being read.
    struct Block {
        // "Season3Entry12" for entry 12 of season 3; the keys of its texts add "Title",
        // "Notification" or "Text".
        std::string keyPrefix;
        int line = 0;
        Columns text{};
        // Counts the lines of the running text in both languages together. An odd count means a
        // paragraph still waits for its second language.
        std::size_t paragraphLines = 0;
    };

    void readLine(std::string_view line) {
        const Words words = wordsOf(line);
        if (words.empty())
            return;
        const std::string_view first = words.front();
        if (first.ends_with(':')) {
            // Cuts the line itself, not its words, so a "#" or a double space within the wording
            // is kept.
            const auto [label, wording] = cut(line, ":");
            readWording(label, withFlagIds(text::trimmed(wording)));
        } else if (first.starts_with('@')) {
            addToken(tokenFor(words));
        } else if (first == "entry" || first == "option") {
            beginBlock(words);
        } else {
            readDefinition(words);
        }
    }

    void readDefinition(const Words& words) {
        const std::string_view kind = words.front();
        if (kind == "flag" || kind == "counter") {
            expectWords(words, 3, 3);
            // "flag 3 door" files "3" under "door", for conditions, settings and wordings to look
            // up, and also adds a row to the table.
            define(flags_, words[2], number(words[1]));
            addRow("flag",
                   {{"id", number(words[1])}, {"incrementable", kind == "counter" ? "true" : "false"}});
        } else if (kind == "cast") {
            expectWords(words, 3, std::max<std::size_t>(words.size(), 3));
            // "cast 5 anna x=1" is kept as "5|x=1", ready to go behind "slotId=" in a token. It
            // makes no row.
            define(cast_, words[2], number(words[1]) + settingsOf(words, 3));
        } else if (kind == "place" || kind == "sprite") {
            expectWords(words, 2, words.size());
            define(kind == "place" ? places_ : sprites_, words[1], settingsOf(words));
        } else {
            throw Error(fmt::format("a line can't begin with '{}'", kind));
        }
    }

    void beginBlock(const Words& words) {
        // Comes before anything of the new block is stored, since the old one's text still has to
        // be filed under its own key.
        endBlock();
        expectWords(words, 2, words.size());
        const bool isEntry = words.front() == "entry";
        Columns columns{{"id", number(words[1])}};
        for (std::size_t index = 2; index < words.size(); ++index) {
            const auto [name, value] = cut(words[index], "=");
            // Entries and options both take a condition, but only options change a flag. On an
            // entry, "sets" falls through to the lookup, which rejects it.
            if (name == "when")
                readCondition(value, columns);
            else if (!isEntry && (name == "sets" || name == "raises"))
                readSetting(name == "raises" ? std::string(value) + ":1" : std::string(value), columns);
            else
                columns[lookUp(isEntry ? kEntryColumns : kOptionColumns, name, "setting")] = value;
        }

        // An option's texts are filed under the season of the entry above it.
        if (isEntry)
            season_ = number(columns["season_id"]);
        // The season's row is added by the first entry that names it, ahead of that entry's own
        // row.
        if (isEntry && seasons_.insert(season_).second)
            addRow("season", {{"id", season_}});
        // Has to come before `addRow`, which takes the columns and with them the id.
        block_ =
            Block{fmt::format("Season{}{}{}", season_, isEntry ? "Entry" : "Option", columns["id"]), line_};
        addRow(words.front(), std::move(columns));
    }

    /// "flag:value", "counter:operator:number", or just "flag" for one that is not set.
    void readCondition(std::string_view condition, Columns& columns) const {
        const Words parts = text::split(condition, ':');
        expectWords(parts, 1, 3);
        columns["flag_id"] = lookUp(flags_, parts.front(), "flag");
        // "gold:>=:3" gives the value "3" and the operator ">="; "door:1" gives only a value. With
        // "door" alone both columns are left out.
        if (parts.size() > 1)
            columns["flag_value"] = parts.back();
        if (parts.size() > 2)
            columns["flag_operator"] = parts[1];
    }

    void readSetting(std::string_view setting, Columns& columns) const {
        const auto [flag, value] = cut(setting, ":");
        // "sets" and "raises" fill the same columns, so a second one of either kind finds the id
        // already there.
        if (!columns.emplace("sets_flag_id", lookUp(flags_, flag, "flag")).second)
            throw Error("an option can change only one flag");
        columns["sets_flag_value"] = value;
    }

    void readWording(std::string_view label, const std::string& wording) {
        Block& block = currentBlock();
        if (label == "title" || label == "reminder") {
            // A title or reminder holds both languages on one line and becomes a row at once,
            // without touching the paragraph count.
            const auto [english, portuguese] = cut(wording, kBetweenLanguages);
            addRow("i18n", {{"id", block.keyPrefix + (label == "title" ? "Title" : "Notification")},
                            {"en", std::string(english)},
                            {"pt", std::string(portuguese)}});
            return;
        }
        if (label != awaitedLocale())
            throw Error(fmt::format("expected '{}:'", awaitedLocale()));
        // The first line of each language opens its text; later ones are set off by a blank line.
        // With two languages, counts 0 and 1 are those first lines.
        const bool isFirst = block.paragraphLines++ < kLocales.size();
        block.text[std::string(label)].append(isFirst ? "" : "\n\n").append(wording);
    }

    /// A token follows its paragraph with nothing in between. The layout keeps white space around triggers,
    /// and this way exactly one paragraph break is left.
    void addToken(const std::string& token) {
        // Between the two languages of a paragraph, the token would land after it in one text and
        // before it in the other.
        expectWholeParagraph();
        for (const std::string_view locale : kLocales)
            currentBlock().text[std::string(locale)] += token;
    }

    [[nodiscard]] std::string tokenFor(const Words& words) const {
        const std::string_view direction = words.front().substr(1);
        // Only a place takes a third word, the face.
        expectWords(words, 2, places_.contains(direction) ? 3 : 2);
        const std::string_view name = words[1];
        if (direction == "scene")
            return fmt::format("{{background:style={}}}", name);
        if (direction == "drawing")
            return fmt::format("{{image:{}}}", name);
        // fmt passes "%02d" through unchanged, so it stands in the finished token as written.
        if (direction == "sprite")
            return fmt::format("{{sprite:format={}%02d{}}}", name, lookUp(sprites_, name, "sprite"));
        if (direction == "chapter")
            return fmt::format("{{unlockChapter:key={}}}", name);
        if (direction == "clothes") {
            const auto [category, group] = cut(name, "/");
            return fmt::format("{{unlockEquipment:categoryName={}|equipmentName={}}}", category, group);
        }
        // With "anna" kept as "5|x=1" and "left" as "|y=2", "@left anna 4" gives
        // "{character:slotId=5|x=1|backgroundSlot=left|y=2|animations=face_4}". The name "none"
        // needs no cast line and gives slot 0.
        return fmt::format("{{character:slotId={}|backgroundSlot={}{}{}}}",
                           name == "none" ? "0" : lookUp(cast_, name, "character"), direction,
                           lookUp(places_, direction, "direction or place"),
                           words.size() > 2 ? fmt::format("|animations=face_{}", words[2]) : "");
    }

    /// Turns "<<name|" into "<<id=3|".
    [[nodiscard]] std::string withFlagIds(std::string_view wording) const {
        std::string result;
        // Goes on behind the "|" each time, so what has been replaced isn't searched again. A "<<"
        // with no "|" after it throws.
        while (text::contains(wording, "<<")) {
            const auto [before, flagText] = cut(wording, "<<");
            const auto [name, rest] = cut(flagText, "|");
            result += fmt::format("{}<<id={}|", before, lookUp(flags_, name, "flag"));
            wording = rest;
        }
        return result.append(wording);
    }

    void endBlock() {
        if (!block_)
            return;
        // Throws if the last paragraph lacks a language, before any of the block's text is filed.
        expectWholeParagraph();
        block_->text["id"] = block_->keyPrefix + "Text";
        // Doesn't use `addRow`, which would give the line being read now instead of the one where
        // the block began. A block without wording still gets its row, with the id alone.
        rows_.push_back({"i18n", std::move(block_->text), file_, block_->line});
        block_.reset();
    }

    Block& currentBlock() {
        if (!block_)
            throw Error("this belongs under an entry or an option");
        return *block_;
    }

    std::string_view awaitedLocale() { return kLocales[currentBlock().paragraphLines % kLocales.size()]; }

    // After an "en:" line the count is 1 and "pt" is awaited, so this throws; after the "pt:" line
    // "en" is due again and it passes.
    void expectWholeParagraph() {
        if (awaitedLocale() != kLocales.front())
            throw Error(fmt::format("the paragraph above lacks its '{}:'", awaitedLocale()));
    }

    void addRow(std::string_view table, Columns columns) {
        rows_.push_back({std::string(table), std::move(columns), file_, line_});
    }

    // Flags map to an id, the cast to an id with settings, places and sprites to settings alone.
    ByName<std::string> flags_;
    ByName<std::string> cast_;
    ByName<std::string> places_;
    ByName<std::string> sprites_;
    std::set<std::string> seasons_;
    // Stays until the next entry, so that options, which name no season, can use it in their keys.
    std::string season_;
    std::optional<Block> block_;
    std::vector<StoryRow> rows_;
    fs::path file_;
    int line_ = 0;
};

} // namespace

std::vector<StoryRow> readStory(const std::vector<fs::path>& files) {
    Reader reader;
    for (const fs::path& file : files)
        reader.readFile(file);
    return reader.takeRows();
}

} // namespace mw::tools
