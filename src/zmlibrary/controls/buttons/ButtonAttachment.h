#pragma once

#include "zmlibrary/controls/buttons/ButtonSkeleton.h"

namespace mw::zm {

/// The builder of a "_bt" attachment that shows a button of any kind. A skeleton button becomes a child game
/// object of the skeleton that shows it.
template <std::derived_from<Button> Kind>
[[nodiscard]] AttachmentBuilder buttonAttachment(const SkeletonServices& services,
                                                 typename Kind::Config config) {
    return [&services, config = std::move(config)]([[maybe_unused]] ZMSkeleton& skeleton) {
        auto button = std::make_shared<Kind>(services, config);
        if constexpr (std::same_as<Kind, ButtonSkeleton>) {
            button->gameObject_start();
            skeleton.gameObject_insert(*button);
        }
        return button;
    };
}

} // namespace mw::zm
