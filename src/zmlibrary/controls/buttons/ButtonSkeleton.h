#pragma once

#include "zmlibrary/controls/buttons/Button.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::zm {

/// A look drawn by a skeleton: a press plays "pressing" and then loops "pressed", a release plays "releasing"
/// and then loops "released". It is a game object, and shows nothing until it is started.
class ButtonBaseSkeleton : public ButtonBase, public ZMGameObject {
public:
    /// Replacements for the animation that each look plays.
    struct Graphics {
        std::function<void(ButtonBaseSkeleton&)> pressing, pressed, releasing, released;
    };

    struct Config {
        /// Of the touch area; the size that the skeleton file declares when absent.
        std::optional<Size> size;
        /// It gains a state "general" for the four animations, and starts with the released look unless it
        /// has a start of its own.
        SkeletonConfig skeleton;
        ButtonActions action;
        Graphics graphics;
        /// These apply where the settled look is shown directly; after a press or a release it always loops.
        bool dontLoopPressed = false;
        bool dontLoopReleased = false;
        GameObjectCallbacks gameObjectCallbacks;
        GameObjectNotifications gameObjectNotifications;
    };

    ButtonBaseSkeleton(const SkeletonServices& services, Config config);

    [[nodiscard]] ZMSkeleton& skeleton() const { return *skeleton_; }

    void pressing() override { show(graphics_.pressing, "pressing", false); }
    void pressed() override { show(graphics_.pressed, "pressed", loopsPressed_); }
    void releasing() override { show(graphics_.releasing, "releasing", false); }
    void released() override { show(graphics_.released, "released", loopsReleased_); }

protected:
    void finalize() override;

private:
    [[nodiscard]] SkeletonConfig completed(SkeletonConfig config);
    void show(const std::function<void(ButtonBaseSkeleton&)>& replacement, std::string_view animation,
              bool loop);

    Graphics graphics_;
    bool loopsPressed_;
    bool loopsReleased_;
    std::shared_ptr<ZMSkeleton> skeleton_;
};

/// The game's ordinary button.
///
///     gameObject_insert(add<ButtonSkeleton>(services, ButtonSkeleton::Config{
///         .size = Size{43, 43},
///         .skeleton = simpleButtonSkeleton([this] { return newBackImage(); }),
///         .action = {.onReleaseInBounds = [this] { leave(); }}}));
class ButtonSkeleton : public ButtonOf<ButtonBaseSkeleton> {
public:
    ButtonSkeleton(const SkeletonServices& services, Config config);
};

/// The shared skeleton that squashes and darkens whatever `face` builds, in its slot "button".
[[nodiscard]] SkeletonConfig simpleButtonSkeleton(AttachmentBuilder face);

} // namespace mw::zm
