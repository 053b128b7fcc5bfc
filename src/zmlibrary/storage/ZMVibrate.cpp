/*
 * Keeps the stored switch in memory from construction on, so that vibrate() needs no look at the
 * settings.
 */
#include "zmlibrary/storage/ZMVibrate.h"

#include "engine/native/Host.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

constexpr std::string_view kZMVibrateEnabled = "kZMVibrateEnabled";

} // namespace

bool ZMVibrate::init() {
    enabled_ = services_.settings.read<bool>(kZMVibrateEnabled).value_or(true);
    return enabled_;
}

void ZMVibrate::setEnabled(bool enabled, bool force) {
    // The exchange comes first, so the switch in memory changes even when nothing is written.
    if (std::exchange(enabled_, enabled) != enabled || force)
        services_.settings.write(kZMVibrateEnabled, enabled);
}

void ZMVibrate::vibrate() const {
    if (enabled_)
        services_.engine.host().vibrate();
}

} // namespace mw::zm
