/*
 * Checks the table helpers, mostly on JSON values whose expected results are written out in full.
 * Objects and arrays are both treated as tables: an empty array can stand for an empty object, and
 * array positions act as keys. Other tests cover containers that hold values weakly or work them
 * out late, a reader that joins linked items into pointers, and a printer whose output is caught
 * write by write.
 */
#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/debug/DebugText.h"
#include "zmlibrary/core/tables/WeakContainers.h"
#include "zmlibrary/core/tables/ZMDameReader.h"
#include "zmlibrary/core/tables/ZMLazyTable.h"
#include "zmlibrary/core/tables/ZMTable.h"
#include "zmlibrary/core/tables/ZMTableProxy.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

TEST(ZMTable, DefaultsFillGapsWhileMergingOverwrites) {
    const Json given = R"({"a": false, "sub": {"x": 1}, "empty": [], "list": [7], "plain": 1})"_json;
    const Json other =
        R"({"a": true, "sub": {"x": 2, "y": 3}, "empty": {"z": 1}, "list": [1, 2], "plain": {}})"_json;
    Json table = given;
    // Existing values win, even false, and gaps are filled at each level. The list [7] lacks only
    // its second position, so it takes the 2 and becomes [7, 2].
    EXPECT_EQ(ZMTable::insertDefaultKeys(table, other),
              R"({"a": false, "sub": {"x": 1, "y": 3}, "empty": {"z": 1}, "list": [7, 2], "plain": 1})"_json);
    // With the roles swapped, overwriting must give the same result: the false, the 1 and the 7
    // replace what was there, while keys missing from the given table stay.
    table = other;
    EXPECT_EQ(ZMTable::merge(table, given),
              R"({"a": false, "sub": {"x": 1, "y": 3}, "empty": {"z": 1}, "list": [7, 2], "plain": 1})"_json);
}

TEST(ZMTable, ContainmentGoesDownEveryLevelAndNeverMatchesFalse) {
    // The first table may hold more than the second but not less. Numbers compare by value, so 1.0
    // matches 1, and a number never matches an empty table. A false counts as absent, so it is not
    // found even in an equal table.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"n": {"a": 1.0, "b": 2}})", R"({"n": {"a": 1}})", true},
        {R"({"n": {"a": 1}})", R"({"n": {"a": 1, "b": 2}})", false},
        {R"({"n": 1})", R"({"n": {}})", false},
        {R"({"n": {"a": 1}})", R"({"n": []})", true},
        {R"({"x": false})", R"({"x": false})", false},
        {"[1, 2]", "[1]", true},
        {"[1]", "[1, 2]", false},
    };
    for (const auto& [whole, part, contains] : cases)
        EXPECT_EQ(ZMTable::compare(Json::parse(whole), Json::parse(part)), contains) << whole << part;
}

TEST(ZMTable, ListsAreJoinedSortedAndViewed) {
    Json list{3, 1};
    // Repeats are dropped, including those within the added list, giving 3, 1, 2, 0.
    ZMTable::unionArray(list, {1, 2, 2, 0});
    // The bounds count from zero and include both ends, so just the middle 1 and 2 change places.
    ZMTable::quicksort(list, {.left = 1, .right = 2, .less = std::greater<Json>()});
    EXPECT_EQ(list, (Json{3, 2, 1, 0}));
    // Joining a list to itself must add the original four items once, and not chase its own
    // growing end.
    ZMTable::concatArray(list, list);
    // The key comes back as text, and the first match wins: 1 is at positions 2 and 6.
    EXPECT_EQ(ZMTable::search(list, 1), "2");

    const auto view = ZMTableProxy::newReadOnly(std::make_shared<Json>(list));
    EXPECT_EQ(view.generalTableCopy(), list);
    EXPECT_TRUE(view["8"].is_null());
}

TEST(WeakContainers, AValueGoesWithItsLastOwner) {
    WeakTable<int, int> table;
    auto value = std::make_shared<int>(5);
    table.set(1, value);
    EXPECT_EQ(table.get(1), value);
    value.reset();
    // The pointer returned by the earlier get() was a temporary, so the reset left no owner.
    EXPECT_EQ(table.get(1), nullptr);
}

TEST(ZMLazyTable, WorksEachValueOutOnceAndKeepsAThunkThatThrows) {
    using Lazy = ZMLazyTable<int>;
    Lazy table;
    int attempts = 0;
    // The first attempt throws and the second returns another thunk, which has to be resolved in
    // turn before 10 comes out.
    table.set(1, Lazy::thunk([&] {
                  if (++attempts == 1)
                      throw Error("not yet");
                  return Lazy::thunk([] { return 10; });
              }));
    table.set(3, 30);
    table.set("name", 0);
    // The length is the highest number used as a key, so the gap at 2 does not shorten it and
    // "name" does not count.
    EXPECT_EQ(table.len(), 3);
    EXPECT_THROW((void)table.get(1), Error);
    // This walk retries the kept thunk, then stops at the missing key 2 and does not reach the 30.
    EXPECT_THAT(table.arrayPairs(), ElementsAre(10));
    EXPECT_EQ(table.pairs().size(), 3U);
    // One failure and one success: pairs() used the stored 10.
    EXPECT_EQ(attempts, 2);
    // An empty value removes the key, so the length falls back to 1.
    table.set(3, {});
    EXPECT_EQ(table.len(), 1);
}

TEST(ZMDameReader, LinksItemsAcrossLayersInOrder) {
    Console console;
    Diagnostics diagnostics;
    ZMRequire modules(console, diagnostics);
    // Links name items by id whatever their layer, and an item may link to itself or have no id.
    modules.provideValue("Level", R"({"layers": [{"items": [{"linkId": 1}, {}]}, {"items": [{"linkId": 2}]}],
                                      "links": [{"from": 1, "to": 2}, {"from": 1, "to": 1}]})"_json);
    modules.provideValue("Broken", R"({"links": [{"from": 1, "to": 2}]})"_json);

    const auto level = ZMDameReader::readFile(modules, "Level");
    const auto& first = level->layers[0].items[0];
    const auto& second = level->layers[1].items[0];
    // The addresses are compared, so a link must point at the item inside the level and not at a
    // copy.
    EXPECT_THAT(first.linksTo, ElementsAre(&second, &first));
    EXPECT_THAT(second.linksFrom, ElementsAre(&first));
    // A link to an id that no item has makes the whole read fail.
    EXPECT_THROW((void)ZMDameReader::readFile(modules, "Broken"), Error);
}

TEST(PrintTable, ShowsNestingAndLimitsInFewWrites) {
    Console console;
    std::vector<std::string> writes;
    const auto listener = console.onLine.connect([&](std::string_view text) { writes.emplace_back(text); });
    printTable(console, R"({"a": "1", "b": {"c": [1]}, "key": 1})"_json,
               {.maxDepth = 2, .skipKeys = {"key"}, .customIndent = "."});
    EXPECT_THAT(writes, ElementsAre(R"(printTable call :
.table {
..["a"] = "1",
..["b"] = table {
...["c"] = table {
....(max depth limit reached)
...},
..},
..["key"] = (skipped),
.})"));
    printTable(console, std::vector<int>(7000));
    // Long output is split into several writes, each later one with its own heading. Here the last
    // holds a single entry and the closing brace.
    EXPECT_EQ(writes.back(), "printTable call (cont.) :\n        [6999] = 0,\n    }");
}

} // namespace
} // namespace mw::zm
