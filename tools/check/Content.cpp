/*
 * Reads the built resources into two plain values, a story and a catalogue of what a story may
 * refer to, and answers lookups on the story. Both loaders go through a small reader over the
 * resource folder, which turns a failed read, parse or query into an `Error`, so the helpers that
 * fill the catalogue hold no error handling of their own. The story's lookups scan its vectors,
 * and the pointers they return point into those vectors, so they last only while the vectors stay
 * unchanged. Locks are compared as strings: the catalogue and the triggers of a text build them
 * with the same two functions, and would stop matching if one side spelled them differently.
 */
#include "check/Content.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Files.h"
#include "game/Configs/GameDB.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudioConfig.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::tools {
namespace {

namespace fs = std::filesystem;
using game::Block;

// The length of this list is also the count that a glyph has to reach in commonGlyphs(), so a font
// added here can only narrow the set of glyphs.
constexpr std::array kTextFonts{"Neuton-Light.fnt", "Neuton-Italic.fnt", "Neuton-Extrabold.fnt",
                                "Neuton-Extrabold-shadow.fnt"};

// Keeps the folder's path beside `Files` because listing a folder and opening a database need a
// real path, not a resource name.
class Resources {
public:
    explicit Resources(const fs::path& folder) : folder_(folder), files_({.resources = folder}) {}

    [[nodiscard]] bool has(std::string_view name) const { return files_.exists(name); }

    [[nodiscard]] std::string read(std::string_view name) const {
        std::optional<std::string> bytes = files_.read(name);
        if (!bytes)
            throw Error(fmt::format("{} can't be read", (folder_ / name).string()));
        return *std::move(bytes);
    }

    [[nodiscard]] Json json(std::string_view name) const {
        Result<Json> parsed = parseJson(read(name));
        if (!parsed)
            throw Error(fmt::format("{}: {}", name, parsed.error()));
        return *std::move(parsed);
    }

    // The subfolder has to end in a slash, since it is joined to the file names as plain text. A
    // folder that can't be opened gives an empty list rather than an `Error`, and nested folders
    // aren't entered.
    [[nodiscard]] std::vector<std::string> filesIn(const std::string& subfolder) const {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(folder_ / subfolder, missing))
            names.push_back(subfolder + file.path().filename().string());
        return names;
    }

    // The row type alone picks the table. The database is opened anew for each call and closed on
    // return, so the rows own all that they hold.
    template <class Row>
    [[nodiscard]] std::vector<Row> storyRows() const {
        zm::Database database = open(game::GameDB::kStoryFile);
        Result<std::vector<Row>> rows = zm::Table<Row>(database).select();
        if (!rows)
            throw Error(fmt::format("{}: {}", database.path().string(), rows.error()));
        return *std::move(rows);
    }

    /// The two columns of a query: a number and a text.
    [[nodiscard]] std::map<int, std::string> pairs(std::string_view file, const std::string& query) const {
        zm::Database database = open(file);
        std::map<int, std::string> found;
        const Status status = database.query({query}, [&](const zm::Database::Record& row) {
            // A number that can't be read becomes 0 and a text that can't be read becomes empty.
            // When two rows share a number, the later one wins.
            found[row.values[0].as<int>().value_or(0)] = row.values[1].as<std::string>().value_or("");
            return Status();
        });
        if (!status)
            throw Error(fmt::format("{}: {}", database.path().string(), status.error()));
        return found;
    }

private:
    // Read only, so that a check leaves the shipped databases as they were built.
    [[nodiscard]] zm::Database open(std::string_view file) const {
        return {folder_ / zm::Databases::kShippedFolder / file, {.readOnly = true}};
    }

    fs::path folder_;
    Files files_;
};

// The leading word keeps a chapter and a garment apart, as both kinds share the catalogue's sets.
std::string lockName(std::string_view chapterKey) {
    return fmt::format("chapter {}", chapterKey);
}

std::string lockName(std::string_view category, std::string_view garment) {
    return fmt::format("garment {}/{}", category, garment);
}

Names keysOf(const Json& object) {
    Names keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}

// A background counts only if its picture is there, while the themes are taken from the audio
// configuration without a look at their files.
void addPicturesAndSounds(const Resources& resources, Catalogue& catalogue) {
    for (const std::string_view style : game::markup::kBackgroundStyles)
        if (resources.has(game::markup::backgroundFile(style)))
            catalogue.backgrounds.emplace(style);
    for (const auto& [name, sound] : game::audioConfig().sounds)
        if (sound.isBackground)
            catalogue.themes.insert(name);
    catalogue.spells = keysOf(resources.json("assets/ContentSpell/SpellsData.json"));
    catalogue.icons = keysOf(member(
        resources.json("assets/ContentEntrySelection/ContentEntrySelection-sheet.json"), "frameIndex"));
    // The image's path is the key, and the frames come from the JSON beside it: "fox-sheet.png" is
    // described by "fox-sheet.json". An image without that file ends the load with an `Error`.
    for (const std::string& file : resources.filesIn("assets/ContentEntry/Drawings/"))
        if (file.ends_with("-sheet.png"))
            catalogue.drawingFrames[file] =
                keysOf(member(resources.json(text::replaced(file, ".png", ".json")), "frameIndex"));
}

