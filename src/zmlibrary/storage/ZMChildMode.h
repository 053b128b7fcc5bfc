/// Whether the player is a child, kept in the settings.
#pragma once

#include <optional>
#include <string_view>

namespace mw::zm {

struct StorageServices;

namespace ZMChildMode {

/// Notified with the new state as a `bool`.
inline constexpr std::string_view childModeNotification = "kChildModeNotification";

/// On up to the age of 13. Saves and notifies only when that is news.
void updateChildMode(const StorageServices& services, std::optional<int> age);
void setChildModeState(const StorageServices& services, bool enabled);
/// Absent until it is first set.
[[nodiscard]] std::optional<bool> isChildModeEnabled(const StorageServices& services);

} // namespace ZMChildMode
} // namespace mw::zm
