/*
 * Runs the button kinds through touches on a test stage, from bare touch handling up to image,
 * skeleton, toggle and slot buttons. Every button from add() sits at 100, 100, and the shared
 * touch points are chosen around a face of 40 by 20. The recorder writes its calls into the log,
 * and heard() empties that log, so a comparison sees only what came since the last one. Several
 * tests also watch the back key, which is locked while a button is held.
 */
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Shapes.h"
#include "support/zmskeleton/TestSkeletons.h"
#include "zmlibrary/controls/buttons/ButtonAttachment.h"
#include "zmlibrary/controls/buttons/ButtonBasic.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/controls/buttons/ButtonOld.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

constexpr Vec2 kInside{110, 100};
// The very corner of a 40 by 20 area around 100, 100, which still counts as inside.
constexpr Vec2 kEdge{120, 110};
constexpr Vec2 kOutside{200, 100};

/// Writes down every call that a button gets.
class Recorder : public ButtonBase {
public:
    using Config = std::vector<std::string>*;

    // Capitals mark the two overridden methods and small letters the callbacks, so the log shows
    // their order against each other.
    Recorder(const SkeletonServices&, Config log)
        : ButtonBase({.onReleaseInBounds = note(log, "click"),
                      .onPress = note(log, "press"),
                      .onDrag = note(log, "drag"),
                      .onCrossToInBounds = note(log, "in"),
                      .onCrossToOutBounds = note(log, "out"),
                      .onReleaseOutBounds = note(log, "miss"),
                      .onCancel = note(log, "cancel")}),
          log_(log) {
        setTouchSize({40, 20});
    }

    void pressed() override { log_->emplace_back("DOWN"); }
    void released() override { log_->emplace_back("UP"); }

private:
    static ButtonAction note(Config log, const char* what) {
        return [=] { log->emplace_back(what); };
    }

    Config log_;
};

class ButtonsTest : public testing::Test {
protected:
    ButtonsTest() {
        folders.addImage("up.png", {40, 20}, {0, 0, 1});
        folders.addImage("down.png", {60, 30}, {1, 0, 0});
        // Only the held poses change the scale; the two passing animations just last 0.1 seconds,
        // so a test can catch each by name and then wait it out.
        folders.resources.write("assets/General/bt_simple.json", R"({"skeleton": {"width": 160, "height": 80},
            "slots": [{"name": "button", "attachment": "_group/button"}],
            "animations": {"pressing": {"duration": 0.1}, "pressed": {"bones": {"root": {"scale": 0.5}}},
                           "releasing": {"duration": 0.1}, "released": {"bones": {"root": {"scale": 1}}}}})");
    }

    template <class Kind>
    std::shared_ptr<Kind> add(typename Kind::Config config) {
        auto button = game.engine().stage().add<Kind>(game.services(), std::move(config));
        button->setPosition(100, 100);
        return button;
    }

    void stroke(const std::vector<Vec2>& points) {
        game.down(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            game.move(points[i]);
        game.up(points.back());
    }

    std::string heard() { return text::join(std::exchange(log, {}), " "); }
    bool backKeyLocked() const { return game.services().backKey.isLocked(); }
    static std::shared_ptr<Rect> face() { return std::make_shared<Rect>(Size{40, 20}); }

    static std::string playing(const ButtonBaseSkeleton& button) {
        return button.skeleton().getCurrentAnimationData("general")->animation.name;
    }

    test::TestFolders folders;
    test::TestSkeletons game{folders};
    std::vector<std::string> log;
};

TEST_F(ButtonsTest, FollowsAFingerThroughItsBounds) {
    add<ButtonOf<Recorder>>(&log);
    // Leaving the bounds releases the button at once and gives "out" instead of "drag"; coming
    // back presses it again. A finger that lands outside and slides in also presses it, and
    // letting go outside is a miss.
    const std::pair<std::vector<Vec2>, std::string> cases[] = {
        {{kInside, kEdge}, "DOWN press drag click UP"},
        {{kInside, kOutside, {250, 0}}, "DOWN press UP out drag miss"},
        {{kInside, kOutside, kInside}, "DOWN press UP out DOWN in click UP"},
        {{kOutside, kInside}, "DOWN press drag click UP"}};
    for (const auto& [points, calls] : cases) {
        stroke(points);
        EXPECT_EQ(heard(), calls);
        EXPECT_FALSE(backKeyLocked());
    }
}

