#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::game {

/// A small popup without ornaments: a looping emblem, a message, and a row of buttons on its lower edge.
class NoticePopup : public ContentPopupBase {
public:
    struct Config {
        /// Runs once the popup is gone, if one of its buttons closed it.
        std::function<void()> callback;
    };

protected:
    struct Answer {
        zm::ImageParams image;
        std::string_view labelKey;
        /// Runs as the popup begins to close.
        std::function<void()> action;
    };

    struct Params {
        /// A skeleton file, whose "animation" loops.
        std::string emblem;
        std::string_view messageKey;
        /// From left to right.
        std::vector<Answer> answers;
        /// Runs once the popup is gone, if the back key or the background closed it.
        std::function<void()> onClose;
    };

    NoticePopup(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route,
                const Params& params);
};

} // namespace mw::game
