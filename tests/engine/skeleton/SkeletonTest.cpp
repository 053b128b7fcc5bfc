/*
 * Poses one small skeleton, read from JSON text, and checks the numbers and notifications that
 * come out. Some tests pose an animation directly at a given time; others go through the animation
 * state, where update() passes time and apply() writes the pose into the skeleton. The state's
 * callbacks append to a log, which a test compares and empties through heard(). The reader's
 * faults are checked apart, by the place that each message names.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonReader.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lengths are read at a scale of 0.25 below, so the arm's x of 40 becomes 10 and the 400 of
// "reach" becomes 100. Bone 0 is an implied root, which makes the arm bone 1 and the hand bone 2.
// Keyed values are added to the setup pose: "rest" puts the arm at 10 - 10 = 0.
constexpr std::string_view kFile = R"({
  "skeleton": {"width": 400, "height": 200},
  "bones": [{"name": "arm", "x": 40, "rotation": 90, "scale": 2},
            {"name": "hand", "parent": "arm", "x": 20, "rotation": 10}],
  "slots": [{"name": "arm", "attachment": "hero/arm", "x": 8, "color": "#ff000080"},
            {"name": "hand", "attachment": "glove", "attachments": {"fist": {"name": "hero/fist", "y": 4}}},
            {"name": "ring"}],
  "skins": {"winter": {"hand": {"glove": "hero/mitten"}}},
  "animations": {
    "reach": {"bones": {"arm": {"translate": [[0, [0, 0]], [1, [400, 0]]]}},
              "events": [[0, "go"], [0.5, "half", "text"], [1, "there", 3]]},
    "rest": {"duration": 1, "bones": {"arm": {"x": -40}}},
    "spin": {"bones": {"hand": {"rotate": [[0, 0], [1, 720, "inQuad"], [2, 0, "step"]]}}},
    "still": {"duration": 1, "bones": {"hand": {"rotate": 20}}},
    "switch": {"bones": {"arm": {"flipX": [[0, false], [1, true]]}},
               "slots": {"hand": {"attachment": [[0.5, "fist"], [1, null]]}, "arm": {"color": "#00ff00"}},
               "drawOrder": [[0.5, {"arm": 1}], [1, {"ring": -2}]]}
  }
})";

class SkeletonTest : public testing::Test {
protected:
    const Animation& animation(std::string_view name) const { return skeleton.data().animation(name); }
    double armX() const { return skeleton.bone(1).local.position.x; }

    void step(Seconds elapsed) {
        state.update(elapsed);
        state.apply(skeleton);
    }

    // Logs before reacting, so whatever the reaction causes is listed after its cause.
    void note(const std::string& what) {
        log.push_back(what);
        if (react)
            react(what);
    }

    std::vector<std::string> heard() { return std::exchange(log, {}); }

    Skeleton skeleton{std::make_shared<SkeletonData>(*readSkeleton(kFile, "hero.json", 0.25))};
    std::vector<std::string> log;
    std::function<void(const std::string&)> react;
    // Tests fill this table after the state has been built with it, and the state has to see those
    // later entries. The log and the reaction stand above the state because its callbacks use
    // them.
    MixTable mixes;
    AnimationState state{
        mixes,
        {.onStart = [this](const TrackEntry& entry) { note("start " + entry.animation.name); },
         .onEnd = [this](const TrackEntry& entry) { note("end " + entry.animation.name); },
         .onComplete =
             [this](const TrackEntry& entry) { note("complete " + std::to_string(entry.loopCount)); },
         .onEvent = [this](const TrackEntry&, const KeyedEvent& event) { note(event.name); }}};
};

TEST_F(SkeletonTest, ChildrenInheritPlacementAndFlipsMirrorThem) {
    EXPECT_EQ(skeleton.data().declaredSize, (Size{400, 200}));
    skeleton.updateWorldTransform();
    // A reference, so the checks after the second updateWorldTransform() read the new placement.
    // At first the hand's 5 is doubled by the arm's scale and turned by 90 degrees, which adds 10
    // to y.
    const WorldPlacement& hand = skeleton.bone(2).world;
    EXPECT_NEAR(hand.position.x, 10, 1e-9);
    EXPECT_NEAR(hand.position.y, 10, 1e-9);
    EXPECT_EQ(hand.rotation, 100);

    // At 1s the arm is flipped: its x scale becomes -2, the hand lands on the other side, and its
    // own 10 degrees now count backwards, 90 - 10 = 80.
    animation("switch").pose(skeleton, 1s);
    skeleton.updateWorldTransform();
    EXPECT_NEAR(hand.position.y, -10, 1e-9);
    EXPECT_EQ(hand.rotation, 80);
    EXPECT_EQ(hand.scale, (Vec2{-2, 2}));
}

TEST_F(SkeletonTest, AnEasingShapesTheWayToItsKey) {
    // An easing belongs to the key it leads to. Halfway to 720, inQuad gives 0.25 * 720 = 180,
    // plus the setup's 10. The "step" of the last key holds 730 until 2s is reached.
    for (const auto& [time, rotation] : {std::pair{0.5, 190}, {1.0, 730}, {1.99, 730}, {2.0, 10}}) {
        animation("spin").pose(skeleton, Seconds(time));
        EXPECT_DOUBLE_EQ(skeleton.bone(2).local.rotation, rotation) << time;
    }
}

TEST_F(SkeletonTest, KeysAndSkinsSwitchAttachmentsAndOrder) {
    EXPECT_EQ(skeleton.attachmentOf(1), nullptr);
    skeleton.setSkin("winter");
    // Before the first attachment key the slot keeps its setup name, "glove", which only the skin
    // resolves to an image. The animated colour has no alpha of its own, so the setup's 128 / 255
    // remains.
    animation("switch").pose(skeleton, 0.4s);
    EXPECT_EQ(skeleton.attachmentOf(1)->name, "hero/mitten");
    EXPECT_EQ(skeleton.slot(0).color, (Color{0, 1, 0, 128 / 255.0}));

    animation("switch").pose(skeleton, 0.5s);
    EXPECT_EQ(skeleton.attachmentOf(1)->name, "hero/fist");
    EXPECT_EQ(skeleton.attachmentOf(1)->placement.position, (Vec2{0, 1}));
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(1, 0, 2));

    // Draw order offsets count from the setup order, not from the previous key: moving the ring by
    // -2 in 0, 1, 2 gives 2, 0, 1, whereas starting from 1, 0, 2 would give 2, 1, 0.
    animation("switch").pose(skeleton, 1s);
    EXPECT_EQ(skeleton.attachmentOf(1), nullptr);
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(2, 0, 1));

    skeleton.setToSetupPose();
    EXPECT_THAT(skeleton.drawOrder(), ElementsAre(0, 1, 2));
    EXPECT_THROW(skeleton.setSkin("summer"), Error);
}

TEST_F(SkeletonTest, AOneShotReportsEverythingOnceAndLeavesItsLastPose) {
    state.setAnimation(0, animation("reach"), false);
    state.update(5s);
    step(1s);
    EXPECT_THAT(heard(), ElementsAre("start reach", "go", "half", "there", "complete 1"));
    step(0s);
    EXPECT_THAT(heard(), ElementsAre("end reach"));
    EXPECT_FALSE(state.isPlaying());

    // "spin" does not key the arm, so the arm stays where "reach" left it, at 10 + 100.
    state.setAnimation(0, animation("spin"), false);
    step(0.1s);
    EXPECT_EQ(armX(), 110);
}

TEST_F(SkeletonTest, ALoopCompletesAtEveryWrap) {
    state.setAnimation(0, animation("reach"), true);
    step(2.25s);
    EXPECT_THAT(heard(), ElementsAre("start reach", "go", "half", "there", "complete 1", "go", "half",
                                     "there", "complete 2", "go"));
    // A quarter into the third round: 10 + 0.25 * 100.
    EXPECT_DOUBLE_EQ(armX(), 35);
}

TEST_F(SkeletonTest, HigherTracksPrevail) {
    state.setAnimation(3, animation("rest"), true);
    state.setAnimation(0, animation("reach"), true);
    // The track number decides, not the order of the calls. Track 3 replaces the value of track 0
    // rather than adding to it; once it is cleared, 10 + 50 = 60 shows through.
    step(0.5s);
    EXPECT_EQ(armX(), 0);
    state.clearTrack(3);
    step(0s);
    EXPECT_EQ(armX(), 60);
}

TEST_F(SkeletonTest, AQueuedAnimationBlendsInBeforeTheOtherEnds) {
    mixes.setMix(animation("reach"), animation("rest"), 0.5s);
    state.addAnimation(0, animation("reach"), true);
    state.addAnimation(0, animation("rest"), true);
    step(0.4s);
    heard();
    // "rest" starts at 1 - 0.5 = 0.5s, so at 0.75s the blend is half done: "reach" alone would
    // give 85 and "rest" 0. While it fades out, "reach" still moves the arm but no longer reports
    // its events.
    step(0.35s);
    EXPECT_THAT(heard(), ElementsAre("end reach", "start rest"));
    EXPECT_DOUBLE_EQ(armX(), 85 / 2.0);
    step(0.25s);
    EXPECT_EQ(armX(), 0);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SkeletonTest, WithoutAMixTheQueueWaitsForCompletionAndLosesNoTime) {
    state.setAnimation(0, animation("rest"), false);
    state.addAnimation(0, animation("reach"), false);
    // The 0.1s beyond the end of "rest" goes to "reach", which is therefore 0.2s in after the next
    // step: 10 + 20 = 30.
    step(1.1s);
    step(0.1s);
    EXPECT_THAT(heard(), ElementsAre("start rest", "complete 1", "end rest", "start reach", "go"));
    EXPECT_NEAR(armX(), 30, 1e-9);
}

TEST_F(SkeletonTest, ABlendTurnsTheShortWayRound) {
    mixes.setMix(animation("spin"), animation("still"), 0.4s);
    state.setAnimation(0, animation("spin"), false);
    step(1s);
    state.setAnimation(0, animation("still"), false);
    step(0.2s);
    // "spin" stands at 730 degrees, the same direction as 10, and "still" at 30. Halfway the short
    // way is 20; blending the plain numbers would give 380.
    EXPECT_DOUBLE_EQ(skeleton.bone(2).local.rotation, 20);
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrRunAPassOfItsOwn) {
    // The nested pass must not repeat events already told. Replacing the animation drops the rest
    // of the 3.5s: "reach" completes no second round, and "rest" does not complete either.
    react = [&](const std::string& what) {
        if (what == "half")
            step(0s);
        if (what == "complete 1")
            state.setAnimation(0, animation("rest"), false);
    };
    state.setAnimation(0, animation("reach"), true);
    step(3.5s);
    EXPECT_THAT(heard(),
                ElementsAre("start reach", "go", "half", "there", "complete 1", "end reach", "start rest"));
}

TEST(SkeletonReader, NamesTheFileAndThePlaceOfAFault) {
    const auto animated = [](const std::string& body) {
        return R"({"slots": [{"name": "s"}], "animations": {"a": )" + body + "}}";
    };
    // Each pair holds a text and a part of the message it must produce. Some rules are easy to
    // miss: a bone cannot be its own parent, key times may not go back, and a number in quotes is
    // not a number.
    const std::pair<std::string, std::string> cases[] = {
        {"{", ""},
        {"null", "expected an object"},
        {"[]", "expected an object"},
        {R"({"bone": []})", "/bone: unknown key"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "/bones/0/parent: no bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "/bones/1/name"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "/bones/0/x: expected a number"},
        {R"({"slots": [{"name": "a", "color": "#12345g"}]})", "/slots/0/color"},
        {R"({"slots": [{"name": "a", "blend": "glow"}]})", "/slots/0/blend"},
        {R"({"skins": {"x": {"nowhere": {}}}})", "/skins/x/nowhere: no such slot"},
        {animated(R"({"bones": {"root": {"rotate": [[1, 0], [0, 1]]}}})"), "/rotate/1/0: times"},
        {animated(R"({"bones": {"root": {"rotate": [[0, 0, "wobbly"]]}}})"), "unknown easing"},
        {animated(R"({"bones": {"root": {"rotate": []}}})"), "expected a number"},
        {animated(R"({"bones": {"root": {"alpha": 1}}})"), "no such property"},
        {animated(R"({"slots": {"s": {"alpha": [[0]]}}})"), "/alpha/0: expected a list"},
    };
    for (const auto& [text, expected] : cases) {
        const auto result = readSkeleton(text, "bad.json", 1);
        ASSERT_FALSE(result) << text;
        EXPECT_THAT(result.error(), testing::StartsWith("bad.json: "));
        EXPECT_THAT(result.error(), HasSubstr(expected));
    }
}

} // namespace
} // namespace mw
