/*
 * Checks the sum question that guards a gate and the wheel that asks for a year of birth, both by
 * touch on a test device with a fixed clock. Helpers read the question from the screen, turn
 * digits and wheel rows into positions, and record what the callbacks say along with the state of
 * the stack at that moment. A test calls begin first, as the helpers need a running library and a
 * stack.
 */
#include "support/base/AbsurdClocks.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/ZMContents/ZMContentParentalGate.h"
#include "zmlibrary/services/ZMContents/ZMContentYearPicker.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMI18n.h"

#include <regex>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Gate = ZMContentParentalGate;
using Picker = ZMContentYearPicker;

/// In the middle of a year in every time zone.
constexpr int kThisYear = 2026;
// Has to fall within kThisYear, since the expected years are counted from that constant and not
// from the clock.
const WallTime kNow{Seconds(1781870400)};

class GateAndPicker : public test::ServicesTest {
protected:
    // Sets the clock in the options before any start reads them.
    GateAndPicker() { setup.options.now = kNow; }

    void begin() {
        start();
        stack = &device->addStack();
    }

    /// What a callback heard, and whether the box had left its stack by then.
    [[nodiscard]] std::function<void()> record(std::string what) {
        // The stack is looked up when the callback runs, not when it is made, so a route may be
        // built before begin replaces the stack.
        return [this, what] { heard.push_back(what + (stack->isEmpty() ? "" : " while shown")); };
    }

    void show(Route route) {
        stack->pushContentAndStart(std::move(route));
        device->wait(600ms);
    }

    /// The two numbers of the question that is shown.
    [[nodiscard]] std::pair<int, int> question() {
        // Both numbers are shown with two digits, so 7 and 12 appear as "07 + 12 = " and are read
        // back as 7 and 12.
        static const std::regex sum(R"(^(\d\d) \+ (\d\d) = $)");
        for (const auto& shown : device->texts())
            if (std::smatch parts; std::regex_match(shown.text, parts, sum))
                return {std::stoi(parts[1]), std::stoi(parts[2])};
        ADD_FAILURE() << "No question is shown";
        // After the recorded failure the caller gets 0 and 0, and the test goes on.
        return {};
    }

    /// The key of a digit, or the erase key for '<'.
    [[nodiscard]] Vec2 key(char name) const {
        const int digit = name - '0';
        // Digits 7 to 9 are in row 0, 1 to 3 in row 2, with 0 and the erase key in row 3. For '5'
        // the column is 4 % 3 - 1 = 0 and the row 2 - 4 / 3 = 1, which is 5 below the centre.
        const auto [column, row] = name == '<'  ? std::pair(1, 3)
                                   : digit == 0 ? std::pair(0, 3)
                                                : std::pair((digit - 1) % 3 - 1, 2 - (digit - 1) / 3);
        return library().screen.center() + Vec2{55.0 * column, -50.0 + 55.0 * row};
    }

    void type(std::string_view keys) {
        for (const char name : keys) {
            device->tap(key(name));
            // Lets each tap be handled before the next one.
            device->frames(2);
        }
        // Long enough for the gate to close after the deciding digit.
        device->wait(1s);
    }

    [[nodiscard]] Route gate() {
        return Route::to<Gate>({.onRightAnswerEvent = record("right"),
                                .onWrongAnswerEvent = record("wrong"),
                                .onCloseEvent = record("closed")});
    }

    [[nodiscard]] Route picker(int targetAge = 15) {
        return Route::to<Picker>({.onConfirm =
                                      [this](int year) {
                                          heard.push_back(std::to_string(year) +
                                                          (stack->isEmpty() ? " when gone" : ""));
                                      },
                                  .targetAge = targetAge});
    }

    /// Where an entry of the wheel stands, from the wheel's centre.
    [[nodiscard]] std::optional<double> rowOf(std::string_view entry) {
        const auto found = device->findText(entry);
        if (!found)
            return std::nullopt;
        // Rows are 24 apart, so 0 is the selected entry, 1 the one below it and -1 the one above.
        return (found->y - wheelCenter().y) / 24;
    }

    [[nodiscard]] Vec2 wheelCenter() const { return library().screen.center() + Vec2{0, -10}; }

