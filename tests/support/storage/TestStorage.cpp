/*
 * Puts the storage layer on the test core and marks each trouble with a save as told, and runs SQL
 * for tests through the library's own database class.
 */
#include "support/storage/TestStorage.h"

#include <gtest/gtest.h>

namespace mw::test {

// The base's `services()` is named in full, since this class's own would read `storage_` before it
// is made.
TestStorage::TestStorage(const TestFolders& folders, const Options& options, zm::ZMConfig config,
                         zm::StorageConfig storage)
    : TestCore(folders, options, std::move(config)),
      storage_(TestCore::services(), zm::RemoteConstantsOffered::offer(TestCore::services().modules, {}),
               std::move(storage)),
      telling_(services().databases.onTrouble.connect(
          [&databases = services().databases](const zm::SaveTrouble&) { databases.told(); })) {
    // Covers trouble met before the subscription was there to hear it.
    services().databases.told();
}

zm::StorageConfig TestStorage::plainStorage() {
    return {.credits = [](zm::ZMTagsManager&) { return zm::ZMCreditsConfig(); },
            .tags = {.fileList = {"DefaultTagsData/Constants.json"}},
            .i18n = {.localesFolder = "Localization/",
                     .localesPath = "Localization.",
                     .supportedLocales = {"en", "pt"}}};
}

// Only an expectation fails here, so the test carries on afterwards.
void runSql(const std::filesystem::path& file, const std::string& statements) {
    std::filesystem::create_directories(file.parent_path());
    const Status status = zm::Database(file, {}).execute({statements});
    EXPECT_TRUE(status) << status.error();
}

} // namespace mw::test
