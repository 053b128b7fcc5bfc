// Holds the wardrobe's databases, skeletons and sheets to one another. Each query lists what is wrong.

#include "assets/pipeline/Sources.h"
#include "support/base/Folders.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <memory>

namespace mw::tools {
namespace {

using ::testing::IsEmpty;

class ShippedWardrobe : public ::testing::Test {
protected:
    void SetUp() override {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        database_.reset(handle);
        for (const std::string name :
             {"avatarData", "equipmentData", "equipmentShopData", "equipmentShopSave", "characterSave"})
            query("ATTACH ? AS " + name, {resources_ / "assets/Database" / (name + ".sqlite")});

        query("CREATE TABLE frame (sheet, name)");
        for (const std::string sheet :
             {"Bottom", "Hair", "Hat", "Neck", "Nose", "Shoes", "Socks", "Upper", "ItensIcons"}) {
            const std::string path = "assets/Character/" + sheet + "-sheet";
            query("INSERT INTO frame SELECT ?, key FROM json_each(?, '$.frameIndex')",
                  {path + ".png", readSource(resources_ / (path + ".json"))});
        }

        query("CREATE TABLE skeletonfile (id, file)");
        for (const std::string& path : query("SELECT base_config ->> 'json' FROM avatarskeleton"))
            query(
                "INSERT INTO skeletonfile SELECT id, ? FROM avatarskeleton WHERE base_config ->> 'json' = ?",
                {readSource(resources_ / path), path});
    }

    /// The first column of every row.
    std::vector<std::string> query(const std::string& sql, const std::vector<std::string>& values = {}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr);
        int index = 0;
        for (const std::string& value : values)
            sqlite3_bind_text(statement, ++index, value.c_str(), -1, nullptr);

        std::vector<std::string> rows;
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        EXPECT_EQ(step, SQLITE_DONE) << sql << '\n' << sqlite3_errmsg(database_.get());
        sqlite3_finalize(statement);
        return rows;
    }

private:
    fs::path resources_ = test::buildFolder() / "resources";
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
};

TEST_F(ShippedWardrobe, NamesEveryDrawnFrameAndNoOther) {
    query(R"(CREATE TEMP VIEW named AS
               SELECT name, image_sheet FROM avatarimage
               UNION SELECT icon, 'assets/Character/ItensIcons-sheet.png' FROM shopequipmentgroup
                     WHERE icon IS NOT NULL)");

    EXPECT_THAT(query("SELECT * FROM named EXCEPT SELECT name, sheet FROM frame"), IsEmpty());
    EXPECT_THAT(query("SELECT name, sheet FROM frame EXCEPT SELECT * FROM named"), IsEmpty());
}

TEST_F(ShippedWardrobe, SkeletonsHaveTheAnimationsThatTheirStatesList) {
    EXPECT_THAT(query(R"(
        SELECT name || ' ' || animation.value
        FROM avatarskeleton JOIN skeletonfile USING (id),
             json_each(base_config, '$.animationStates') AS state,
             json_each(state.value, '$.animations') AS animation
        WHERE file -> ('$.animations.' || animation.value) IS NULL)"),
                IsEmpty());
}

TEST_F(ShippedWardrobe, EveryPieceFindsASlotOfItsKindOnWhoeverWearsIt) {
    // Pictures need a group to go into, and colours a picture to tint.
    EXPECT_THAT(query(R"(
        SELECT equipment.name || ' in ' || element.slot
        FROM equipment
        JOIN equipmentelement ON equipment_id = equipment.id
        JOIN element ON element.id = element_id
        WHERE NOT EXISTS (
          SELECT 1 FROM slotequipmentsave AS saved
          JOIN equipment AS worn ON worn.id = saved.equipment_id AND worn.slot = equipment.slot
          JOIN slotsave ON slotsave.id = saved.slotsave_id
          JOIN element AS base ON base.id = slotsave.element_id
          JOIN skeletonfile ON skeletonfile.id = base.type_id, json_each(file, '$.slots') AS slot
          WHERE slot.value ->> 'name' = element.slot
            AND (slot.value ->> 'attachment' = '_group/' || element.slot) = (element.type_name <> 'Color')))"),
                IsEmpty());
}

TEST_F(ShippedWardrobe, LilyStartsInSomethingUnlockedInEverySlot) {
    EXPECT_THAT(query(R"(
        SELECT category FROM shopequipmentgroup WHERE category <> 'special'
        EXCEPT
        SELECT category FROM slotequipmentsave
        JOIN shopequipment USING (equipment_id)
        JOIN shopequipmentgroup AS cell ON cell.id = shopequipmentgroup_id
        WHERE slotsave_id = 1 AND product IS NULL
          AND cell.id NOT IN (SELECT shopequipmentgroup_id FROM shopequipmentgroupsave))"),
                IsEmpty());
}

TEST_F(ShippedWardrobe, TheRelativesHaveANamesakeOfEverySkin) {
    for (const std::string slot : {"cordelia_skin", "rose_skin", "vera_skin"})
        EXPECT_THAT(query(R"(SELECT name FROM equipment WHERE slot = 'skin'
                             EXCEPT SELECT name FROM equipment WHERE slot = ?)",
                          {slot}),
                    IsEmpty())
            << slot;
}

} // namespace
} // namespace mw::tools
