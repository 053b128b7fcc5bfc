/*
 * Pushes and pops small logging contents on a real stack to check their order, their starts and
 * stops, and the touches that get through. The fixture registers a factory for each known path, so
 * a route is turned into a Page that writes + and its path on start, and - and its path on stop.
 * Tests compare the joined paths, bottom first, followed by the log, so one string tells both what
 * is on the stack and what happened. Loading and placeholder contents are followed over simulated
 * time. A last table covers the choice of launch images.
 */
#include "zmlibrary/stage/ZMContentStack.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "support/stage/TestStage.h"
#include "zmlibrary/stage/ZMContents/LaunchImage.h"
#include "zmlibrary/stage/ZMContents/ZMContentLoading.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;

class Page final : public Content {
public:
    struct Config {
        int scroll = 0;
    };

    Page(ZMContentStack& stack, Route route, std::string& log)
        : Content(stack, std::move(route)), log_(log) {}

private:
    void onStart() override { log_ += "+" + route().path(); }
    void onStop() override { log_ += "-" + route().path(); }

    // Refers to the fixture's log, which must outlive the page because stopping writes to it.
    std::string& log_;
};

/// The paths under which the fixture knows a `Page`, and one that it does not know.
struct A {
    static constexpr std::string_view kPath = "A";
    static constexpr bool kNeedsConfig = false;
};
struct B {
    static constexpr std::string_view kPath = "B";
    static constexpr bool kNeedsConfig = false;
};
struct C {
    static constexpr std::string_view kPath = "C";
    static constexpr bool kNeedsConfig = false;
};
// The fixture registers no factory for this path, so a push has to fall back on the placeholder.
struct Missing {
    static constexpr std::string_view kPath = "Screens.Missing";
    static constexpr bool kNeedsConfig = false;
};

Route page(char name) {
    switch (name) {
    case 'A':
        return Route::to<A>();
    case 'B':
        return Route::to<B>();
    default:
        // Any letter but A and B ends up here, not just C.
        return Route::to<C>();
    }
}

class ZMContentStackTest : public testing::Test {
protected:
    explicit ZMContentStackTest(Device profile = {}) : device(folders, {.device = std::move(profile)}) {
        // The loading content draws from this sheet, so the frames must exist before a test shows
        // it.
        test::addSheet(folders, "zmlibrary/ZMAssets/ZMContentLoading/ZMContentLoading-sheet",
                       {"loading1", "loading2", "loading3", "loading4"}, {86, 26});
        for (const std::string_view path : {A::kPath, B::kPath, C::kPath})
            device.services().modules.provideValue(
                path, ContentModule([this](ZMContentStack& on, Route route) {
                    return std::make_shared<Page>(on, std::move(route), log);
                }));
    }

    void pushAll(std::string_view names) {
        // The last letter ends up on top. Clearing the log afterwards leaves just what the test
        // itself causes.
        for (const char name : names)
            stack.pushContentAndStart(page(name));
        log.clear();
    }
    std::string shown() const { return text::join(stack.paths(), ""); }

    /// Whether a touch gets past everything on the stage.
    bool touchPasses(Vec2 point) {
        bool passed = false;
        // Hears a touch that nothing on the stage has taken, and lasts for this one call.
        const Subscription listener =
            device.engine().input().onTouch([&](const TouchEvent&) { return passed = true; });
        device.tap(point);
        return passed;
    }

    // Declared before the device and so destroyed after it, since pages may still log while the
    // stack is torn down.
    std::string log;
    test::TestFolders folders;
    test::TestStage device;
    ZMContentStack& stack = device.addStack();
};

