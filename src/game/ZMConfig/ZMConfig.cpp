/*
 * Fills in the library's configuration: the switches are fixed here, while the two store
 * identifiers come from the settings of the build.
 */
#include "game/ZMConfig/ZMConfig.h"

#include "zmlibrary/core/ZMBuildSettingsInfo.h"

namespace mw::game {

zm::ZMConfig configZM(const zm::ZMBuildSettingsInfo& build) {
    return {.debug = false,
            .appstoreID = build.supplied("stores/appstoreID"),
            .androidBundle = build.supplied("stores/androidBundle"),
            .forKids = true,
            .store = {.google = true},
            .requireConfig = {{"widgets", "zmlibrary.ZMWidget.widgets"}}};
}

} // namespace mw::game
