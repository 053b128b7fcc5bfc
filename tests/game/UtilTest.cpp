/*
 * Checks two text helpers at their edges: the label for a length of time, and the markup that
 * colours parts of a text.
 */
#include "game/Util.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(TimeLabel, ShowsTheFieldsThatMatterAndSurvivesAnyNumber) {
    using Limits = std::numeric_limits<double>;
    // Fractions are cut off, not rounded, and from one day on the seconds are dropped: 86401
    // differs from 86400 only by a space in place of the colon. Negative times count as zero, and
    // times without a usable number give dashes.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.9, "00:59"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {86400, "1d 00:00"},
        {86401, "1d 00 00"},
        {12 * 86400 + 3660, "12d 01:01"},
        {-5, "00:00"},
        {Limits::infinity(), "--:--"},
        {Limits::max(), "--:--"},
        {Limits::quiet_NaN(), "--:--"},
    };
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(Util::newTimeLabel(Seconds(seconds)), label) << seconds;
}

TEST(ColourMarkup, MapsBytesOfThePlainText) {
    const Color red{1, 0, 0, 128 / 255.0};
    const Color blue{0, 0, 1};
    const auto parsed = Util::parseColorForCharacter("a<color=FF000080>é</color>b<color=0000ffff>c</color>");
    EXPECT_EQ(parsed.text, "aébc");
    // The keys count bytes from 1, and é takes two in UTF-8: a is 1, é is 2 and 3, b is 4 and c is
    // 5.
    EXPECT_THAT(parsed.colorForCharacter, ElementsAre(Pair(2, red), Pair(3, red), Pair(5, blue)));

    // A colour that is never closed runs to the end of the text.
    const auto open = Util::parseColorForCharacter("a<color=0000FFFF>b");
    EXPECT_EQ(open.text, "ab");
    EXPECT_THAT(open.colorForCharacter, ElementsAre(Pair(2, blue)));

    // Six digits, a digit that is not hexadecimal and a tag that breaks off: the text comes back
    // unchanged, tags included.
    for (const char* malformed : {"<color=FF0000>a</color>", "<color=FF00008G>a", "a<color="}) {
        EXPECT_EQ(Util::parseColorForCharacter(malformed).text, malformed);
        EXPECT_THAT(Util::parseColorForCharacter(malformed).colorForCharacter, IsEmpty());
    }
}

} // namespace
} // namespace mw::game
