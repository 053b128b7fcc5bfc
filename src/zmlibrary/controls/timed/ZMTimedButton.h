#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/controls/buttons/StyledButtons.h"
#include "zmlibrary/controls/gauges/Travel.h"

namespace mw::zm {

/// A button with a cooling-off time, during which it shows its disabled look under a sliding fill.
/// Stopped during that time, it stays disabled until it is restored.
class ZMTimedButton : public TweenedGroup {
public:
    struct Params {
        ButtonParams enabledButtonParams;
        ButtonParams disabledButtonParams;
        ImageParams fillImage;
        /// The file of the mask over the fill.
        std::string fillMask;
        /// The fill starts its own size short of this.
        Vec2 fillInitialOffset{0, -50};
        Vec2 fillFinalOffset{0, -50};
        /// Of the fill and its mask together.
        Vec2 fillOffset;
        Milliseconds delayTime = 1s;
        /// The sign of each axis is the direction in which the fill moves there.
        Vec2 orientation{0, -1};
    };

    ZMTimedButton(const StyleServices& services, const Params& params);

    /// Starts the cooling-off, unless it is running. A tap does not: the button's action decides.
    void delay();
    void restore() { show(true); }

    [[nodiscard]] bool isEnabled() const { return !fillGroup_->isVisible(); }
    [[nodiscard]] const Image& fillImage() const { return *fill_; }

private:
    void show(bool enabled);

    std::shared_ptr<ZMStateButton> button_;
    std::shared_ptr<Group> fillGroup_;
    std::shared_ptr<Image> fill_;
    Travel travel_;
    Milliseconds delayTime_;
};

} // namespace mw::zm
