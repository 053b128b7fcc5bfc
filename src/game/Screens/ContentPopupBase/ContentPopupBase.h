#pragma once

#include "game/Screens/Common/Modal.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::zm {
class Holder;
struct ImageParams;
} // namespace mw::zm

namespace mw::game {

struct ContentPopupBaseParams {
    double width = 282;
    double height = 420;
    bool adornmentTop = true;
    bool adornmentBottom = true;
    /// Already translated. Without it there is no banner.
    std::optional<std::string> bannerTitle;
    /// Runs once the popup is gone, if the close button, the back key or the background closed it.
    std::function<void()> onClose;
};

/// The shell of every popup: a framed box that drops in over a dimmed screen. A popup derives from it and
/// fills `popupBox()`; it overrides `onOpened` for what follows the in-animation.
class ContentPopupBase : public Modal {
public:
    ContentPopupBase(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route,
                     ContentPopupBaseParams params);

    void closeButtonEvent() override;

    /// Its origin is its centre.
    [[nodiscard]] Group& popupBox() const { return *box_; }
    /// Null without a title.
    [[nodiscard]] zm::Holder* banner() const { return banner_.get(); }

protected:
    struct EdgeButton {
        const zm::ImageParams& image;
        /// Already translated.
        std::string label;
        std::function<void()> action;
    };

    /// Spreads them along the box's lower edge, from left to right, and answers the height of their centres.
    double addEdgeButtons(const std::vector<EdgeButton>& buttons);

    void animateIn(std::function<void()> done) override;
    void animateOut(std::function<void()> done) override;
    void onBackgroundTouched() override { finish(onClose_); }

    const zm::SkeletonServices& services_;

private:
    void addOrnaments(const ContentPopupBaseParams& params);
    void addBanner(const std::string& title, double boxHeight);

    Size boxSize_;
    std::shared_ptr<Group> box_;
    std::shared_ptr<zm::Holder> banner_;
    std::function<void()> onClose_;
};

} // namespace mw::game
