/*
 * Translates the position of a slider into a whole text size between two limits from the settings,
 * and back. A drag goes through onSlide() to sizeAt(), and a new size is written to the settings
 * before the sample is rebuilt from them. On release, snap() moves the handle to the exact place
 * of the size last reached.
 */
#include "game/Screens/ContentSettings/SizeSlider.h"

#include "game/Screens/ContentSettings/ContentSettingsStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentSettingsStylesheet;
namespace measures = styles::slider;

constexpr std::string_view kSnap = "snapTransition";
constexpr std::string_view kHandleFrame = "fontsize_sliderbutton";

} // namespace

// The three settings must exist, as value() is called on them with no fallback. The sample's group
// is made before updateText() fills it, and the track before the end labels, which read its y.
SizeSlider::SizeSlider(const zm::StyleServices& services, double width)
    : ZMGameObject(services), services_(services), sampleWidth_(width),
      minSize_(services.settings.read<int>("EntryTextMinSize").value()),
      maxSize_(services.settings.read<int>("EntryTextMaxSize").value()),
      currentSize_(services.settings.read<int>(kEntryTextSize).value()) {
    const Size holder = insert(services.style.newImage(styles::image::HolderFontSize))->size();
    sliderTextGroup_ = add<Group>();
    sliderTextGroup_->setY(measures::kSampleY);
    updateText();
    addTrack(holder);
    addEndLabels(holder);
}

void SizeSlider::updateText() {
    sliderTextGroup_->removeAll();
    // The style takes its size from the settings and not from currentSize_, so a new size has to
    // be written before this is called.
    sliderTextGroup_->insert(
        services_.style.newText({.style = storyTextStyle(services_.settings),
                                 .label = services_.i18n.t("SettingsTextSliderExampleLabel"),
                                 .width = sampleWidth_,
                                 .align = Align::Center}));
}

void SizeSlider::snap(double from, double to) {
    // The transition reads its start from the slider, so the handle is first put at `from`.
    slider_->setValue(from);
    const AnimatedProperty value{[this] { return slider_->value(); },
                                 [this](double next) { slider_->setValue(next); }, to};
    transitionTo({.time = 200ms, .properties = {value}, .easing = easing::inOutCubic}, kSnap);
}

void SizeSlider::addTrack(Size holder) {
    const zm::Sheet sheet = services_.style.getSheet(styles::kTiledSheet);
    const Size handle = zm::imageFromImageSheetSize(*sheet.info, kHandleFrame);
    // A frame name that the sheet lacks fails here, at value().
    const auto frame = [&](std::string_view name) { return sheet.info->getFrameIndex(name).value(); };
    slider_ = add<Slider>(
        services_.engine.input(),
        Slider::Options{.placement = {.x = measures::kTrackX, .y = (holder.height - handle.height) / 2},
                        .width = holder.width - measures::kTrackMargin,
                        .value = valueOf(currentSize_),
                        .sheet = sheet.image,
                        .leftFrame = frame("fontsize_sliderleft"),
                        .middleFrame = frame("fontsize_slidercenter"),
                        .rightFrame = frame("fontsize_sliderright"),
                        .fillFrame = frame("fontsize_slidercenter"),
                        .handleFrame = frame(kHandleFrame),
                        .frameSize = measures::kTrackEnd,
                        .listener = [this](const SliderEvent& event) { onSlide(event); }});
}

// Shows the letter in the smallest and largest size. Anchors 0 and 1 make the labels grow inwards:
// in a holder 200 wide, the small one starts at -92 and the large one ends at 90.
void SizeSlider::addEndLabels(Size holder) {
    const auto addLabel = [&](int size, double anchorX, Vec2 position) {
        insert(services_.style.newText(
                   {.style = zm::TextStyle{fonts::kBold, size}, .label = "A", .anchorX = anchorX}))
            ->setPosition(position);
    };
    addLabel(minSize_, 0, {-holder.width / 2 + measures::kMinLabelInset, slider_->y()});
    addLabel(maxSize_, 1,
             {holder.width / 2 - measures::kMaxLabelInset, slider_->y() - measures::kMaxLabelLift});
}

void SizeSlider::onSlide(const SliderEvent& event) {
    using Phase = TouchEvent::Phase;
    // The end of a touch picks no new size; the handle just settles on the one already saved.
    if (event.phase == Phase::Ended || event.phase == Phase::Cancelled)
        return snap(event.value, valueOf(currentSize_));

    // A glide still running from the last release would pull the handle away from the finger.
    cancelTransition(kSnap);
    // Many movements fall within one size, and those neither write the settings nor rebuild the
    // sample.
    if (const int size = sizeAt(event.value); size != currentSize_) {
        currentSize_ = size;
        services_.settings.write(kEntryTextSize, size);
        updateText();
    }
}

// With sizes 14 to 22, the middle of the slider gives ceil(18 - 0.5) = 18, and a sixteenth of the
// way gives ceil(14.5 - 0.5) = 14.
int SizeSlider::sizeAt(double value) const {
    // Exactly halfway goes down.
    return static_cast<int>(std::ceil(minSize_ + (maxSize_ - minSize_) * value / Slider::kMaxValue - 0.5));
}

double SizeSlider::valueOf(int size) const {
    // The inverse of sizeAt(): of 14 to 22, size 18 lies at half of kMaxValue. The divisor is at
    // least 1, so equal limits give 0 and no division by zero.
    return Slider::kMaxValue * (size - minSize_) / std::max(maxSize_ - minSize_, 1);
}

} // namespace mw::game
