/*
 * Builds small scenes on the stage of an engine fixture and checks bounds, child order, lifetime,
 * sprite playback and text. A test changes nodes directly, then steps the fixture's device with
 * frames() or wait() where the effect depends on time or on the end of a frame. The viewport cases
 * need no engine and compute the visible area straight from pixel and content sizes.
 */
#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SystemText.h"
#include "support/engine/EngineTest.h"

namespace mw {
namespace {

using SceneTest = test::EngineTest;

TEST_F(SceneTest, AGroupIsMeasuredByAllItsChildren) {
    const auto group = stage.add<Group>();
    group->setPosition(100, 100);
    group->add<Rect>(Bounds{0, 0, 20, 10});
    // The hidden rectangle still counts but the empty group at 500 does not, so the union runs
    // from 0, 0 to 40, 20. The anchor alone moves nothing yet.
    group->add<Rect>(Bounds{30, 0, 40, 20})->setVisible(false);
    group->add<Group>()->setPosition(500, 500);
    group->setAnchor(1, 1);
    EXPECT_EQ(group->contentBounds(), (Bounds{100, 100, 140, 120}));

    // Now the anchor of 1, 1 puts the far corner on the position: 100 - 40 = 60 and 100 - 20 = 80.
    group->setAnchorChildren(true);
    EXPECT_EQ(group->contentBounds(), (Bounds{60, 80, 100, 100}));

    // Width is set through the scale, 80 / 40 = 2, so size() stays 40 by 20. The negative y scale
    // turns the box over about its anchor, from 80..100 to 100..120.
    group->setWidth(80);
    group->setYScale(-1);
    EXPECT_EQ(group->size(), (Size{40, 20}));
    EXPECT_EQ(group->contentBounds(), (Bounds{20, 100, 100, 120}));
}

TEST_F(SceneTest, InsertingReparentsAndRaises) {
    const auto group = stage.add<Group>();
    group->setPosition(50, 0);
    const auto first = stage.add<Rect>(Bounds{0, 0, 10, 10});
    group->insert(first);
    const auto second = group->add<Circle>(3);
    EXPECT_EQ(first->localToContent(), (Vec2{55, 5}));
    EXPECT_EQ(stage.numChildren(), 1U);

    // Inserting a child again raises it to the top instead of listing it twice.
    group->insert(first);
    EXPECT_EQ(group->indexOf(*first), 1U);
    EXPECT_EQ(group->indexOf(*second), 0U);
    EXPECT_THROW(group->insert(stage), Error);
}

TEST_F(SceneTest, RemovalIsRecursiveAndMemoryLastsTheFrame) {
    Group& outer = *stage.add<Group>();
    const std::weak_ptr<Rect> owned = outer.add<Group>()->add<Rect>(Size{1, 1});
    const std::weak_ptr<Rect> watched = weakNode(*owned.lock());
    int finalized = 0;
    // The listener removes the outer group while that removal is under way; the count of 1 shows
    // that nothing is finalized twice.
    owned.lock()->onFinalize([&] { ++finalized, outer.removeSelf(); }).detach();

    outer.removeSelf();
    EXPECT_EQ(finalized, 1);
    EXPECT_EQ(stage.numChildren(), 0U);
    // The pointer from weakNode expires on removal, while the object itself lives until the frame
    // has passed.
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(owned.expired());
    device.frames();
    EXPECT_TRUE(owned.expired());
}

TEST_F(SceneTest, ASpritePlaysItsSequenceForItsTimeAndCount) {
    folders.addImage("sheet.png", {6, 1});
    const auto sheet = std::make_shared<ImageSheet>(ImageSheet{
        *engine.textures().load("sheet.png"), {6, 1}, {{{0, 0, 1, 1}}, {{1, 0, 3, 1}}, {{3, 0, 6, 1}}}});
    // The sheet's frames are 1, 2 and 3 wide, so the width tells which one is shown. Two frames in
    // 200ms last 100ms each, and the count of 2 ends the sequence after 400ms.
    const auto sprite = stage.add<Sprite>(
        engine.events(), sheet, std::vector<SpriteSequence>{{"still", {0}}, {"walk", {1, 2}, 200ms, 2}});
    std::vector<Sprite::Phase> phases;
    const Subscription listening =
        sprite->onSprite.connect([&](Sprite::Phase phase) { phases.push_back(phase); });

    sprite->setSequence("walk");
    EXPECT_EQ(sprite->width(), 2);
    sprite->play();
    device.wait(100ms);
    EXPECT_EQ(sprite->width(), 3);
    device.wait(1s);
    using enum Sprite::Phase;
    EXPECT_EQ(phases, (std::vector{Began, Next, Loop, Next, Ended}));
    EXPECT_EQ(sprite->frame(), 1U);
}

TEST_F(SceneTest, ASpriteThatLoopsForEverUnheardIsAmbient) {
    folders.addImage("sheet.png", {6, 1});
    const auto sheet = std::make_shared<ImageSheet>(ImageSheet{
        *engine.textures().load("sheet.png"), {6, 1}, {{{0, 0, 1, 1}}, {{1, 0, 3, 1}}, {{3, 0, 6, 1}}}});
    const auto ambient = [&] { return engine.events().ambientListenerCount<LateFrameEvent>(); };
    const auto looping =
        stage.add<Sprite>(engine.events(), sheet, std::vector<SpriteSequence>{{"loop", {1, 2}, 200ms}});
    const auto counted =
        stage.add<Sprite>(engine.events(), sheet, std::vector<SpriteSequence>{{"twice", {1, 2}, 200ms, 2}});
    looping->play();
    counted->play();
    EXPECT_EQ(ambient(), 1U) << "the one that comes to an end is not";

    Subscription heard = looping->onSprite.connect([](Sprite::Phase) {});
    device.frames();
    EXPECT_EQ(ambient(), 0U) << "someone hears it go round";
    heard.reset();
    device.frames();
    EXPECT_EQ(ambient(), 1U);
    looping->pause();
    EXPECT_EQ(ambient(), 0U);
}

TEST_F(SceneTest, TextIsMeasuredAtOnceAndKeepsItsSpacing) {
    const auto measure = [&](const std::string& text, double width = 0) {
        return SystemText(engine.fonts(), text, {.width = width}).size();
    };
    const Size line = measure("a b");
    EXPECT_GT(measure("a  b").width, line.width);
    EXPECT_EQ(measure("a\n\nb").height, 3 * line.height);
    // Wrapped text reports the width it was given. A word too long for its line is broken inside,
    // even when it holds a byte that is not valid UTF-8.
    EXPECT_EQ(measure("words words words", 60), (Size{60, 3 * line.height}));
    EXPECT_GT(measure("unbreakablylongword\xff", 30).height, 3 * line.height);
}

TEST_F(SceneTest, OnlyTextsThatCanBeSeenAreReported) {
    const auto window = stage.add<Container>(Size{100, 40});
    window->setPosition(100, 100);
    window->add<SystemText>(engine.fonts(), "seen");
    window->add<SystemText>(engine.fonts(), "clipped")->setY(60);
    window->add<SystemText>(engine.fonts(), "clear")->setAlpha(0);
    stage.add<SystemText>(engine.fonts(), "outside")->setX(-100);

    ASSERT_EQ(device.texts().size(), 1U);
    EXPECT_EQ(device.findText("seen"), (Vec2{100, 100}));
}

TEST(Viewport, FitsTheContentAreaAndChoosesTheImageScale) {
    struct Case {
        PixelSize pixels;
        ContentArea area;
        Bounds screen;
        std::string_view suffix;
    };
    // The smaller ratio sets the scale: of 768 / 320 = 2.4 and 1024 / 480 = 2.13 the latter wins,
    // and 768 / 2.13 = 360 units across leaves 20 more on each side. ZoomStretch shows exactly the
    // area instead, and a landscape screen turns 270 by 480 into 480 by 270.
    for (const Case& c :
         {Case{{320, 480}, {}, {0, 0, 320, 480}, ""}, Case{{768, 1024}, {}, {-20, 0, 340, 480}, "-ipad"},
          Case{{1280, 2000}, {}, {0, -10, 320, 490}, "-ipadhd"},
          Case{{1080, 2160}, {320, 568, ContentArea::Scale::ZoomStretch}, {0, 0, 320, 568}, "-ipad"},
          Case{{1280, 720}, {270, 480}, {0, 0, 480, 270}, "-ipad"}}) {
        const Viewport viewport(c.pixels, c.area);
        EXPECT_EQ(viewport.screen(), c.screen) << c.pixels.width;
        EXPECT_EQ(viewport.imageScale().suffix, c.suffix) << c.pixels.width;
    }
}

} // namespace
} // namespace mw
