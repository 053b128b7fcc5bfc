#pragma once

#include "engine/scene/Image.h"
#include "engine/widgets/Control.h"

namespace mw {

class Input;

struct SliderEvent {
    TouchEvent::Phase phase;
    double value;
};

/// A horizontal track with a handle that picks a value from 0 to 100. The handle jumps to a finger.
class Slider : public Control {
public:
    static constexpr double kMaxValue = 100;

    struct Options {
        ControlPlacement placement;
        /// Of the whole track. The handle's centre travels from one end of it to the other.
        double width = 200;
        double value = 50;

        ImageSheetPtr sheet;
        std::size_t leftFrame = 0;
        std::size_t middleFrame = 0;
        std::size_t rightFrame = 0;
        /// Laid over the middle, up to the handle.
        std::size_t fillFrame = 0;
        std::size_t handleFrame = 0;
        /// Of the two ends; the middle is as high.
        Size frameSize;
        /// The frame's own when absent.
        std::optional<Size> handleSize;

        /// Hears every phase of a touch, and nothing of `setValue`.
        std::function<void(const SliderEvent&)> listener;
    };

    Slider(Input& input, Options options);

    [[nodiscard]] double value() const { return options_.value; }
    void setValue(double value);

    void loseFocus() override;

protected:
    /// The track alone counts, so that the control does not shift as the handle overhangs an end.
    [[nodiscard]] std::optional<Bounds> measure(const Transform& transform) const override;

private:
    bool touch(const TouchEvent& event);

    Input& input_;
    Options options_;
    Image* fill_ = nullptr;
    Image* handle_ = nullptr;
    std::optional<int> touchId_;
};

} // namespace mw