    void arrow(int direction) {
        // The arrows sit 72, or three rows, from the centre; 1 taps the lower one, which selects
        // the next entry down.
        device->tap(wheelCenter() + Vec2{0, 72.0 * direction});
        device->wait(600ms);
    }

    void confirm() {
        device->tapText(library().i18n.t("ZMContentYearPicker Confirm"));
        // Only two frames, so that a test can look at what was heard before the box has closed.
        device->frames(2);
    }

    ZMContentStack* stack = nullptr;
};

TEST_F(GateAndPicker, EveryQuestionAddsTwoNumbersOfTwoDigits) {
    begin();
    std::set<int> sums;
    for (int asked = 0; asked < 60; ++asked) {
        show(gate());
        const auto [first, second] = question();
        EXPECT_GE(first, 1);
        EXPECT_GE(second, 1);
        // The gate takes two digits as the answer, so a sum must never have one or three.
        EXPECT_THAT(first + second, testing::AllOf(testing::Ge(10), testing::Le(99)));
        sums.insert(first + second);
        stack->popContent();
    }
    // Guards against a gate that keeps asking the same few questions.
    EXPECT_GT(sums.size(), 20U);
}

TEST_F(GateAndPicker, TheGateOpensOnlyForTheSumTypedOnItsKeys) {
    begin();
    show(gate());
    const auto [first, second] = question();
    const std::string sum = std::to_string(first + second);
    // Erasing nothing does nothing; a digit and its erasure leave no trace.
    type("<");
    // Starts with a digit that differs from the right first one: for 47 the keys are 9<47, for 93
    // they are 1<93. If the erased digit stayed, the answer would be wrong.
    type(std::string(1, sum[0] == '9' ? '1' : '9') + "<" + sum);
    EXPECT_THAT(heard, ElementsAre("right"));
    EXPECT_TRUE(stack->isEmpty());

    const auto wrongs = [](const std::string& right) {
        const char otherLast = right[1] == '9' ? '0' : static_cast<char>(right[1] + 1);
        // For 47 these are 04 and 48, for 49 they are 04 and 40. Neither can equal the sum, which
        // is at least 10.
        return std::vector<std::string>{"0" + right.substr(0, 1), right.substr(0, 1) + otherLast};
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        heard.clear();
        show(gate());
        const auto [a, b] = question();
        // The second digit decides the answer; there is no key to confirm it.
        type(wrongs(std::to_string(a + b))[attempt]);
        EXPECT_THAT(heard, ElementsAre("wrong")) << attempt;
        // A third digit finds nothing to type into.
        EXPECT_TRUE(stack->isEmpty());
    }
}

