/*
 * Plays a small made-up skeleton on a test stage and checks what its nodes, emitters, sounds and
 * listeners do. A test first changes the fixture's config where it needs to, then calls start(),
 * which puts a skeleton on the stage and runs a first frame. From there it sets animations, moves
 * the clock by frames or by waiting, and reads the nodes back from their slots. The expected
 * numbers follow from the toy file's keys, with its lengths divided by four.
 */
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

#include "engine/scene/Shapes.h"
#include "engine/scene/Tint.h"
#include "support/engine/Tone.h"
#include "support/zmskeleton/TestSkeletons.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lengths here are four times those of the nodes: the bone's y of 40 shows as 10, the slot's x of
// 8 as 2, and "walk" moves the body by 100 in one second. The slot "body" names no bone and
// follows the bone of its own name. Many expected values below depend on these keys, so a change
// here means working them out again.
constexpr std::string_view kToy = R"({
  "bones": [{"name": "body", "y": 40}],
  "slots": [{"name": "body", "attachment": "parts/block", "x": 8},
            {"name": "badge", "bone": "body", "attachment": "_group/badge"},
            {"name": "sparks", "attachment": "_em/sparks"}],
  "skins": {"plain": {"badge": {"_group/badge": "parts/block"}}},
  "animations": {
    "walk": {"bones": {"body": {"x": [[0, 0], [1, 400]]}}, "events": [[0.5, "step", 2]]},
    "stand": {"duration": 1, "bones": {"body": {"x": -40}}},
    "pop": {"bones": {"body": {"scale": [[0, 0], [1, 2]]}}},
    "blush": {"slots": {"badge": {"color": "#ff000080"}}, "drawOrder": {"body": 2}},
    "bare": {"slots": {"badge": {"attachment": null}}},
    "spark": {"events": [[0.1, "_em/sparks", "startEmitter"], [1, "_em/sparks", "stopEmitter"]]},
    "chime": {"events": [[0, "_snd/chime", "startOnceSound"]]},
    "hush": {"events": [[0, "_snd/chime", "stopSound"], [0, "_snd/other"], [0, "_em/none", "startEmitter"]]}
  }
})";

// Writes the toy's files on construction, so that they exist before anything built from these
// folders reads them. The frame "block" is 10 by 10, which tells it apart from the custom badge of
// 4 by 4.
struct ToyFolders : test::TestFolders {
    ToyFolders() {
        resources.write("toys/toy.json", kToy);
        test::addSheet(*this, "toys/Parts-sheet", {"block"}, {10, 10});
        resources.write("toys/sparks.json",
                        R"({"configName": "sparks", "duration": -1, "particleLifespan": 0.2,
            "textureFileName": "Parts-sheet.png"})");
        // Long enough that a sound found silent was stopped or never begun, and didn't just run
        // out.
        resources.write("chime.ogg", test::oggTone(5s));
    }
};

class ZMSkeletonTest : public testing::Test {
protected:
    // Uses the config as it stands at the call. The one frame it runs takes 1/60 s, which counts
    // for animations that play on start.
    std::shared_ptr<ZMSkeleton> start() {
        auto skeleton = game.engine().stage().add<ZMSkeleton>(game.services(), config);
        skeleton->gameObject_start();
        game.frames();
        return skeleton;
    }

    // Includes the slot's own offset, so the body rests at 2, not at 0.
    static double bodyX(const ZMSkeleton& skeleton) { return skeleton.getObjectFromSlot("body")->x(); }

    // Must stay above `game`, whose initialiser uses it: members are built in the order of their
    // declaration.
    ToyFolders folders;
    test::TestSkeletons game{folders,
                             {},
                             test::TestCore::googleBuild(),
                             test::TestStorage::plainStorage(),
                             {.sounds = {{"Chime", {.file = "chime.ogg"}}}}};
    int badgesBuilt = 0;
    SkeletonConfig config{
        .json = "toys/toy.json",
        .customAttachmentConfigs = {
            .group = {{"badge",
                       [this] {
                           // Counts the builds, so that a test can tell a node that was kept from
                           // one that was made again.
                           ++badgesBuilt;
                           auto badge = std::make_shared<TintableGroup>();
                           badge->add<Rect>(Size{4, 4});
                           return badge;
                       }}},
            .emitter = {{"sparks", {.filePath = "toys/sparks.json", .assetsPath = "toys/"}}},
            .sound = {{"chime", "Chime"}}}};
};