TEST_F(ButtonsTest, LetsOtherTouchesPass) {
    const auto button = add<ButtonOf<Recorder>>(&log);
    int passed = 0;
    const Subscription below = game.engine().input().onTouch([&](const TouchEvent&) { return ++passed; });
    game.engine().input().setMultitouch(true);

    game.down(kInside);
    game.down(kInside, 2);
    game.up(kInside, 2);
    button->zmbutton().setActive(false);
    game.up(kInside);
    game.tap(kInside);
    button->zmbutton().setActive(true);
    button->zmbutton().setTouchAreaPosition({100, 0});
    game.tap(kInside);
    // Six pass: two from the second finger, two from the tap while inactive and two from the tap
    // beside the moved area. The first finger's release still goes to the button, although it was
    // switched off meanwhile.
    EXPECT_EQ(passed, 6);
    EXPECT_EQ(heard(), "DOWN press click UP");

    // The area has moved by 100, so the former outside is now its centre.
    game.tap(kOutside);
    EXPECT_EQ(heard(), "DOWN press click UP");
}

TEST_F(ButtonsTest, HoldsTheBackKeyUntilItIsCancelledOrRemoved) {
    const auto button = add<ButtonOf<Recorder>>(&log);
    game.down(kInside);
    EXPECT_TRUE(backKeyLocked());
    button->zmbutton().cancelTouch();
    EXPECT_FALSE(backKeyLocked());
    // After the cancel, lifting the finger brings neither a click nor a miss.
    game.up(kInside);
    EXPECT_EQ(heard(), "DOWN press cancel UP");

    game.down(kInside);
    button->removeSelf();
    EXPECT_FALSE(backKeyLocked());
}

TEST_F(ButtonsTest, AMadeUpTapWorksLikeARealOne) {
    const auto button = add<ButtonOf<Recorder>>(&log);
    // These go straight to the touch area, past the input system. The tap outside then shows that
    // the button no longer holds a touch.
    for (const auto phase : {TouchEvent::Phase::Began, TouchEvent::Phase::Ended})
        button->zmbutton().touchArea().dispatch(TouchEvent{.phase = phase, .position = kInside});
    game.tap(kOutside);
    game.tap(kInside);
    EXPECT_EQ(heard(), "DOWN press click UP DOWN press click UP");
}

TEST_F(ButtonsTest, AContentButtonIsTintedAndShrunkWhilePressed) {
    const auto button = add<ButtonBasic>({.contents = face});
    game.down(kEdge);
    EXPECT_NEAR(game.colorAt(kInside).r, 0.75, 0.01);
    // Pressed content shrinks to nine tenths, 40 to 36, so it reaches from 82 to 118 and still
    // covers the sampled point.
    EXPECT_EQ(button->contents().contentWidth(), 36);
    game.up(kEdge);
    EXPECT_EQ(game.colorAt(kInside), kWhite);
}

TEST_F(ButtonsTest, AnImageButtonSwapsItsLooks) {
    const auto button = add<ButtonOld>({.style = {.defaultImage = "up.png",
                                                  .overImage = "down.png",
                                                  .labelColor = {kBlack, kWhite},
                                                  .pressedLabelYOffset = 3}});
    button->setLabel("Go");
    EXPECT_EQ(game.colorAt({117, 100}), (Color{0, 0, 1}));
    EXPECT_EQ(game.findText("Go"), (Vec2{100, 100}));
    // 128 lies beyond the 40-wide default image, which ends at 120, but within the 60-wide pressed
    // one, so the touch area takes in the larger of the two.
    game.down({128, 100});
    EXPECT_EQ(game.colorAt({117, 100}), (Color{1, 0, 0}));
    EXPECT_EQ(game.findText("Go"), (Vec2{100, 103}));
}

