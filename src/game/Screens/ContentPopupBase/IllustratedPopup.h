#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::game {

/// A popup that is a title, a picture between a few words, and one or two buttons on its lower edge.
class IllustratedPopup : public ContentPopupBase {
protected:
    /// Texts are given by their keys.
    struct Layout {
        Size size;
        std::string_view title;
        /// Above the picture; may be empty.
        std::string_view lead;
        std::string_view message;
        std::function<void()> onClose;
    };

    struct Choice {
        zm::ImageParams image;
        std::string_view label;
        /// Without one the button closes the popup. With one it clicks, and this runs once the popup is gone.
        std::function<void()> then;
    };

    IllustratedPopup(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route,
                     const Layout& layout);

    /// Each is centred in the room that the texts leave.
    void addPicture(const zm::ImageParams& image);
    void addAnimation(std::string skeletonFile, std::string animation);
    /// From left to right.
    void addButtons(const std::vector<Choice>& choices);

private:
    /// Answers what the text covers.
    Bounds addWords(std::string_view key, double y, double anchorY);

    Size size_;
    double pictureY_ = 0;
};

} // namespace mw::game