// Fifteen frames are a quarter of a second: 2 + 100 * 0.25 = 27. After the end the body stays at 2
// + 100 = 102 until the setup pose is asked for. The log also fixes the order of the callbacks,
// with "complete" before "end"; "step2" is the event's name and its integer.
TEST_F(ZMSkeletonTest, PlaysAtAQuarterOfTheFilesLengthsAndKeepsTheLastFrame) {
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        return [&log, what](ZMSkeleton&, const TrackEntry&) { log.emplace_back(what); };
    };
    config.animationStates = {{.onStart = note("start"),
                               .onEnd = note("end"),
                               .onComplete = note("complete"),
                               .onEvent = [&](auto&, auto&, const KeyedEvent& event) {
                                   log.push_back(event.name + std::to_string(event.intValue()));
                               }}};
    const auto toy = start();
    toy->setAnimationByName("walk");
    EXPECT_EQ(toy->getObjectFromSlot("body")->position(), (Vec2{2, 10}));
    game.frames(15);
    EXPECT_NEAR(bodyX(*toy), 27, 1e-6);
    game.wait(2s);
    EXPECT_EQ(bodyX(*toy), 102);
    EXPECT_THAT(log, ElementsAre("start", "step2", "complete", "end"));
    EXPECT_FALSE(toy->hasAnimationPlaying());

    toy->setToSetupPose();
    game.frames();
    EXPECT_EQ(bodyX(*toy), 2);
}

// Neither the three seconds of the pause nor the frame after the resume moves the body. The fast
// forward is scaled as the frames are: 0.1 s and six frames, each doubled, make 0.4 s, so x is 2 +
// 40 = 42.
TEST_F(ZMSkeletonTest, PausesAndTheTimeScaleDecideWhatTimeCounts) {
    const auto toy = start();
    toy->gameObject_pause();
    toy->setAnimationByName("walk");
    game.wait(3s);
    toy->gameObject_resume();
    game.frames();
    EXPECT_EQ(bodyX(*toy), 2);

    toy->setTimeScale(2);
    toy->fastFowardAnimation("walk", 0.1s);
    game.frames(6);
    EXPECT_NEAR(bodyX(*toy), 42, 1e-6);
}

TEST_F(ZMSkeletonTest, AStoredConfigurationGivesStatesTheirOrderAndMixes) {
    // The parsed config replaces the whole fixture config, so the factories, which the JSON
    // doesn't hold, are carried over by hand.
    const auto attachments = config.customAttachmentConfigs;
    config = *SkeletonConfig::parse(R"({"json": "toys/toy.json", "mixes": {"stand": {"walk": 1}},
        "animationStates": {"a": {"animations": ["pop"]}, "b": {"animations": ["stand", "walk", "fly"]}}})");
    config.customAttachmentConfigs = attachments;
    const auto toy = start();
    // "fly" is listed by a state but isn't in the file; "bare" is in the file but no state lists
    // it. An animation needs both.
    EXPECT_FALSE(toy->hasAnimation("fly") || toy->hasAnimation("bare"));
    toy->setAnimationByName("stand");
    toy->setAnimationByName("walk");
    game.frames(30);
    // Thirty frames are half of the one-second mix: "stand" gives -10 and "walk" has reached 50,
    // each at half weight, so x is 2 + 20 = 22.
    EXPECT_NEAR(bodyX(*toy), 2 + (50 - 10) / 2.0, 1e-6);

    config.animationStates = {{.name = "moving", .animations = {"walk"}},
                              {.name = "still", .animations = {"stand"}}};
    config.playOnStart = {{"stand"}, {"walk"}};
    // Both states play at once and move the same bone. With both listed, the earlier one wins: 2 -
    // 10 = -8. With "moving" left out of the list, its pose is the one that shows, one frame into
    // the walk: 2 + 100 / 60 = 3.67.
    for (const auto& [order, x] :
         {std::pair{std::vector<std::string>{"still", "moving"}, -8.0}, {{"still"}, 3.67}}) {
        config.zIndex = order;
        EXPECT_NEAR(bodyX(*start()), x, 0.01);
    }
}

TEST_F(ZMSkeletonTest, AListenerMayChainAnimationsOrRemoveTheSkeleton) {
    // The state is given no name and answers to "State" below. Both branches change the skeleton
    // from inside its own callback, which it has to survive.
    config.animationStates = {{.onComplete = [](ZMSkeleton& skeleton, const TrackEntry& entry) {
        entry.animation.name == "stand" ? skeleton.setAnimationByName("walk") : skeleton.removeSelf();
    }}};
    config.playOnStart = {{"stand"}};
    // Held weakly, so that the stage's hold is what keeps the skeleton alive and its removal can
    // be seen. "stand" and "walk" last a second each: at 1.5 s the second one plays, and at 2.1 s
    // it has completed.
    const std::weak_ptr<ZMSkeleton> toy = start();
    game.wait(1500ms);
    EXPECT_EQ(toy.lock()->getCurrentAnimationData("State")->animation.name, "walk");
    game.wait(600ms);
    EXPECT_TRUE(toy.expired());
}

