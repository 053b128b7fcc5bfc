#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"

namespace mw::game {

/// Tells the player that a photo has been saved, or that it could not be.
class ContentPopupPictureSaved final : public ContentPopupBase {
public:
    static constexpr std::string_view kPath = paths::kPopupPictureSaved;
    static constexpr bool kNeedsConfig = true;

    struct Config {
        bool saved = true;
    };

    ContentPopupPictureSaved(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                             const zm::Route& route);
};

} // namespace mw::game
