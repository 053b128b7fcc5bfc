#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"
#include "game/Screens/ContentPopupShare/Camera.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm {
class ButtonSkeleton;
}

namespace mw::game {

/// Shows a photo in its frame, to be saved to the photo library or shared.
class ContentPopupShare final : public ContentPopupBase {
public:
    static constexpr std::string_view kPath = paths::kPopupShare;
    static constexpr bool kNeedsConfig = true;

    struct Config {
        StoredFile picture;
    };

    ContentPopupShare(const zm::LibraryServices& services, zm::ZMContentStack& stack, zm::Route route);

private:
    void addPhoto();
    void addButtons();
    void saveButtonEvent();
    void shareButtonEvent();

    const zm::LibraryServices& library_;
    StoredFile picture_;
    std::shared_ptr<zm::ButtonSkeleton> shareButton_;
};

} // namespace mw::game
