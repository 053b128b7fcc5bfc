/*
 * Searches the story depth first from entry 1, handing on the flags set so far and the flags that
 * pages have read. `visitEntry` calls `visit` for the entry's block, `visit` calls itself for each
 * option offered, and where none is, `enterGroup` or `endSeason` leads on to another entry. On the
 * way back each call returns the locks that every way on clears: what the choices have in common,
 * plus what the block itself clears. Answers are kept by entry and `Memory`, so ways that meet in
 * the same state are walked on from once. `walk` has to run before `reportWhatWasNeverReached`,
 * which reads what it gathered.
 */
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
    // The first language is enough, because `checkText` reports any other whose tokens or flag
    // texts differ from it.
    const std::string source = story.text(block, game::StoryText::Text, kLocales.front());
    std::string shown = source;
    for (const game::Option& option : passage.candidates) {
        // The titles of the options are shown on this block's page, so a flag they use is read
        // here, before any option is chosen. They stay out of `source`, whose tokens alone are
        // searched for triggers.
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
    // Has to be part of what is compared: with the same flags but other pages read, a later choice
    // may or may not change a page already seen.
    std::set<int> flagsRead{};

    // The function returned holds `this`, so it must not outlive the `Memory` it came from.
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
        // Worked out for all blocks at the start, since `visit` looks them up with `at`, which
        // throws for one that isn't there.
        for (const Block block : story.blocks())
            passages_.emplace(block, passageOf(story, block));
    }

    void walk() {
        Memory blank;
        // Every flag gets a state before the first step, so that `afterChoosing` can fetch it with
        // `at`.
        for (const game::Flag& flag : story_.flags)
            blank.flags[flag.id] = {.incrementable = flag.incrementable};
        if (const game::Entry* first = story_.entryOf({Block::Kind::Entry, 1}))
            unlockedOnEveryPath_ = visitEntry(*first, blank);
        else
            report_.add("entry 1", "is missing, and every game begins there");
    }

    // Sorts each lock by how far the walk cleared it. Only blocks that were reached take locks off
    // `neverUnlocked`, so one cleared in an unreachable block still counts as never unlocked. One
    // cleared in just one of two branches leaves that list, but is not in `unlockedOnEveryPath_`,
    // and gets the second message.
    void reportWhatWasNeverReached(const Names& locked) {
        Names neverUnlocked = locked;
        for (const auto& [block, passage] : passages_) {
            if (!reached_.contains(block))
                problem(block, "can't be reached");
            else
                std::erase_if(neverUnlocked, [&cleared = passage.locksCleared](const auto& lock) {
                    return cleared.contains(lock);
                });
        }
        for (const std::string& lock : locked) {
            if (neverUnlocked.contains(lock))
                report_.add(lock, "is locked, and no path unlocks it");
            else if (!unlockedOnEveryPath_.contains(lock))
                report_.add(lock, "is locked, and some path to an ending never unlocks it");
        }
    }

