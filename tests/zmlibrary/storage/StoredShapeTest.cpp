/*
 * Runs a table of JSON texts through StoredShape::prune, which edits a parsed value in place,
 * answers whether the value fits, and lists what it took out. Members and elements inside a record
 * or list can go one by one while the rest stays. A value that fails as a whole is expected back
 * unchanged with nothing listed, so the answer alone tells of it.
 */
#include "zmlibrary/storage/documents/StoredShape.h"

#include "base/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAreArray;

struct Case {
    const char* name;
    StoredShape shape;
    const char* stored;
    /// What is left, or nothing where the value doesn't fit at all.
    const char* kept;
    // The path of each part taken out, then its value. A list element keeps its stored index, so
    // [2] is still [2] after [1] has gone. Members are listed in name order, which is why book.b
    // comes before count.
    std::vector<std::string> refused{};
};

TEST(StoredShape, TakesOutWhatTheGameNeverWritesAtThePlaceThatHoldsIt) {
    using Shape = StoredShape;
    // With whole(), one member that doesn't fit condemns the record. A missing member doesn't:
    // {"startTime": 1} alone is kept in the list case below.
    const Shape clock = Shape::record({{"startTime", Shape::time()}, {"endTime", Shape::time()}}).whole();
    const Case cases[] = {
        {"a count", Shape::count(), "19.0", "19.0"},
        {"a negative count", Shape::count(), "-1", nullptr},
        {"a count that is no whole number", Shape::count(), "1.5", nullptr},
        {"a count beyond an int", Shape::count(), "2147483648", nullptr},
        {"a count as text", Shape::count(), R"("3")", nullptr},
        {"a boolean that is a number", Shape::flag(), "1", nullptr},
        {"a time before 1970, as a clock set back can give", Shape::time(), "-86400.5", "-86400.5"},
        {"a time no calendar holds", Shape::time(), "1e30", nullptr},
        {"a bounded number at its bound", Shape::whole(14, 20), "20", "20"},
        {"a bounded number past it", Shape::whole(14, 20), "21", nullptr},
        {"either of two", Shape::flag() | Shape::count(), "false", "false"},
        {"neither of two", Shape::flag() | Shape::count(), "-2", nullptr},
        {"anything", Shape(), R"({"a": [1e30]})", R"({"a": [1e30]})"},
        {"a record loses only its member that doesn't fit",
         Shape::record({{"count", Shape::count()}, {"book", Shape::record({}, Shape::flag())}}),
         R"({"count": -1, "book": {"a": true, "b": 7}, "other": -1})",
         R"({"book": {"a": true}, "other": -1})",
         {"book.b: 7", "count: -1"}},
        {"a name that stands for those that begin with it",
         Shape::record({{"kHasDecided*", Shape::flag()}}),
         R"({"kHasDecidedEntry1": true, "kHasDecidedOption2": 0, "kHas": 0})",
         R"({"kHasDecidedEntry1": true, "kHas": 0})",
         {"kHasDecidedOption2: 0"}},
        {"a record that must stay whole goes as one",
         Shape::record({}, clock),
         R"({"a": {"startTime": 1, "endTime": 2}, "b": {"startTime": 1, "endTime": -1e30}})",
         R"({"a": {"startTime": 1, "endTime": 2}})",
         {R"(b: {"endTime":-1e+30,"startTime":1})"}},
        {"a record that is no object", Shape::record({}), "[]", nullptr},
        {"a list loses the elements that don't fit",
         Shape::list(clock),
         R"([{"startTime": 1}, {"startTime": "x"}, 3])",
         R"([{"startTime": 1}])",
         {R"([1]: {"startTime":"x"})", "[2]: 3"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Json value = *parseJson(test.stored);
        // prune works on the value itself, so a copy is needed to show that a refused value was
        // left as it was.
        const Json before = value;
        std::vector<std::string> refused;
        const bool fits = test.shape.prune(value, refused);
        ASSERT_EQ(fits, test.kept != nullptr);
        // Parsed values are compared, not texts, so spacing and member order in kept don't matter.
        EXPECT_EQ(value, test.kept ? *parseJson(test.kept) : before);
        EXPECT_THAT(refused, ElementsAreArray(test.refused));
    }
}

} // namespace
} // namespace mw::zm