TEST_F(ButtonsTest, ASkeletonButtonPlaysItsFourAnimations) {
    const auto button = add<ButtonSkeleton>({.skeleton = simpleButtonSkeleton(face)});
    button->gameObject_start();
    EXPECT_EQ(playing(*button), "released");
    game.down(kEdge);
    EXPECT_EQ(playing(*button), "pressing");
    game.wait(300ms);
    EXPECT_EQ(button->skeleton().getObjectFromSlot("button")->contentWidth(), 20);
    game.up(kEdge);
    EXPECT_EQ(playing(*button), "releasing");
    game.wait(300ms);
    EXPECT_EQ(playing(*button), "released");
}

TEST_F(ButtonsTest, AnActionMayRemoveItsButtonOrThrow) {
    // Holding the button weakly leaves its ownership to the stage, so expired() proves that
    // removal from within its own action really frees it.
    std::weak_ptr<ButtonSkeleton> button;
    const auto build = [&](ButtonAction action) {
        button = add<ButtonSkeleton>({.skeleton = simpleButtonSkeleton(face), .action = {action}});
        button.lock()->gameObject_start();
    };
    build([&] { button.lock()->removeSelf(); });
    game.tap(kInside);
    EXPECT_TRUE(button.expired());
    EXPECT_FALSE(game.printed("WARNING : ZMSkeleton"));

    build([] { throw Error("broken"); });
    game.tap(kInside);
    // The exception ends up in the list of errors instead of leaving tap(), and the back key is
    // released all the same.
    EXPECT_THAT(std::exchange(game.errors, {}), testing::ElementsAre("broken"));
    EXPECT_FALSE(backKeyLocked());
}

TEST_F(ButtonsTest, AToggleChangesItsStateFromItsOwnAction) {
    using Toggle = ButtonMultiState<bool>;
    // The action replaces the very button that is running it, so that button has to survive until
    // its action returns.
    const Toggle::Builder flip = [&](Toggle& toggle) {
        return std::make_shared<ButtonBaseSkeleton>(
            game.services(),
            ButtonBaseSkeleton::Config{.skeleton = simpleButtonSkeleton(face),
                                       .action = {[&] { toggle.setState(!toggle.currentState()); }}});
    };
    const auto toggle = add<Toggle>({.size = {40, 20}, .stateBuilders = {{false, flip}, {true, flip}}});
    const auto first = toggle->current().weak_from_this();
    EXPECT_EQ(playing(toggle->current<ButtonBaseSkeleton>()), "released");
    toggle->gameObject_start();

    game.tap(kInside);
    EXPECT_TRUE(toggle->currentState());
    EXPECT_TRUE(first.expired());
    // The new button goes on with the release that the old one began.
    EXPECT_EQ(playing(toggle->current<ButtonBaseSkeleton>()), "releasing");
    game.tap(kInside);
    EXPECT_FALSE(toggle->currentState());
    toggle->gameObject_stop();
    EXPECT_TRUE(toggle->current<ButtonBaseSkeleton>().gameObject_isDead());

    // A builder that returns a complete button already on the stage is refused.
    const auto whole = [&](Toggle&) { return add<ButtonBasic>({.contents = face}); };
    EXPECT_THROW(add<Toggle>({.stateBuilders = {{false, whole}}}), Error);
}

TEST_F(ButtonsTest, AButtonInASlotTakesTouchesAndStopsWithTheSkeleton) {
    // The slot at 400, 400 answers a tap near 100, 100, which fits a skeleton scale of one
    // quarter; likewise the button's 160 by 80 gives 40 by 20.
    folders.resources.write("panel.json",
                            R"({"slots": [{"name": "ok", "attachment": "_bt/ok", "x": 400, "y": 400}]})");
    const auto ok =
        buttonAttachment<ButtonSkeleton>(game.services(), {.skeleton = simpleButtonSkeleton(face),
                                                           .action = {[&] { log.emplace_back("ok"); }}});
    const auto panel = game.engine().stage().add<ZMSkeleton>(
        game.services(),
        SkeletonConfig{.json = "panel.json", .customAttachmentConfigs = {.button = {{"ok", ok}}}});
    panel->gameObject_start();
    game.frames();
    game.tap(kInside);
    EXPECT_EQ(heard(), "ok");
    panel->gameObject_stop();
    EXPECT_TRUE(panel->getObjectFromSlot<ButtonSkeleton>("ok")->skeleton().gameObject_isDead());
}

} // namespace
} // namespace mw::zm