private:
    // Each of these answers what every way on from there to an ending unlocks.

    Names enterGroup(int entrygroup, const Memory& memory) {
        const std::vector<game::Entry> group = story_.group(entrygroup);
        const std::vector<game::Entry> passing = game::branching::passingEntries(group, memory.lookup());
        // Exactly one entry should pass. With several the walk goes on with the first, and with
        // none the path stops and unlocks nothing more. An empty group is left to `checkOption`,
        // which reports it.
        if (!group.empty() && passing.size() != 1)
            problem(group.front().block(),
                    fmt::format("{} entries of its group pass on some path", passing.size()));
        return passing.empty() ? Names{} : visitEntry(passing.front(), memory);
    }

    Names visitEntry(const game::Entry& entry, const Memory& memory) {
        // This reference stays valid through the recursion below, as a `std::map` doesn't move its
        // elements when others are inserted.
        std::map<Memory, Names>& known = visited_[entry.id];
        // An entry still on the path has only a placeholder for an answer. It goes on into `visit`
        // instead, which reports the loop and returns at once.
        if (const auto found = known.find(memory); found != known.end() && !path_.contains(entry.block()))
            return found->second;
        // A way that comes back here is named as a fault, and so is taken to unlock nothing.
        known.try_emplace(memory);
        // Each entry begins with an empty picture, so its answer depends on nothing but the entry
        // and `memory`, and can be kept under these two.
        Names ahead = visit(entry.block(), entry, nullptr, memory, {});
        known[memory] = ahead;
        return ahead;
    }

    /// `chosen` is the block's option, and null for the entry itself.
    Names visit(Block block, const game::Entry& entry, const game::Option* chosen, Memory memory,
                Picture picture) {
        // `memory` and `picture` are copies, so what one option changes doesn't reach the options
        // beside it. `insert` gives false when the block is already on the current path.
        if (!path_.insert(block).second) {
            problem(block, "a path comes back here and does not end");
            return {};
        }
        reached_.insert(block);

        const Passage& passage = passages_.at(block);
        // Comes before the options are tried, so that one which changes a flag shown on its own
        // page is caught as well.
        memory.flagsRead.insert(passage.flagsRead.begin(), passage.flagsRead.end());
        for (const markup::PlaceCharacter& character : passage.characters)
            picture[character.backgroundSlot] = character.slotId;

        checkSharedOrders(block, passage, memory);
        const std::vector<game::Option> offered =
            game::branching::offeredOptions(passage.candidates, memory.lookup());
        // No value means that no way has been tried yet. That differs from an empty set, which
        // says that some way unlocks nothing and must keep the result empty.
        std::optional<Names> onEveryWay;
        const auto meet = [&onEveryWay](const Names& ahead) {
            if (!onEveryWay)
                onEveryWay = ahead;
            else
                std::erase_if(*onEveryWay, [&ahead](const auto& lock) { return !ahead.contains(lock); });
        };
        // The first answer is taken whole and each later one only removes: ways that unlock {A, B}
        // and {B, C} leave {B}.
        for (const game::Option& option : offered) {
            if (option.spell &&
                std::ranges::none_of(picture, [](const auto& place) { return place.second == kHeroineSlot; }))
                problem(option.block(), "the heroine is not in the picture to cast its spell");
            meet(visit(option.block(), entry, &option, afterChoosing(option, memory), picture));
        }
        // What comes next matters only when nothing is offered. An entry without offered options
        // has no `chosen`, and so ends the season.
        if (offered.empty() && chosen && chosen->nextEntrygroup)
            meet(enterGroup(*chosen->nextEntrygroup, memory));
        else if (offered.empty())
            meet(endSeason(entry, memory));
        // Only the way being walked belongs in `path_`. Left in, the block would look like a loop
        // to the next way that passes through it.
        path_.erase(block);

        Names unlocked = onEveryWay.value_or(Names{});
        // Added after the ways are compared, because whoever comes through this block clears these
        // locks whatever she chooses next.
        unlocked.insert(passage.locksCleared.begin(), passage.locksCleared.end());
        return unlocked;
    }

    void checkSharedOrders(Block block, const Passage& passage, const Memory& memory) {
        for (const game::Option& option : passage.candidates) {
            // An order that one option has to itself is left alone, even if that option doesn't
            // pass. Of several that share an order, exactly one has to pass in each state: with
            // orders 1, 2, 2 only the last two are tested.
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
        // An option that sets no flag, or one the story doesn't have, leaves the memory as it was.
        if (!story_.flag(option.setsFlagId))
            return memory;
        const int id = *option.setsFlagId;
        game::FlagState& flag = memory.flags.at(id);
        // Looks at the flag as it was before this choice, so it has to come before `set`. Counters
        // may be raised again and again.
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

    Names endSeason(const game::Entry& last, const Memory& memory) {
        // Noted as an ending even when another season follows. The first entry listed with the
        // next season's number names the group that opens it, and flags and pages read carry over.
        // After the last season nothing more can be unlocked.
        report_.endings.insert(last.id);
        const auto next = std::ranges::find(story_.entries, last.seasonId + 1, &game::Entry::seasonId);
        return next == story_.entries.end() ? Names{} : enterGroup(next->entrygroup, memory);
    }

    void problem(Block block, std::string_view what) { report_.add(story_.place(block), what); }

    const Story& story_;
    Report& report_;
    std::map<Block, Passage> passages_;
    /// By entry, then by what it was entered with: what every way on from it unlocks.
    std::map<int, std::map<Memory, Names>> visited_;
    std::set<Block> path_;
    std::set<Block> reached_;
    Names unlockedOnEveryPath_;
};

} // namespace

void walkEveryPath(const Story& story, const Catalogue& catalogue, Report& report) {
    Walker walker(story, report);
    walker.walk();
    walker.reportWhatWasNeverReached(catalogue.locked);
}

} // namespace mw::tools
