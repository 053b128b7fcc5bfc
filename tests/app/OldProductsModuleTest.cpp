/*
 * Counts the `product` tables in the SQLite file before and after the old module is required, to
 * show that requiring it creates the table.
 */
#include "support/app/TestGame.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/products/ZMProductsDBv1.h"
#include "zmlibrary/storage/sql/Database.h"
#include "zmlibrary/storage/sql/ZMDB.h"

#include <gmock/gmock.h>

namespace mw::app {
namespace {

TEST(OldProductsModule, TheGameServesTheFirstProductDatabaseOnlyToWhoeverAsksForIt) {
    const test::TestFolders folders;
    test::TestGame device(folders);
    const auto tables = [&] {
        // A new connection for each count reads what the file holds by then, not what the game
        // remembers.
        zm::Database database(zm::ZMDB::path(device.engine().files()), {});
        return database.nrows({"SELECT name FROM sqlite_master WHERE name = 'product'"}).size();
    };
    EXPECT_EQ(tables(), 0);
    EXPECT_TRUE(device.services().modules.require<zm::ZMProductsDBv1>("zmlibrary.ZMProductsDB-v1"));
    EXPECT_EQ(tables(), 1);
}

} // namespace
} // namespace mw::app