void addCharacters(const Resources& resources, Catalogue& catalogue) {
    // Skeleton configurations by element id. They are matched with the slots in code, because the
    // two tables are in different database files. Not const, as the lookup below uses operator[],
    // which gives an empty text for an unknown element.
    auto skeletons = resources.pairs("avatarData.sqlite",
                                     "select element.id, base_config from element join avatarskeleton "
                                     "on type_name = 'Skeleton' and type_id = avatarskeleton.id");
    // The element id is cast to text because pairs() reads its second column as a string; it is
    // turned back into a number below.
    for (const auto& [slot, element] :
         resources.pairs("characterSave.sqlite", "select id, cast(element_id as text) from slotsave")) {
        // An animation plays only if the skeleton's file has it and one of the character's states lists it.
        const Json config = parseJson(skeletons[text::toInt(element).value_or(0)]).valueOr({});
        const auto file = textAt(config, "json");
        const Names drawn = file ? keysOf(member(resources.json(*file), "animations")) : Names();
        // Taking the reference creates the slot's set at once, so a slot with nothing to play is
        // still in the map, with an empty set.
        Names& playable = catalogue.animations[slot];
        for (const Json& state : member(config, "animationStates"))
            for (const Json& name : member(state, "animations"))
                if (drawn.contains(name.get<std::string>()))
                    playable.insert(name.get<std::string>());
    }
}

void addWardrobe(const Resources& resources, Catalogue& catalogue) {
    // Both calls share one filter, so the ids of the names and of the categories cover the same
    // groups.
    const auto groups = [&](const std::string& column) {
        return resources.pairs("equipmentShopData.sqlite",
                               "select id, " + column + " from shopequipmentgroup where product is null");
    };
    auto categories = groups("category");
    const auto saved =
        resources.pairs("equipmentShopSave.sqlite",
                        "select shopequipmentgroup_id, lower(unlocked) from shopequipmentgroupsave");
    for (const auto& [id, name] : groups("name")) {
        catalogue.unlockable.insert(lockName(categories[id], name));
        // A group without a saved row is unlockable but not locked. With a row, only "true" in any
        // letter case means open.
        if (saved.contains(id) && saved.at(id) != "true")
            catalogue.locked.insert(lockName(categories[id], name));
    }
}

void addBook(const game::ContentMagicBookData& book, Catalogue& catalogue) {
    Names& keys = catalogue.bookTextKeys;
    for (const game::SectionConfig& section : book.sectionConfigs) {
        keys.insert(section.title);
        for (const game::ChapterConfig& chapter : section.chapters) {
            catalogue.unlockable.insert(lockName(chapter.key));
            if (chapter.lockedByText)
                catalogue.locked.insert(lockName(chapter.key));

            const game::LayoutConfig& page = chapter.layoutConfig;
            keys.insert(
                {page.title, page.subtitle, page.smallText, page.descriptionTitle, page.descriptionText});
            keys.insert(page.textsByPage.begin(), page.textsByPage.end());
        }
    }
    // Blank fields of a page were inserted along with the rest, and an empty text is no key to
    // look up.
    keys.erase("");
}

std::set<char32_t> commonGlyphs(const Resources& resources) {
    constexpr std::string_view kGlyphLine = "char id=";
    std::map<char32_t, std::size_t> fontsWith;
    for (const char* font : kTextFonts) {
        const std::string description = resources.read(font);
        for (std::string_view line : text::split(description, '\n')) {
            if (line.starts_with(kGlyphLine)) {
                line.remove_prefix(kGlyphLine.size());
                // For "char id=65 x=2" the prefix is gone by now, so the text up to the space is
                // "65", the letter A. Lines are counted, not fonts, so the total equals the number
                // of fonts only while a font lists a glyph once.
                ++fontsWith[static_cast<char32_t>(text::toInt(line.substr(0, line.find(' '))).value_or(0))];
            }
        }
    }
    std::set<char32_t> glyphs;
    for (const auto& [glyph, fonts] : fontsWith)
        if (fonts == kTextFonts.size())
            glyphs.insert(glyph);
    return glyphs;
}

// Gives the first row with the id. An empty id equals no row's, so callers may pass a parent that
// isn't set and get null.
template <class Row>
const Row* withId(const std::vector<Row>& rows, std::optional<int> id) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

