/// Every kind of button is two layers: a base, which is its look and its actions, and the touch area on top.
/// A multi-state button has one touch area for several bases.
#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/controls/buttons/ZMButton.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::zm {

/// A look and its actions; by itself it takes no touches.
class ButtonBase : public Group, public ButtonBehaviour {
public:
    [[nodiscard]] const ButtonActions& actions() const override { return actions_; }
    /// The size of the touch area that the look asks for.
    [[nodiscard]] Size touchSize() const { return touchSize_; }

protected:
    explicit ButtonBase(ButtonActions actions) : actions_(std::move(actions)) {}

    void setTouchSize(Size size) { touchSize_ = size; }

private:
    ButtonActions actions_;
    Size touchSize_;
};

/// What all buttons with a touch area of their own have in common.
class Button {
public:
    virtual ~Button() = default;

    [[nodiscard]] ZMButton& zmbutton() { return zmbutton_; }
    [[nodiscard]] const ZMButton& zmbutton() const { return zmbutton_; }

protected:
    Button(const StageServices& services, ButtonBase& base)
        : zmbutton_(services, base, base, base.touchSize()) {}

private:
    ZMButton zmbutton_;
};

/// The button that a base becomes with a touch area.
template <class Base>
class ButtonOf : public Base, public Button {
public:
    ButtonOf(const SkeletonServices& services, typename Base::Config config)
        : Base(services, std::move(config)), Button(services, *this) {}
};

} // namespace mw::zm
