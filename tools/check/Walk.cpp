#include "check/Walk.h"

#include "game/Models/Story/Branching.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::tools {
namespace {

namespace markup = game::markup;
using game::Block;

constexpr int kHeroineSlot = 1;

/// What matters about a block on a path, worked out once.
struct Passage {
    std::vector<game::Option> candidates{};
    /// By its flag texts, and by the tests and titles of its options.
    std::set<int> flagsRead{};
    std::vector<markup::PlaceCharacter> characters{};
    Names locksCleared{};
};

Passage passageOf(const Story& story, Block block) {
    Passage passage{.candidates = story.candidates(block)};
    const std::string source = story.text(block, game::StoryText::Text, kLocales.front());
    std::string shown = source;
    for (const game::Option& option : passage.candidates) {
        shown += story.text(option.block(), game::StoryText::Title, kLocales.front());
        if (option.flagId)
            passage.flagsRead.insert(*option.flagId);
    }
    for (const std::string_view inside : markup::findFlagTexts(shown))
        passage.flagsRead.insert(markup::parseFlagText(inside).valueOr({}).flagId);

    for (const markup::Token& token : markup::tokenize(source)) {
        const markup::TriggerAction action = markup::parseTrigger(token).valueOr({});
        if (const auto* character = std::get_if<markup::PlaceCharacter>(&action))
            passage.characters.push_back(*character);
        if (const auto lock = lockClearedBy(action))
            passage.locksCleared.insert(*lock);
    }
    return passage;
}

/// All that one entry hands on to the next.
struct Memory {
    std::map<int, game::FlagState> flags{};
    std::set<int> flagsRead{};

    [[nodiscard]] game::FlagLookup lookup() const {
        return [this](int id) { return flags.contains(id) ? std::optional(flags.at(id)) : std::nullopt; };
    }

    friend auto operator<=>(const Memory&, const Memory&) = default;
};

/// The character save slot in each place of the picture.
using Picture = std::map<std::string, int>;

class Walker {
public:
    Walker(const Story& story, Report& report) : story_(story), report_(report) {
        for (const Block block : story.blocks())
            passages_.emplace(block, passageOf(story, block));
    }

    void walk() {
        Memory blank;
        for (const game::Flag& flag : story_.flags)
            blank.flags[flag.id] = {.incrementable = flag.incrementable};
        if (const game::Entry* first = story_.entryOf({Block::Kind::Entry, 1}))
            visitEntry(*first, blank);
        else
            report_.add("entry 1", "is missing, and every game begins there");
    }

    void reportWhatWasNeverReached(Names locked) {
        for (const auto& [block, passage] : passages_) {
            if (!reached_.contains(block))
                problem(block, "can't be reached");
            else
                std::erase_if(locked, [&cleared = passage.locksCleared](const auto& lock) {
                    return cleared.contains(lock);
                });
        }
        for (const std::string& lock : locked)
            report_.add(lock, "is locked, and no path unlocks it");
    }

private:
    void enterGroup(int entrygroup, const Memory& memory) {
        const std::vector<game::Entry> group = story_.group(entrygroup);
        const std::vector<game::Entry> passing = game::branching::passingEntries(group, memory.lookup());
        if (!group.empty() && passing.size() != 1)
            problem(group.front().block(),
                    fmt::format("{} entries of its group pass on some path", passing.size()));
        if (!passing.empty())
            visitEntry(passing.front(), memory);
    }

    void visitEntry(const game::Entry& entry, const Memory& memory) {
        if (visited_[entry.id].insert(memory).second || path_.contains(entry.block()))
            visit(entry.block(), entry, nullptr, memory, {});
    }

    /// `chosen` is the block's option, and null for the entry itself.
    void visit(Block block, const game::Entry& entry, const game::Option* chosen, Memory memory,
               Picture picture) {
        if (!path_.insert(block).second)
            return problem(block, "a path comes back here and does not end");
        reached_.insert(block);

        const Passage& passage = passages_.at(block);
        memory.flagsRead.insert(passage.flagsRead.begin(), passage.flagsRead.end());
        for (const markup::PlaceCharacter& character : passage.characters)
            picture[character.backgroundSlot] = character.slotId;

        checkSharedOrders(block, passage, memory);
        const std::vector<game::Option> offered =
            game::branching::offeredOptions(passage.candidates, memory.lookup());
        for (const game::Option& option : offered) {
            if (option.spell &&
                std::ranges::none_of(picture, [](const auto& place) { return place.second == kHeroineSlot; }))
                problem(option.block(), "the heroine is not in the picture to cast its spell");
            visit(option.block(), entry, &option, afterChoosing(option, memory), picture);
        }
        if (offered.empty() && chosen && chosen->nextEntrygroup)
            enterGroup(*chosen->nextEntrygroup, memory);
        else if (offered.empty())
            endSeason(entry, memory);
        path_.erase(block);
    }

    void checkSharedOrders(Block block, const Passage& passage, const Memory& memory) {
        for (const game::Option& option : passage.candidates) {
            if (std::ranges::count(passage.candidates, option.order, &game::Option::order) == 1)
                continue;
            const std::size_t passing =
                game::branching::passingOptions(passage.candidates, option.order, memory.lookup()).size();
            if (passing != 1)
                problem(block,
                        fmt::format("{} options of order {} pass on some path", passing, option.order));
        }
    }

    Memory afterChoosing(const game::Option& option, Memory memory) {
        if (!story_.flag(option.setsFlagId))
            return memory;
        const int id = *option.setsFlagId;
        game::FlagState& flag = memory.flags.at(id);
        if (!flag.incrementable && flag.value)
            problem(option.block(), fmt::format("sets flag {} a second time, which a rewind can't undo", id));
        // Pages are laid out from the flags as they are now, not as they were on that day.
        if (memory.flagsRead.contains(id))
            problem(
                option.block(),
                fmt::format("changes flag {} after a page has used it, so the page would change on rereading",
                            id));
        flag.set(option.setsFlagValue);
        return memory;
    }

    void endSeason(const game::Entry& last, const Memory& memory) {
        report_.endings.insert(last.id);
        const auto next = std::ranges::find(story_.entries, last.seasonId + 1, &game::Entry::seasonId);
        if (next != story_.entries.end())
            enterGroup(next->entrygroup, memory);
    }

    void problem(Block block, std::string_view what) { report_.add(story_.place(block), what); }

    const Story& story_;
    Report& report_;
    std::map<Block, Passage> passages_;
    std::map<int, std::set<Memory>> visited_;
    std::set<Block> path_;
    std::set<Block> reached_;
};

} // namespace

void walkEveryPath(const Story& story, const Catalogue& catalogue, Report& report) {
    Walker walker(story, report);
    walker.walk();
    walker.reportWhatWasNeverReached(catalogue.locked);
}

} // namespace mw::tools