const game::Flag* Story::flag(std::optional<int> id) const {
    return withId(flags, id);
}

const game::Entry* Story::entryOf(Block block) const {
    if (block.kind == Block::Kind::Entry)
        return withId(entries, block.id);
    // Options may be each other's parents by mistake, so the climb is bounded.
    const game::Option* option = withId(options, block.id);
    // Among n options a chain without a loop takes at most n - 1 climbs, so the bound never cuts
    // one short. A parent id that no option has ends the climb with null.
    for (std::size_t depth = 0; option && option->optionId && depth < options.size(); ++depth)
        option = withId(options, option->optionId);
    return option ? withId(entries, option->entryId) : nullptr;
}

std::vector<game::Entry> Story::group(int entrygroup) const {
    std::vector<game::Entry> found;
    std::ranges::copy_if(entries, std::back_inserter(found),
                         [&](const auto& entry) { return entry.entrygroup == entrygroup; });
    return found;
}

std::vector<game::Option> Story::candidates(Block block) const {
    std::vector<game::Option> found;
    std::ranges::copy_if(options, std::back_inserter(found), [&](const auto& option) {
        // Entries and options are numbered separately, so the block's kind decides which parent is
        // compared. Only direct children match: an option below another option isn't a candidate
        // of the entry.
        return (block.kind == Block::Kind::Entry ? option.entryId : option.optionId) == block.id;
    });
    return found;
}

std::vector<Block> Story::blocks() const {
    std::vector<Block> all;
    std::ranges::transform(entries, std::back_inserter(all), &game::Entry::block);
    std::ranges::transform(options, std::back_inserter(all), &game::Option::block);
    return all;
}

std::string Story::text(Block block, game::StoryText type, std::string_view locale) const {
    const game::Entry* entry = entryOf(block);
    // The season is part of the key, so the block's entry has to be found first. A block that
    // hangs on nothing is looked up under season 0.
    const auto found = texts.find(game::I18nDB::key(entry ? entry->seasonId : 0, block, type));
    return found == texts.end() ? "" : found->second.in(locale).value_or("");
}

std::string Story::place(Block block) const {
    const game::Entry* entry = entryOf(block);
    // The day is left out for a block without an entry, which then reads just "option 51".
    return fmt::format("{}{} {}", entry ? fmt::format("day {}, ", entry->day) : "",
                       text::lowered(block.getClass()), block.id);
}

std::optional<std::string> lockClearedBy(const game::markup::TriggerAction& action) {
    if (const auto* chapter = std::get_if<game::markup::UnlockChapter>(&action))
        return lockName(chapter->key);
    if (const auto* garment = std::get_if<game::markup::UnlockEquipment>(&action))
        return lockName(garment->categoryName, garment->equipmentName);
    return std::nullopt;
}

Story loadStory(const fs::path& resources) {
    const Resources built(resources);
    // The values follow the order of the first three members of `Story`; the texts start empty and
    // are filled below.
    Story story{built.storyRows<game::Entry>(), built.storyRows<game::Option>(),
                built.storyRows<game::Flag>()};
    // If two rows share an id, emplace keeps the first.
    for (const game::I18N& row : built.storyRows<game::I18N>())
        story.texts.emplace(row.id, row);
    return story;
}

game::ContentMagicBookData loadBook(const std::filesystem::path& resources) {
    return game::ContentMagicBookData::load(Files({.resources = resources}));
}

// The helpers only insert into the catalogue and don't read what another has put there, so their
// order doesn't matter.
Catalogue loadCatalogue(const fs::path& resources) {
    const Resources built(resources);
    Catalogue catalogue{.glyphs = commonGlyphs(built)};
    addPicturesAndSounds(built, catalogue);
    addCharacters(built, catalogue);
    addWardrobe(built, catalogue);
    addBook(loadBook(resources), catalogue);

    const Json constants = built.json("DefaultTagsData/Constants.json");
    // Only whole numbers from 0 up count as a price; an option with a negative, fractional or text
    // value is left out.
    for (const auto& cost : member(member(constants, "energyConfig"), "energyByOptionId").items())
        if (cost.value().is_number_unsigned())
            catalogue.pricedOptions.insert(text::toInt(cost.key()).value_or(0));
    for (const std::string_view locale : kLocales) {
        // Flattening turns nested objects into one level of paths: {"menu": {"play": "Go"}}
        // becomes "/menu/play", which loses its first slash and ends as "menu.play". The values
        // have to be strings, as get() throws on another type.
        const Json table = built.json(fmt::format("Localization/{}/Strings.json", locale)).flatten();
        for (const auto& item : table.items())
            catalogue.strings[std::string(locale)][text::replaced(item.key().substr(1), "/", ".")] =
                item.value().get<std::string>();
    }
    return catalogue;
}

} // namespace mw::tools