TEST_F(ZMSkeletonTest, ASkeletonThatHoldsStillStopsListeningToTheFramesUntilItsNextAnimation) {
    int completions = 0;
    // The count is taken once, before any skeleton exists, so each turn of the loop must stop its
    // own skeleton before the next begins.
    const auto listening = [&, before = game.engine().events().listenerCount<FrameEvent>()] {
        return game.engine().events().listenerCount<FrameEvent>() > before;
    };
    // Whether a state hears of completions or not, a skeleton that plays nothing rests; one that loops a
    // still pose rests only while nobody is told of each wrap.
    for (const bool heard : {false, true}) {
        SCOPED_TRACE(heard);
        config.animationStates = {{.onComplete = [&](auto&, auto&) { completions += heard; }}};
        // An empty callback, not one that does nothing, is what makes the state count as unheard.
        if (!heard)
            config.animationStates[0].onComplete = {};
        const auto toy = start();
        EXPECT_FALSE(listening());
        toy->setAnimationByName("walk");
        EXPECT_TRUE(listening());
        game.wait(2s);
        EXPECT_EQ(bodyX(*toy), 102);
        EXPECT_FALSE(listening());

        toy->setAnimationByName("stand", true);
        game.wait(2s);
        EXPECT_EQ(bodyX(*toy), -8);
        EXPECT_EQ(listening(), heard);
        // One completion of "walk" and two wraps of the one-second "stand" make three.
        EXPECT_EQ(completions >= 3, heard);
        toy->gameObject_stop();
        completions = 0;
    }
}

TEST_F(ZMSkeletonTest, ASkeletonIsAmbientWhileAllThatItPlaysLoops) {
    const auto ambient = [&] { return game.engine().events().ambientListenerCount<FrameEvent>(); };
    const auto toy = start();
    toy->setAnimationByName("walk", true);
    EXPECT_EQ(ambient(), 1u);
    // A press on a track of its own, until it has played.
    toy->setAnimationByName("pop", false, 1);
    EXPECT_EQ(ambient(), 0u);
    game.wait(5s);
    EXPECT_EQ(ambient(), 1u);
    // What comes after the loop, until it comes.
    toy->addAnimationByName("stand", true);
    EXPECT_EQ(ambient(), 0u);
    game.wait(5s);
    EXPECT_EQ(ambient(), 0u) << "a still pose that loops rests instead";
    toy->setAnimationByName("walk", true);
    EXPECT_EQ(ambient(), 1u);
    toy->gameObject_stop();
    EXPECT_EQ(ambient(), 0u);

    // What it calls on each frame may do anything.
    config.enterFrameCallback = [](ZMSkeleton&) {};
    // The first skeleton has been stopped, so the count is the new one's alone.
    start()->setAnimationByName("walk", true);
    EXPECT_EQ(ambient(), 0u);
}

// The skeleton must add its changes to the node and not overwrite it: y ends at 10 + 5 = 15 while
// the walk still brings x to 102.
TEST_F(ZMSkeletonTest, WhatOthersDoToASlotsNodeStays) {
    const auto toy = start();
    Node& body = *toy->getObjectFromSlot("body");
    body.translate(0, 5);
    body.setAlpha(0.25);
    toy->setAnimationByName("walk");
    game.wait(2s);
    EXPECT_EQ(body.position(), (Vec2{102, 15}));
    EXPECT_EQ(body.alpha(), 0.25);
}

// Multiplying the node's scale by the ratio of new to old would divide by zero here and never
// leave it.
TEST_F(ZMSkeletonTest, ANodeGrowsAgainFromAScaleOfZero) {
    const auto toy = start();
    toy->setAnimationByName("pop");
    EXPECT_EQ(toy->getObjectFromSlot("body")->xScale(), 0);
    game.wait(2s);
    EXPECT_DOUBLE_EQ(toy->getObjectFromSlot("body")->xScale(), 2);
}

