/// The skeletons of the home room, which the phone and the television both show. Each is named by its file.
#pragma once

#include "zmlibrary/controls/buttons/ButtonSkeleton.h"

namespace mw::game::HomeRoom {

/// Loops "idle" from the start.
[[nodiscard]] zm::SkeletonConfig idling(std::string_view name);
/// The room itself, with its candles alight.
[[nodiscard]] zm::SkeletonConfig scenery(std::string_view name);
/// One of the things in it, as a button without an action.
[[nodiscard]] zm::ButtonSkeleton::Config object(std::string_view name, Size touchSize,
                                                zm::AttachmentBuilder label);

} // namespace mw::game::HomeRoom