TEST_F(GateAndPicker, TheGateClosesWithItsButtonOrTheBackKey) {
    begin();
    show(gate());
    // The place of the close button, which raises the close event.
    device->tap(library().screen.center() + Vec2{105, -145});
    device->wait(1s);
    EXPECT_THAT(heard, ElementsAre("closed"));

    heard.clear();
    stack->pushContentAndStart(gate());
    device->wait(300ms);
    // At 300 ms the gate is still opening and ignores the back key. The same key closes it later,
    // and does so without raising any of the three events.
    device->back();
    device->wait(300ms);
    EXPECT_FALSE(stack->isEmpty());
    device->back();
    device->wait(1s);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(GateAndPicker, ThePickerOpensOnThePlaceholderAboveTheTargetAge) {
    begin();
    show(picker());
    // The placeholder stands between two years: with a target age of 15, 2011 is below it and 2010
    // above. Years grow downwards.
    EXPECT_EQ(rowOf(YearWheel::kPlaceholder), 0);
    EXPECT_EQ(rowOf(std::to_string(kThisYear - 15)), 1);
    EXPECT_EQ(rowOf(std::to_string(kThisYear - 16)), -1);

    // The placeholder is no year, so confirming it neither reports nor closes.
    confirm();
    device->wait(1s);
    EXPECT_FALSE(stack->isEmpty());
    EXPECT_THAT(heard, IsEmpty());

    arrow(1);
    confirm();
    // Heard while the box is still shown, as the entry lacks " when gone"; the check after the
    // wait proves it is not reported twice.
    EXPECT_THAT(heard, ElementsAre(std::to_string(kThisYear - 15)));
    device->wait(1s);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(heard, ElementsAre(std::to_string(kThisYear - 15)));
}

TEST_F(GateAndPicker, AClockThatReadsNoCalendarTimeShowsTheYearsUpToTheEpoch) {
    for (const double absurd : test::kAbsurdClocks) {
        SCOPED_TRACE(absurd);
        setup.options.now = WallTime(Seconds(absurd));
        begin();
        show(picker(0));
        arrow(1);
        confirm();
        // Such a clock makes 1970 the current year, and with a target age of 0 that is the entry
        // just below the placeholder.
        EXPECT_THAT(heard, ElementsAre("1970"));
    }
}

TEST_F(GateAndPicker, TheWheelStopsAtItsEnds) {
    struct Case {
        int targetAge;
        /// The arrow's steps, and the year confirmed after them.
        std::vector<int> steps;
        std::optional<int> confirmed;
    };
    for (const auto& [targetAge, steps, confirmed] :
         {Case{100, {-1}, std::nullopt}, Case{100, {-1, 1}, kThisYear - 100}, Case{0, {1}, kThisYear},
          Case{0, {1, 1, 1}, kThisYear}, Case{0, {-1}, kThisYear - 1}}) {
        begin();
        show(picker(targetAge));
        for (const int step : steps)
            arrow(step);
        confirm();
        if (confirmed)
            EXPECT_THAT(heard, ElementsAre(std::to_string(*confirmed))) << targetAge;
        else
            EXPECT_THAT(heard, IsEmpty()) << targetAge;
    }
}

TEST_F(GateAndPicker, TheWheelTurnsUnderAFinger) {
    begin();
    show(picker());
    // Moves the wheel by 48, or two rows: from the placeholder past the entry for age 15 to that
    // for age 14. The range below leaves room for the wheel to run on by up to two more.
    device->drag(wheelCenter() + Vec2{0, 40}, wheelCenter() + Vec2{0, -8}, 400ms);
    device->wait(1s);
    // A reference into the box on the stack, so it is good only while the picker is there; confirm
    // waits just two frames before the last use.
    const auto& wheel = dynamic_cast<const Picker&>(*stack->peekContent()).wheel();
    ASSERT_TRUE(wheel.getYear());
    EXPECT_THAT(*wheel.getYear(), testing::AllOf(testing::Ge(kThisYear - 14), testing::Le(kThisYear - 12)));
    EXPECT_EQ(rowOf(std::to_string(*wheel.getYear())), 0);
    confirm();
    EXPECT_THAT(heard, ElementsAre(std::to_string(*wheel.getYear())));
}

TEST_F(GateAndPicker, ThePickerOffersToLeaveTheAppInsteadOfClosing) {
    begin();
    stack->pushContentAndStart(picker());
    device->wait(300ms);
    // Still opening, so the back key does not bring up the question yet.
    device->back();
    device->frames(2);
    const std::string question = library().i18n.t("ZMBackKeyListenerExitTitle");
    EXPECT_FALSE(device->findText(question));

    device->wait(500ms);
    device->back();
    device->frames(2);
    EXPECT_TRUE(device->findText(question));
    device->tapText(library().i18n.t("ZMBackKeyListenerCancelExit"));
    device->wait(500ms);
    EXPECT_FALSE(device->findText(question));
    EXPECT_FALSE(stack->isEmpty());
    // Declining to leave returns to the picker with its wheel unmoved.
    EXPECT_EQ(rowOf(YearWheel::kPlaceholder), 0);
}

TEST_F(GateAndPicker, SpeakBothLanguages) {
    for (const char* language : {"en", "pt"}) {
        setup.options.device.locale = language;
        for (const auto& [name, route] : {std::pair("gate", gate()), std::pair("picker", picker())}) {
            begin();
            show(route);
            if (std::string_view(name) == "gate")
                type("4");
            for (const auto& shown : device->texts())
                EXPECT_THAT(shown.text, testing::Not(testing::HasSubstr("ZMContent"))) << name;
            device->keepShot(std::string(name) + '-' + language);
        }
    }
}

} // namespace
} // namespace mw::zm
