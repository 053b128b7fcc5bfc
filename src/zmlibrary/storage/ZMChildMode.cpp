/*
 * Keeps a child flag in the settings, derived from an age and announced when it is set.
 */
#include "zmlibrary/storage/ZMChildMode.h"

#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm::ZMChildMode {
namespace {

constexpr std::string_view kChildMode = "kChildMode";
constexpr int kOldestChild = 13;

} // namespace

void updateChildMode(const StorageServices& services, std::optional<int> age) {
    // An absent flag differs from both true and false, so the first known age is written: 13 gives
    // true, 14 gives false. Without an age nothing changes.
    if (age && isChildModeEnabled(services) != (*age <= kOldestChild))
        setChildModeState(services, *age <= kOldestChild);
}

void setChildModeState(const StorageServices& services, bool enabled) {
    services.settings.write(kChildMode, enabled);
    services.notifications.notify(childModeNotification, enabled);
}

std::optional<bool> isChildModeEnabled(const StorageServices& services) {
    return services.settings.read<bool>(kChildMode);
}

} // namespace mw::zm::ZMChildMode
