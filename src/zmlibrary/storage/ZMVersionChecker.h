/// The minimum-version gate: whether this build is still allowed to run.
#pragma once

namespace mw::zm {

class ZMTagsManager;

/// It only decides; whoever boots the game shows the notice. A constant that can't be read never locks the
/// player out.
namespace ZMVersionChecker {

[[nodiscard]] double getMinimumVersionCode(ZMTagsManager& tags);
[[nodiscard]] bool validateAppVersion(ZMTagsManager& tags, int versionCode);
/// Whether the player may close the notice and play on.
[[nodiscard]] bool canCloseBlockedVersionPopup(ZMTagsManager& tags);

} // namespace ZMVersionChecker
} // namespace mw::zm