TEST_F(ZMContentStackTest, CountsPositionsFromEitherEnd) {
    EXPECT_EQ(stack.peekContent(), nullptr);
    // On top of AB, 0 and the too large 9 both mean the top. Counting from the top, -1 goes below
    // B and -2 below A, while 1 is the lowest place from the bottom.
    for (const auto& [index, order] :
         {std::pair{0, "ABC"}, {-1, "ACB"}, {-2, "CAB"}, {1, "CAB"}, {9, "ABC"}}) {
        pushAll("AB");
        stack.pushContentAtIndex(index, Route::to<C>());
        // The log adds nothing to the expected order, because a push without a start calls no
        // onStart.
        EXPECT_EQ(shown() + log, order) << index;
        stack.popAllContents();
    }
    pushAll("AB");
    const auto under = stack.pushUnderContentAndStart(*stack.peekContent(), Route::to<C>());
    EXPECT_EQ(shown() + log, "ACB+C");
    // For peeking, -1 is the top itself, so -2 is the content right below it. Positive positions
    // count from 1 at the bottom, which makes the same content number 2.
    EXPECT_EQ(stack.peekContent(-2), under.get());
    EXPECT_EQ(stack.popContentAtIndex(2), under);
    EXPECT_EQ(under->currentContentStack(), nullptr);
    // The content has left the stack, so there is no place below it and null comes back.
    EXPECT_EQ(stack.pushUnderContent(*under, Route::to<C>()), nullptr);
    // Two contents remain, so 3 is out of range. Popping throws there, where pushing at 9 was
    // accepted.
    EXPECT_THROW(stack.popContentAtIndex(3), Error);
    EXPECT_EQ(shown(), "AB");
}

TEST_F(ZMContentStackTest, CoveredContentsThatFinishLeaveWhenTheyAreUncovered) {
    pushAll("AABC");
    // Positions 2 and 3 are the second A and B. Both stop at once but keep their places, as C
    // still covers them.
    stack.peekContent(2)->finish();
    stack.peekContent(3)->finish();
    EXPECT_EQ(shown() + log, "AABC-A-B");
    EXPECT_EQ(stack.popContent()->route().path(), "C");
    // Popping C uncovers B and then the second A, which leave without stopping again. The first A
    // never finished and ends the chain.
    EXPECT_EQ(shown() + log, "A-A-B-C");
}

TEST_F(ZMContentStackTest, APopThatReentersOrIsRepeatedTakesNoOtherContent) {
    pushAll("AB");
    Content& top = *stack.peekContent();
    // Popping cancels this transition, so the finish below runs inside the pop that is already
    // under way.
    top.transitionTo(top, {.alpha = 0, .onCancel = [&] {
                               top.finish([&] { stack.pushContentAndStart(Route::to<C>()); });
                           }});
    stack.popContent();
    top.finish();
    // B stops once despite three requests to leave, A stays, and the callback's push still
    // happens.
    EXPECT_EQ(shown() + log, "AC-B+C");
}

TEST_F(ZMContentStackTest, StoppingPopsEverythingFromTheTop) {
    pushAll("ABC");
    stack.gameObject_stop();
    EXPECT_EQ(shown() + log, "-C-B-A");
    EXPECT_EQ(stack.popContent(), nullptr);
    EXPECT_TRUE(device.printed("popContent on an empty contentStack"));
}

TEST_F(ZMContentStackTest, ARouteBringsBackWhatItsContentWroteIntoIt) {
    const auto first = stack.pushContentAndStart(Route::to<A>());
    // Copied before the scroll is written. That the copy later yields 42 shows that copies of a
    // route share one config.
    const Route wayBack = first->route();
    first->route().config<Page::Config>().scroll = 42;
    stack.popContent();
    EXPECT_EQ(stack.pushContent(wayBack)->route().config<Page::Config>().scroll, 42);
    // The config keeps its type, and asking for another one throws instead of converting.
    EXPECT_THROW((void)wayBack.config<LoadingConfig>(), Error);
}

