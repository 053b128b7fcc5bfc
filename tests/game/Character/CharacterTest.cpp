/*
 * Runs characters against the shipped data and a real save file, and checks what is worn, what is
 * saved and what survives a restart. A character reads its slot from the save when it is made,
 * wears equipment on its own, and writes only when asked to save. Making a second character for
 * the same slot therefore shows what was really stored. Saving can also call back, which is how
 * the heroine's skin reaches her family.
 */
#include "game/Character/Character.h"

#include "game/Avatar/Avatar.h"
#include "game/Character/Characters.h"
#include "game/PersistentAvatar/PersistentAvatar.h"
#include "support/zmskeleton/TestSkeletons.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <gmock/gmock.h>

namespace mw::game {
namespace {

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        folders.addShippedResources();
        restart();
    }

    // The characters go first because they are built on the device's services and must not outlive
    // them. The folders stay, so the save file carries over as it would on a real restart.
    void restart() {
        characters.reset();
        device.emplace(folders);
        characters.emplace(device->services());
    }

    [[nodiscard]] int idOf(const std::string& slot, const std::string& name) const {
        // An unknown name throws here, so a test cannot go on with a wrong id.
        return characters->catalogue.getEquipmentByParams({.name = name, .slot = slot}).value().id;
    }

    // Makes a fresh character for the slot, so the answer comes from the save and not from what
    // another object wears.
    [[nodiscard]] std::string saved(int slotId, const std::string& slot) {
        return Character(*characters, slotId).equipments().at(slot).name;
    }

    [[nodiscard]] Character heroineWithFamily() {
        // Called for equipment being saved; the result of the sharing is ignored here.
        return Character(*characters, kHeroineSlot, [this](const Equipment& equipment) {
            std::ignore = characters->shareSkinWithFamily(equipment);
        });
    }

    test::TestFolders folders;
    std::optional<test::TestSkeletons> device;
    std::optional<Characters> characters;
};

TEST_F(CharacterTest, WearingAndSavingAreApart) {
    Character lily(*characters);
    const int ribbon = idOf("hat", "ribbon_rose");
    const int witchHat = idOf("hat", "witchcute_sky");
    const std::size_t rows = lily.savedEquipments().size();

    lily.equip(ribbon);
    // The repeated hat and the unknown id do not make the save fail. The new hat replaces the
    // saved one in its slot, so the number of rows stays the same.
    ASSERT_TRUE(lily.saveEquipments({witchHat, witchHat, 987654}));
    // An unknown id changes nothing: the ribbon stays on.
    lily.equip(987654);
    EXPECT_EQ(lily.equipments().at("hat").id, ribbon);
    // This asks the save, not the character's present look: the ribbon is worn but was not saved.
    EXPECT_FALSE(lily.hasEquipped(ribbon));
    EXPECT_TRUE(lily.hasEquipped(witchHat));
    EXPECT_EQ(lily.savedEquipments().size(), rows);

    lily.restoreSavedEquipments();
    EXPECT_EQ(lily.equipments().at("hat").id, witchHat);
}

TEST_F(CharacterTest, TheFamilyFollowsHerSkinThroughASuspensionAndARestart) {
    // The save has to work after a suspension as well, so one comes before the first write.
    device->engine().suspend();
    device->engine().resume();
    ASSERT_TRUE(heroineWithFamily().saveEquipment(idOf("skin", "skin_cocoa")));
    restart();
    EXPECT_EQ(saved(1, "skin"), "skin_cocoa");
    // Each relative keeps the skin in a slot of its own name, so sharing has to translate the slot
    // as well as copy the choice.
    EXPECT_EQ(saved(2, "cordelia_skin"), "skin_cocoa");
    EXPECT_EQ(saved(7, "rose_skin"), "skin_cocoa");
    EXPECT_EQ(saved(9, "vera_skin"), "skin_cocoa");
}

