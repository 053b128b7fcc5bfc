/*
 * Builds avatars from a small database and checks the colour they draw. The element rows name a
 * type, a slot and children; the factory turns them into elements, and the avatar places these in
 * the slots of its base, which is either a group or a skeleton. Red and blue tell which element
 * holds a slot, and black means that none is drawn there.
 */
#include "game/Avatar/Avatar.h"

#include "game/Avatar/AvatarFactory.h"
#include "game/Avatar/AvatarSkeleton.h"
#include "support/zmskeleton/TestSkeletons.h"

#include <gtest/gtest.h>

namespace mw::game {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// The values are the ids of the element rows below, so the order here must match the one there.
enum Element {
    Doll = 1,
    RedFront,
    BlueBack,
    BlueFront,
    Stray,
    Twins,
    Puppet,
    RedFace,
    BlueCoat,
    Red,
    Blue,
    Odd
};

// A child row gives an image its colour: element 2 has child 10, which is red, and 3, 4 and 9 have
// child 11, which is blue. The group's slot list puts "back" before "front", so "front" is drawn
// on top. For element 6 the blue child is entered before the red one, against the order of their
// ids.
constexpr const char* kElements = R"(
    create table element (id integer primary key, type_name, type_id, slot);
    create table childelement (id integer primary key, element_id, child_id);
    create table avatarcolor (id integer primary key, red, green, blue, alpha);
    create table avatargroup (id integer primary key, slots);
    create table avatarimage (id integer primary key, name, image_sheet, sheet_info);
    create table avatarskeleton (id integer primary key, base_config, default_groups);
    insert into avatarcolor values (1, 255, 0, 0, 255), (2, 0, 0, 255, 255);
    insert into avatargroup values (1, '["back", "front"]');
    insert into avatarimage values (1, 'a', 'Doll-sheet.png', null);
    insert into avatarskeleton values (1, '{"json": "puppet.json"}', '["coat"]');
    insert into element values
        (1, 'Group', 1, null), (2, 'Image', 1, 'front'), (3, 'Image', 1, 'back'), (4, 'Image', 1, 'front'),
        (5, 'Image', 1, 'nowhere'), (6, 'Group', 1, null), (7, 'Skeleton', 1, null), (8, 'Color', 1, 'face'),
        (9, 'Image', 1, 'coat'), (10, 'Color', 1, null), (11, 'Color', 2, null), (12, 'Teapot', 1, null);
    insert into childelement (element_id, child_id) values (2, 10), (3, 11), (4, 11), (9, 11), (6, 4), (6, 2);
)";

// During "fidget" the coat's slot is empty from 0.2 to 0.4 s, and the face changes its picture at
// 0.5 s.
constexpr const char* kPuppet = R"({
    "slots": [{"name": "face", "attachment": "doll/a", "y": -160}, {"name": "coat", "attachment": "_group/coat"}],
    "animations": {"fidget": {"slots": {
        "face": {"attachment": [[0, "doll/a"], [0.5, "doll/b"]]},
        "coat": {"attachment": [[0, "_group/coat"], [0.2, null], [0.4, "_group/coat"]]}}}}
})";

class AvatarTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the factory already exists when its tables
    // are written; elements can be asked of it only afterwards.
    AvatarTest() {
        test::addSheet(folders, "Doll-sheet", {"a", "b"}, {20, 20});
        folders.resources.write("puppet.json", kPuppet);
        test::runSql(folders.resources.path() / "assets/Database/avatarData.sqlite", kElements);
    }

    // The reference stays good after the local pointer is gone because the stage holds the avatar
    // too.
    Avatar& show(int element, const std::vector<int>& children = {}) {
        const auto avatar = device.engine().stage().add<Avatar>(factory, element, children);
        avatar->setPosition(kCentre);
        avatar->gameObject_start();
        return *avatar;
    }

    static constexpr Vec2 kCentre{100, 100};
    test::TestFolders folders;
    test::TestSkeletons device{folders};
    AvatarFactory factory{device.services()};
};

TEST_F(AvatarTest, DrawsBySlotOrderAndOneElementASlot) {
    Avatar& doll = show(Doll, {RedFront, BlueBack, Stray});
    // Red in front covers blue behind. The element whose slot does not exist does no harm.
    EXPECT_EQ(device.colorAt(kCentre), kRed);

    // Takes the front slot from the red element. The blue one behind is removed next, so that any
    // blue seen afterwards must come from the front.
    doll.insertElement(BlueFront);
    doll.removeElement(BlueBack);
    doll.removeElement(RedFront);
    EXPECT_EQ(device.colorAt(kCentre), kBlue) << "taking out what was displaced must spare its successor";

    doll.removeElement(BlueFront);
    // Removing an element a second time has to be harmless.
    doll.removeElement(BlueFront);
    EXPECT_EQ(device.colorAt(kCentre), kBlack);
    EXPECT_EQ(doll.elements().size(), 1U);
}

TEST_F(AvatarTest, TheLaterOfTwoChildrenKeepsTheSlot) {
    show(Twins);
    // Red is the child entered last, though its id is the lower one, so the order of entry
    // decides.
    EXPECT_EQ(device.colorAt(kCentre), kRed);
}

TEST_F(AvatarTest, ElementsFollowASkeletonThatChangesItsAttachments) {
    Avatar& puppet = show(Puppet, {RedFace, BlueCoat});
    const Vec2 face = kCentre - Vec2{0, 40};
    device.wait(kFrameTime);
    EXPECT_EQ(device.colorAt(face), kRed);
    EXPECT_EQ(device.colorAt(kCentre), kBlue);

    dynamic_cast<AvatarSkeleton&>(puppet.baseElement()).setAnimationByName("fidget");
    // At 0.3 s the coat's slot is empty, so the element in it has to vanish with the attachment.
    device.wait(300ms);
    EXPECT_EQ(device.colorAt(kCentre), kBlack);
    for (int frame = 0; frame < 15; ++frame) {
        device.wait(kFrameTime);
        // Asked at each frame, because an element that lost its colour for just one frame at a
        // change of attachment would otherwise slip by.
        ASSERT_EQ(device.colorAt(face), kRed) << "frame " << frame;
    }
    EXPECT_EQ(device.colorAt(kCentre), kBlue);
}

TEST_F(AvatarTest, BrokenRowsAreErrors) {
    // The row exists but its type is unknown; 99 has no row at all.
    EXPECT_THROW(show(Odd), Error);
    EXPECT_THROW(show(99), Error);
}

} // namespace
} // namespace mw::game