TEST_F(ZMSkeletonTest, NodesFollowTheirSlotsColourOrderAndAttachment) {
    const auto toy = start();
    toy->setAnimationByName("blush");
    auto* badge = toy->getObjectFromSlot<Group>("badge");
    EXPECT_EQ(dynamic_cast<Rect&>(*badge->children()[0]).fillColor(), (Color{1, 0, 0}));
    // The colour's last byte is alpha: 0x80 is 128 / 255, about 0.502. The red part goes to the
    // shape inside the group.
    EXPECT_NEAR(badge->alpha(), 0.5, 0.01);
    EXPECT_EQ(toy->children().back().get(), toy->getObjectFromSlot("body"));

    toy->setAnimationByName("bare");
    EXPECT_TRUE(badge->isRemoved());
    toy->changeSkin("plain");
    game.frames();
    // The "plain" skin puts the sheet's block, 10 wide, in place of the custom group.
    EXPECT_EQ(toy->getObjectFromSlot("badge")->width(), 10);
    toy->changeSkin("default");
    game.frames(5);
    // One build at the start and one on the return to the default skin; the further frames must
    // not build more.
    EXPECT_EQ(badgesBuilt, 2);
}

TEST_F(ZMSkeletonTest, ANestedSkeletonRunsUntilItsSlotDropsIt) {
    std::shared_ptr<ZMSkeleton> inner;
    // `plain` copies the config while it still holds the simple badge, so the inner skeleton
    // doesn't nest another in turn. `inner` keeps the object alive after its slot lets go, so that
    // it can still be asked whether it is dead.
    config.customAttachmentConfigs.group["badge"] = [&, plain = config](ZMSkeleton& outer) {
        return inner = outer.gameObject_insert(std::make_shared<ZMSkeleton>(game.services(), plain));
    };
    config.playOnStart = {{"walk"}};
    const auto toy = start();
    EXPECT_FALSE(inner->gameObject_isDead());
    // Two skeletons of the same file share one parsed copy.
    EXPECT_EQ(&inner->data(), &toy->data());
    toy->setAnimationByName("bare");
    EXPECT_TRUE(inner->gameObject_isDead());
    EXPECT_EQ(inner->gameObject_parent(), nullptr);
}

TEST_F(ZMSkeletonTest, EventsWorkItsEmitters) {
    const auto toy = start();
    const auto& sparks = *toy->getObjectFromSlot<ParticleEmitter>("sparks");
    game.wait(500ms);
    EXPECT_EQ(sparks.particleCount(), 0u);
    toy->setAnimationByName("spark", true);
    // The loop lasts one second, up to its last event. At 1.05 s the stop has fired and the next
    // start, at 1.1 s, hasn't; at 1.75 s it has.
    game.wait(1050ms);
    EXPECT_FALSE(sparks.isEmitting());
    game.wait(700ms);
    EXPECT_TRUE(sparks.isEmitting());
    toy->gameObject_stop();
    EXPECT_FALSE(sparks.isEmitting());
}

TEST_F(ZMSkeletonTest, AOnceSoundPlaysAgainOnlyAfterItsStopEvent) {
    const ZMAudio& audio = game.services().audio;
    config.playOnStart = {{"chime"}};
    const auto toy = start();
    EXPECT_TRUE(audio.isPlaying("Chime"));
    toy->gameObject_stop();
    toy->gameObject_start();
    // The restart plays "chime" again, but the sound has had its one turn, and stopping the
    // skeleton doesn't give it another. The stop event in "hush" does.
    EXPECT_FALSE(audio.isPlaying("Chime"));

    toy->setAnimationByName("hush");
    toy->setAnimationByName("chime");
    EXPECT_TRUE(audio.isPlaying("Chime"));
    // The other two events of "hush" name things that the config lacks; they print a message and
    // don't throw.
    EXPECT_TRUE(game.printed("sound other is not configured. Failed on event string nil."));
    EXPECT_TRUE(game.printed("emitter none is not instanced. Failed on event string startEmitter."));
}

TEST_F(ZMSkeletonTest, WhatCannotBeShownIsAnErrorThatSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"block", "Found atachment without '/' nor custom createImage block"},
        {"parts/none", "cant find image none"},
        {"_txt/title", "Missing Text customAttachment \"title\" config"},
        {"_odd/thing", "Unknown customAttachment type"}};
    for (const auto& [attachment, message] : cases) {
        folders.resources.write("toys/odd.json",
                                R"({"animations": {"a": {}}, "slots": [{"name": "s", "attachment": ")" +
                                    attachment + "\"}]}");
        ZMSkeleton odd(game.services(), {.json = "toys/odd.json"});
        // Starting such a skeleton is no error: the attachment is made, and fails, when an
        // animation first shows it. A throw here would fail the test.
        odd.gameObject_start();
        EXPECT_THAT([&] { odd.setAnimationByName("a"); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { start()->setAnimationByName("fly"); },
                ThrowsMessage<Error>(HasSubstr("animation not found")));
    config.json = "toys/none.json";
    EXPECT_THAT([&] { start(); }, ThrowsMessage<Error>(HasSubstr("toys/none.json")));
}

} // namespace
} // namespace mw::zm
