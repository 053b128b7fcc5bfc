/*
 * Filters a story's alternatives by the flags they name. Options are grouped by their order and
 * each is tested against its own flag, while the entries of a group share the first one's. Where a
 * test is made, a flag that the lookup doesn't know fails it.
 */
#include "game/Models/Story/Branching.h"

#include <algorithm>

namespace mw::game::branching {
namespace {

std::optional<FlagState> flagOf(const FlagTest& test, const FlagLookup& flags) {
    return test.flagId ? flags(*test.flagId) : std::nullopt;
}

} // namespace

bool holds(const FlagTest& test, const FlagState& flag) {
    // A counter at 3 passes "ge" with "2". A missing operator matches no comparison, so the test
    // fails.
    if (!flag.incrementable)
        return test.flagValue == flag.value;
    return applyFlagOperator(test.flagOperator.value_or(""), test.flagValue.value_or(""), flag.count())
        .value_or(false);
}

std::vector<Option> passingOptions(std::span<const Option> candidates, int order, const FlagLookup& flags) {
    std::vector<Option> options;
    std::ranges::copy_if(candidates, std::back_inserter(options),
                         [&](const Option& option) { return option.order == order; });
    // The size is taken before any test: of two options both may fall, and then the order has
    // none.
    if (options.size() > 1) {
        std::erase_if(options, [&](const Option& option) {
            const auto flag = flagOf(option, flags);
            return !flag || !holds(option, *flag);
        });
    }
    return options;
}

std::vector<Option> offeredOptions(std::span<const Option> candidates, const FlagLookup& flags) {
    std::vector<Option> offered;
    // With orders 1, 2 and 4 the gap at 3 ends the loop and 4 is never offered. An order whose
    // options all fail is skipped without ending it.
    for (int order = 1; std::ranges::count(candidates, order, &Option::order) > 0; ++order) {
        if (auto passing = passingOptions(candidates, order, flags); !passing.empty())
            offered.push_back(std::move(passing.front()));
    }
    return offered;
}

std::vector<Entry> passingEntries(std::span<const Entry> group, const FlagLookup& flags) {
    std::vector<Entry> entries(group.begin(), group.end());
    if (entries.size() > 1) {
        const auto flag = flagOf(group.front(), flags);
        std::erase_if(entries, [&](const Entry& entry) { return !flag || !holds(entry, *flag); });
    }
    return entries;
}

} // namespace mw::game::branching