TEST_F(CharacterTest, ASelectionThatFailsAtItsLastRowChangesNobody) {
    // The trigger makes the database refuse the row of slot 9, one of the family, while the
    // heroine's own rows would go through.
    test::runSql(folders.documents.path() / CharacterSave::kSaveFile,
                 "create trigger refuse before insert on slotequipmentsave when new.slotsave_id = 9 "
                 "begin select raise(abort, 'refused'); end");
    const auto before = characters->save().find(kHeroineSlot);

    EXPECT_FALSE(
        heroineWithFamily().saveEquipments({idOf("hat", "ribbon_rose"), idOf("skin", "skin_cocoa")}));
    // The hat and skin already written are taken back with the rest: the selection is saved whole
    // or not at all.
    EXPECT_EQ(characters->save().find(kHeroineSlot), before);
    EXPECT_EQ(saved(2, "cordelia_skin"), "skin_peach");
}

TEST_F(CharacterTest, AnUnreadableSaveIsSetAsideAndSheStartsAfresh) {
    // Both must be gone before the file is overwritten, since they work on the save.
    characters.reset();
    device.reset();
    folders.documents.write(CharacterSave::kSaveFile, "not a database");
    restart();
    EXPECT_EQ(saved(1, "top"), "spring_cream");
    ASSERT_EQ(device->services().databases.troubles().size(), 1U);
    // The unreadable file is kept under another name with its content unchanged, and the trouble
    // is noted for whoever asks.
    EXPECT_EQ(folders.documents.read(device->services().databases.troubles()[0].keptAs), "not a database");
}

TEST_F(CharacterTest, ARecordStandsForTheSaveAndMirrorsAnother) {
    const int ribbon = idOf("hat", "ribbon_rose");
    // The record takes the place of the save. Its unknown second id is left out, so one piece
    // remains.
    Character mirror(*characters,
                     SlotSave{.id = 1, .elementId = 1, .equipments = {{1, ribbon}, {2, 987654}}});
    EXPECT_EQ(mirror.equipments().size(), 1U);
    EXPECT_TRUE(mirror.hasEquipped(ribbon));
    // There is no saved slot behind this character to write to, so saving is an error.
    EXPECT_THROW(std::ignore = mirror.saveEquipment(ribbon), Error);

    const Character lily(*characters);
    mirror.mirrorEquipments(lily.equipments());
    EXPECT_EQ(mirror.equipments(), lily.equipments());
    // Mirroring replaces the whole outfit, so an empty one takes everything off.
    mirror.mirrorEquipments({});
    EXPECT_TRUE(mirror.equipments().empty());
}

TEST_F(CharacterTest, EverybodyCanBeShownAndRemoved) {
    // Slot ids run on from 1, and the first id not found ends the loop.
    for (int slotId = 1; characters->save().find(slotId); ++slotId) {
        const auto person = device->engine().stage().add<Character>(*characters, slotId);
        person->gameObject_start();
        person->setAnimationByName("idle", true);
        device->wait(100ms);
        EXPECT_GT(person->height(), 250) << "slot " << slotId;
        person->removeSelf();
        EXPECT_TRUE(person->gameObject_isDead());
    }
    EXPECT_THROW(Character(*characters, 99), Error);
}

TEST_F(CharacterTest, APersistentAvatarKeepsEachElementOnce) {
    // Makes a new avatar for each count, so the number shows what was stored and not what the
    // avatar below holds in memory.
    const auto elementCount = [this] {
        return PersistentAvatar(characters->avatars).avatar().elements().size();
    };
    const int ribbon = characters->catalogue.getElements(idOf("hat", "ribbon_rose")).at(0);
    const std::size_t before = elementCount();

    PersistentAvatar avatar(characters->avatars);
    ASSERT_TRUE(avatar.insertElement(ribbon));
    // The second insertion succeeds as well but adds nothing, so one removal is enough to return
    // to the first count.
    ASSERT_TRUE(avatar.insertElement(ribbon));
    EXPECT_EQ(elementCount(), before + 1);
    ASSERT_TRUE(avatar.removeElement(ribbon));
    EXPECT_EQ(elementCount(), before);
}

} // namespace
} // namespace mw::game
