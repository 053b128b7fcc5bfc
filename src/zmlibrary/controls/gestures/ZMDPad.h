/// An on-screen pad of four directions, for games that steer with the thumb.
#pragma once

#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/core/util/Layout.h"
#include "zmlibrary/style/ImageStyles.h"

#include <array>

namespace mw::zm {

struct StyleServices;

inline constexpr std::string_view kDPadLeft = "kDPadLeft";
inline constexpr std::string_view kDPadUp = "kDPadUp";
inline constexpr std::string_view kDPadRight = "kDPadRight";
inline constexpr std::string_view kDPadDown = "kDPadDown";

/// Sent on the event bus.
struct DPadEvent {
    enum class Phase { Pressed, Moved, Released };

    Phase phase = Phase::Pressed;
    /// The pad; for a repeated press, the button that is held.
    Node* target = nullptr;
    /// The button's id.
    std::string button;
};

class DPadButton final : public Group {
public:
    struct Params {
        SheetRef imageSheet;
        std::string defaultImageName;
        std::string overImageName;
        /// Its place in the pad.
        double xButtonOffset = 0;
        double yButtonOffset = 0;
        /// Wins over the two anchors.
        std::optional<ReferencePoint> referencePoint;
        double anchorX = 0.5;
        double anchorY = 0.5;
        /// What events report; by default the direction's constant.
        std::optional<std::string> id;
    };

    DPadButton(const StyleServices& services, const Params& params, std::string_view direction);

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] bool pressed() const { return pressed_; }
    void setPressed(bool pressed);

private:
    std::string id_;
    std::shared_ptr<Image> defaultImage_;
    std::shared_ptr<Image> overImage_;
    bool pressed_ = false;
};

/// Its rectangle is cut along the diagonals into a triangle for each button. With multitouch on, each finger
/// may hold a button; a button is held by one finger at most. The pad claims the touches on it.
class ZMDPad final : public Group, public ZMTimer {
public:
    enum class Direction { Left, Up, Right, Down };

    struct Buttons {
        DPadButton::Params left, up, right, down;
        std::optional<ImageParams> center;
    };

    struct Params {
        /// By default to the left of the screen's centre and below it.
        std::optional<double> x;
        std::optional<double> y;
        /// A further margin for touches on every side.
        double padding = 0;
        /// With both, the button that was pressed last repeats its press while it is held.
        std::optional<Milliseconds> holdDelayTime;
        std::optional<Milliseconds> holdRefreshTime = 75ms;
        /// Wins over the two anchors.
        std::optional<ReferencePoint> referencePoint;
        double anchorX = 0.5;
        double anchorY = 0.5;
        Buttons buttons;
    };

    ZMDPad(const StyleServices& services, const Params& params);

    [[nodiscard]] DPadButton& button(Direction direction) const {
        return *buttons_[static_cast<std::size_t>(direction)];
    }
    /// At a point of the stage, or null. A diagonal belongs to the first of up, right, down and left.
    [[nodiscard]] DPadButton* buttonAt(Vec2 point) const;

    /// These three send no events. A button that is already held is not pressed again.
    void pressButton(DPadButton& button, int touchId);
    void releaseButton(int touchId);
    void releaseAllButtons();

    /// Sends one repeated press.
    void refresh();
    void startHoldDelay();
    void stopHoldDelay();
    /// Ends the repeat and, if a button is held, waits for it anew.
    void resetHoldDelay();
    void startHoldRefresh();
    void stopHoldRefresh();

private:
    struct Hold {
        int touchId = 0;
        DPadButton* button = nullptr;
    };

    void finalize() override;
    bool onButtonTouch(const TouchEvent& event);
    [[nodiscard]] DPadButton* heldBy(int touchId) const;
    void send(DPadEvent::Phase phase, const DPadButton& button, Node& target);

    const StyleServices& services_;
    std::optional<Milliseconds> holdDelayTime_;
    std::optional<Milliseconds> holdRefreshTime_;
    std::array<std::shared_ptr<DPadButton>, 4> buttons_;
    /// In the order of their presses.
    std::vector<Hold> holds_;
};

} // namespace mw::zm