TEST_F(ZMContentStackTest, AnUnknownPathGivesAPlaceholderThatLocksWhileItFadesAndLeavesOnATouch) {
    const Vec2 corner{5, 5};
    stack.pushContentAndStart(Route::to<Missing>());
    EXPECT_THAT(stack.paths(), ElementsAre(ZMDefaultContent::kPath));
    EXPECT_FALSE(touchPasses(corner));
    // Outlasts the fade, after which touches beside the text pass although the placeholder is
    // still there.
    device.wait(500ms);
    EXPECT_TRUE(touchPasses(corner));
    device.tapText("Default Content");
    EXPECT_FALSE(touchPasses(corner));
    device.wait(500ms);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_TRUE(touchPasses(corner));
}

TEST_F(ZMContentStackTest, TheLoadingContentHoldsAllTouchesAndLeavesWithWhatCoversIt) {
    // The callback runs when the loading ends, and here it pops B, which by then lies on top.
    stack.pushContentAndStartWithConfigurableLoading({.callback = [&] { stack.popContent(); }},
                                                     Route::to<A>());
    stack.pushContentAndStart(Route::to<B>());
    // A negative x lies left of the stage's origin, so the hold reaches beyond its edge.
    EXPECT_FALSE(touchPasses({-7, 575}));
    device.wait(4900ms);
    EXPECT_THAT(stack.paths(), ElementsAre(ZMContentLoading::kPath, "B"));
    // Completes five seconds. B goes first, and A takes the place of the loading content and
    // starts.
    device.wait(100ms);
    EXPECT_EQ(shown() + log, "A+B-B+A");
    EXPECT_TRUE(touchPasses({160, 240}));
}

TEST_F(ZMContentStackTest, AStackThatStopsWhileLoadingPushesNothing) {
    stack.pushContentAndStartWithLoading(Route::to<A>());
    stack.gameObject_stop();
    // Longer than the five seconds of loading, so a push that was still pending would have come by
    // now.
    device.wait(6s);
    EXPECT_EQ(shown(), "");
}

class SimulatedStackTest : public ZMContentStackTest {
protected:
    SimulatedStackTest() : ZMContentStackTest(Device::simulatedPhone()) {}
};

TEST_F(SimulatedStackTest, LoadingOnlyWaitsForTheNextTick) {
    stack.pushContentAndStartWithConfigurableLoading({.callback = [&] { log += "callback"; }},
                                                     Route::to<A>());
    // Not even the loading content is shown in the meantime.
    EXPECT_EQ(shown() + log, "");
    device.frames();
    // The callback comes before the start of A.
    EXPECT_EQ(shown() + log, "Acallback+A");
}

TEST(LaunchImage, DependsOnPlatformShapeAndSharpness) {
    struct Case {
        ZMDevices platform;
        Size screen;
        double pixelsPerUnit;
        std::string_view first;
        // Zero unless a row says otherwise, as the Windows Phone row does for its wide screen.
        double rotation = 0;
    };
    // The same 320 by 520 screen gives different files on Android and iOS. A density of 2.1 picks
    // an @2x file for the iPad, while 1.5 on tvOS does not.
    const Case cases[] = {
        {{.android = true}, {320, 520}, 2, "Default-568h@2x.png"},
        {{.winphone = true}, {480, 320}, 2, "Default.png", -90},
        {{.ios = true}, {320, 568}, 2, "Default-568h@2x.png"},
        {{.ios = true}, {320, 520}, 2, "Default@2x~iphone.png"},
        {{.ios = true}, {320, 480}, 1, "Default~iphone.png"},
        {{.ios = true, .iPad = true}, {360, 480}, 2.1, "Default-Portrait@2x~ipad.png"},
        {{.tvOS = true}, {480, 270}, 1.5, "Default-Landscape~ipad.png"},
    };
    for (const Case& test : cases) {
        const ZMScreenDimensions screen{.screenWidth = test.screen.width, .screenHeight = test.screen.height};
        const LaunchImage first = launchImages(test.platform, screen, test.pixelsPerUnit).front();
        EXPECT_EQ(first.file, test.first);
        EXPECT_EQ(first.rotation, test.rotation) << test.first;
    }
}

} // namespace
} // namespace mw::zm
