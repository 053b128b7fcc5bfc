#pragma once

#include "engine/widgets/Slider.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
struct StyleServices;
}

namespace mw::game {

/// Sets the size of the story's text, and shows a sample of it. Each size is saved as the finger reaches it.
class SizeSlider final : public Group, public zm::ZMGameObject {
public:
    /// The sample wraps at `width`.
    SizeSlider(const zm::StyleServices& services, double width);

    /// Builds the sample anew, in the present language and size.
    void updateText();
    /// Glides the handle between two values of the control.
    void snap(double from, double to);

    [[nodiscard]] const Slider& slider() const { return *slider_; }

private:
    void addTrack(Size holder);
    void addEndLabels(Size holder);
    void onSlide(const SliderEvent& event);
    [[nodiscard]] int sizeAt(double value) const;
    [[nodiscard]] double valueOf(int size) const;

    const zm::StyleServices& services_;
    double sampleWidth_;
    int minSize_;
    int maxSize_;
    int currentSize_;
    std::shared_ptr<Group> sliderTextGroup_;
    std::shared_ptr<Slider> slider_;
};

} // namespace mw::game
