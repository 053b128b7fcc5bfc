/*
 * Tests how flags decide which story options and entries are offered, and how a counter flag
 * changes. The helpers build rows with little more than an id, an order and a flag test, and
 * compare results by id. A small fixed table of flags stands in for the saved ones.
 */
#include "game/Models/Story/Branching.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

using testing::ElementsAre;

constexpr int kMood = 1;
constexpr int kUnset = 2;
constexpr int kCounter = 3;

// Three cases matter to the tests: a flag with a value, a flag known but never set, and an id that
// is not known at all.
std::optional<FlagState> flags(int id) {
    switch (id) {
    case kMood:
        return FlagState{.value = "calm"};
    case kUnset:
        return FlagState{};
    case kCounter:
        return FlagState{.incrementable = true, .value = "10"};
    default:
        return std::nullopt;
    }
}

template <class Row>
Row tested(int id, const FlagTest& test) {
    Row row;
    row.id = id;
    // Assigns just the FlagTest part of the row, so the id set above stays. Row has to derive from
    // FlagTest.
    static_cast<FlagTest&>(row) = test;
    return row;
}

Option option(int id, int order, const FlagTest& test = {}) {
    auto row = tested<Option>(id, test);
    row.order = order;
    return row;
}

template <class Row>
std::vector<int> ids(const std::vector<Row>& rows) {
    std::vector<int> found;
    for (const Row& row : rows)
        found.push_back(row.id);
    return found;
}

std::vector<int> offered(const std::vector<Option>& candidates) {
    return ids(branching::offeredOptions(candidates, flags));
}

TEST(Branching, ComparesCountersAsNumbers) {
    // The flag is on the left: "gt" with 9 asks whether 10 > 9. Compared as text, "10" would come
    // before "9" and the answer would be no. "ne" holds for none of the three, not even where the
    // numbers differ.
    const std::vector<std::pair<const char*, std::vector<bool>>> holdsFor9And10And11{
        {"gt", {true, false, false}}, {"ge", {true, true, false}},  {"lt", {false, false, true}},
        {"le", {false, true, true}},  {"eq", {false, true, false}}, {"ne", {false, false, false}}};
    for (const auto& [name, expected] : holdsFor9And10And11) {
        std::vector<bool> actual;
        for (const char* operand : {"9", "10", "11"})
            actual.push_back(branching::holds({kCounter, name, operand}, *flags(kCounter)));
        EXPECT_EQ(actual, expected) << name;
    }
}

TEST(Branching, OffersOneOptionOfEachOrderUpToTheFirstGap) {
    const FlagTest fails{.flagId = kMood, .flagValue = "angry"};
    const FlagTest passes{.flagId = kMood, .flagValue = "calm"};

    // Option 1 is alone in its order and is offered although its test fails. Nothing has order 3,
    // so option 4 is not reached. The result follows the order, not the list.
    EXPECT_THAT(offered({option(4, 4), option(2, 2), option(1, 1, fails)}), ElementsAre(1, 2));
    // With several options in one order the tests do count, and the first that passes wins.
    EXPECT_THAT(offered({option(1, 1, fails), option(2, 1, passes), option(3, 1, passes)}), ElementsAre(2));
    // Option 3 names no known flag and so does not pass among rivals. Order 2 then offers nothing,
    // but it is no gap, and order 3 still follows.
    EXPECT_THAT(offered({option(1, 1), option(2, 2, fails), option(3, 2), option(4, 3)}), ElementsAre(1, 4));
    // A flag that was never set passes a test that asks for no value.
    EXPECT_THAT(
        offered({option(1, 1, {.flagId = kUnset, .flagValue = "x"}), option(2, 1, {.flagId = kUnset})}),
        ElementsAre(2));
}

TEST(Branching, TestsAGroupAgainstTheFlagOfItsFirstEntry) {
    const std::vector group{tested<Entry>(1, {.flagId = kMood, .flagValue = "angry"}),
                            tested<Entry>(2, {.flagId = kUnset}),
                            tested<Entry>(3, {.flagId = kUnset, .flagValue = "calm"})};

    // Entry 1 names kMood, so all three values are compared with "calm". Entry 3 passes although
    // it names another flag itself.
    EXPECT_THAT(ids(branching::passingEntries(group, flags)), ElementsAre(3));
    // An entry that is alone is not tested, like an option alone in its order.
    EXPECT_THAT(ids(branching::passingEntries(std::span(group).first(1), flags)), ElementsAre(1));
}

TEST(FlagState, TakingBackLowersACounterByOneAndNeverBelowZero) {
    FlagState counter{.incrementable = true};
    counter.takeBack();
    EXPECT_EQ(counter.value, "0");
    counter.set("3");
    // Setting a counter adds to it: 3 + 1 = 4, and taking back one leaves 3.
    counter.set("1");
    counter.takeBack();
    EXPECT_EQ(counter.value, "3");
}

} // namespace
} // namespace mw::game
