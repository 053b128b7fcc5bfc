/*
 * Shows a line of debug figures on the stage and switches the engine's debug drawing by key. While
 * enabled, each frame event adds a frame time to a bounded history, and at every update interval
 * the line comes to the front and, if shown, is refreshed from that history. The stage owns the
 * line and ZMDebug keeps a weak reference, so code here must expect it to be gone. Key events work
 * apart from the line and dispatch the new draw mode to the engine.
 */
#include "zmlibrary/core/debug/ZMDebug.h"

#include "engine/input/Input.h"
#include "engine/render/DebugDrawing.h"
#include "engine/render/Textures.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/AppContentConfig.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"

#include <fmt/format.h>
#include <malloc.h>

#include <numeric>

namespace mw::zm {
namespace {

constexpr double kGap = 5;
constexpr double kLineHeight = 1.5;
constexpr Color kBackground = kBlack.withAlpha(0.75);
constexpr int kTapsToToggle = 3;
// The longest pause between one tap and the next, not the time for all three.
constexpr Milliseconds kTapPatience = 1s;

double framesPerSecond(Milliseconds frameTime) {
    // The engine's frame is a hair longer than a sixtieth of a second once it is a double.
    constexpr double kRoundingSlack = 1e-6;
    // Without the slack, a rate of 59.9999999 would be floored to 59 instead of 60. A frame time
    // of zero gives 0 and avoids the division.
    return frameTime > 0ms ? std::floor(1s / frameTime + kRoundingSlack) : 0;
}

/// Green at the full rate, turning red as it drops.
Color colorOf(Milliseconds frameTime) {
    constexpr double kSaturation = 0.9;
    constexpr double kBrightness = 0.9;
    // The position on a colour wheel of six sectors, where 0 is red, 1 yellow and 2 green. At half
    // the full rate it is 1, which gives red and green 0.9 and blue 0.09, a yellow. A rate above
    // the full one moves on towards cyan.
    const double sector = 2 * framesPerSecond(frameTime) / AppContentConfig::fps;
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + sector, 6);
        return kBrightness * (1 - kSaturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace

// The visible line. Its background must stay the first child, because layOut skips that one and
// places the rest from left to right in the order they were added.
class ZMDebug::Line : public Group {
public:
    Line(const CoreServices& services, double fontSize)
        : fonts_(services.engine.fonts()), fontSize_(fontSize) {
        setPosition(services.screen.screenLeft, services.screen.screenTop);
        // Has no width until layOut has measured the parts.
        background_ = add<Rect>(Size{0, fontSize * kLineHeight});
        background_->setAnchor(0, 0);
        background_->setFillColor(kBackground);

        addText(*this, services.build.buildName.empty() ? "Simulator" : services.build.buildName);
        if (services.build.parseEnvironment)
            addText(*this, *services.build.parseEnvironment);
        // Placeholder figures, which stand until the first refresh.
        textureMemory = addText(*this, "T: 150.50 MiB");
        logicMemory = addText(*this, "L: 0 KiB");

        // The text and the squares share a group, so layOut treats them as one part, whichever of
        // them is in use.
        const auto rates = add<Group>();
        rateText = addText(*rates, "fps");
        for (std::size_t place = 0; place < squares.size(); ++place)
            squares[place] = rates->add<Rect>(
                Bounds::at({fontSize * static_cast<double>(place), 0}, {fontSize, fontSize}));
        layOut();

        setHitTestable(true);
        onTouch([this](const TouchEvent& touch) { return countTap(touch); }).detach();
    }

    /// A hidden group can't be touched, so the line turns transparent instead.
    void show(bool shown) { setAlpha(shown ? 1 : 0); }
    [[nodiscard]] bool isShown() const { return alpha() > 0; }

    // Must run again whenever a text or a part's visibility changes. Hidden parts take up no room.
    // Visible parts 40 and 30 wide land at 0 and 45, which leaves `right` at 80 and the background
    // 78 wide, 3 past the last part.
    void layOut() {
        double right = 0;
        for (const auto& part : std::span(children()).subspan(1)) {
            part->setX(part->isVisible() ? right : 0);
            right += part->isVisible() ? part->width() + kGap : 0;
        }
        background_->setWidth(right - 2);
    }

    std::shared_ptr<SystemText> textureMemory;
    std::shared_ptr<SystemText> logicMemory;
    std::shared_ptr<SystemText> rateText;
    /// Average, worst, current.
    std::array<std::shared_ptr<Rect>, 3> squares;

private:
    std::shared_ptr<SystemText> addText(Group& parent, std::string words) {
        auto text = parent.add<SystemText>(fonts_, std::move(words), SystemTextStyle{.fontSize = fontSize_});
        text->setAnchor(0, 0);
        return text;
    }

    bool countTap(const TouchEvent& touch) {
        if (touch.phase != TouchEvent::Phase::Began)
            return false;
        // The exchange stores this tap's time while giving back the previous one. Taps at 10.0,
        // 10.6 and 11.4 seconds toggle the line, as no pause exceeds a second; a longer pause
        // makes the tap the first of a new series.
        taps_ = touch.time - std::exchange(lastTap_, touch.time) > kTapPatience ? 1 : taps_ + 1;
        if (taps_ == kTapsToToggle) {
            show(!isShown());
            taps_ = 0;
        }
        return false;
    }

    Fonts& fonts_;
    double fontSize_;
    std::shared_ptr<Rect> background_;
    int taps_ = 0;
    Milliseconds lastTap_{};
};

// By default the history holds as many frames as the full rate has in a second. On Android the
// volume keys stand in for letter keys.
ZMDebug::ZMDebug(const CoreServices& services)
    : services_(services), maxSavedTimes_(AppContentConfig::fps),
      textualDisplay_(!services.platform.winphone),
      wireframeKey_(services.platform.android ? "volumeup" : "v"),
      physicsHybridKey_(services.platform.android ? "volumedown" : "n") {}

ZMDebug::~ZMDebug() {
    // The stage would otherwise keep showing the line after this object has ended.
    if (const auto line = line_.lock())
        line->removeSelf();
}

void ZMDebug::setEnabled(bool enabled) {
    if (!services_.config.debug)
        return;
    Engine& engine = services_.engine;
    // The line is made on the first call, or again if the stage has let go of it, and takes the
    // font size set at that moment. Later changes of the size don't reach an existing line.
    if (line_.expired())
        line_ = weakNode(*engine.stage().add<Line>(services_, fontSize_));
    line_.lock()->show(enabled);

    if (!enabled) {
        frames_.reset();
        keys_.reset();
    } else if (!isEnabled()) {
        // Starts the clock afresh, so that the time spent disabled is not counted as one huge
        // frame. Calling this while already enabled leaves the listeners as they are.
        previousFrame_ = engine.time();
        frames_ = engine.events().listen<FrameEvent>([this](const FrameEvent& frame) { onFrame(frame); });
        keys_ = engine.input().onKey([this](const KeyEvent& key) { return onKey(key); });
    }
}

Group* ZMDebug::currentDisplayLine() const {
    return line_.lock().get();
}

void ZMDebug::setDisplayConfig(const DisplayConfig& config) {
    showMemoryUsage_ = config.showMemoryUsage.value_or(showMemoryUsage_);
    showFrameTimeAsFPS_ = config.showFrameTimeAsFPS.value_or(showFrameTimeAsFPS_);
    // At least one saved time, since refresh reads the newest without checking for an empty
    // history. The interval below is a divisor and must not be zero either.
    maxSavedTimes_ = std::max(1, config.maxSavedTimes.value_or(maxSavedTimes_));
    updateInterval_ = std::max(1, config.updateInterval.value_or(updateInterval_));
    fontSize_ = config.fontSize.value_or(fontSize_);
    textualDisplay_ = config.textualDisplay.value_or(textualDisplay_);
}

void ZMDebug::setKeyMapping(const KeyMapping& mapping) {
    wireframeKey_ = mapping.wireframe.value_or(wireframeKey_);
    physicsHybridKey_ = mapping.physicsHybrid.value_or(physicsHybridKey_);
}

void ZMDebug::showFPS(const DisplayConfig& config) {
    // The settings go first, because enabling may create the line with the font size they carry.
    setDisplayConfig(config);
    setEnabled(true);
}

void ZMDebug::addDebugToggles(const KeyMapping& mapping) {
    setKeyMapping(mapping);
    setEnabled(true);
}

void ZMDebug::onFrame(const FrameEvent& frame) {
    frameTimes_.push_back(frame.time - std::exchange(previousFrame_, frame.time));
    while (std::ssize(frameTimes_) > maxSavedTimes_)
        frameTimes_.pop_front();

    const auto line = line_.lock();
    // The counter advances even when there is no line. With an interval of 10, the frames counted
    // 0, 10 and 20 update it.
    if (frameCount_++ % updateInterval_ != 0 || !line)
        return;
    // Done while the line is transparent too, so that nothing added to the stage since lies over
    // it.
    line->toFront();
    if (line->isShown())
        refresh(*line);
}

// Needs a history that is not empty, which onFrame ensures by adding a time before it calls this.
void ZMDebug::refresh(Line& line) const {
    const Milliseconds current = frameTimes_.back();
    // The worst frame is the longest one, so it gives the lowest rate when shown as fps.
    const Milliseconds worst = *std::max_element(frameTimes_.begin(), frameTimes_.end());
    const Milliseconds average =
        std::accumulate(frameTimes_.begin(), frameTimes_.end(), Milliseconds()) / frameTimes_.size();

    const auto shown = [this](Milliseconds time) {
        // The cast cuts off fractions, so 16.67 ms reads as 16.
        return static_cast<int>(showFrameTimeAsFPS_ ? framesPerSecond(time) : time.count());
    };
    line.rateText->setVisible(textualDisplay_);
    line.rateText->setText(textualDisplay_ ? fmt::format("{:02}/{:02}/{:02} {}", shown(current), shown(worst),
                                                         shown(average), showFrameTimeAsFPS_ ? "fps" : "ms")
                                           : "");
    auto square = line.squares.begin();
    // The squares run in the opposite order to the text, which puts the current value first and
    // the average last.
    for (const Milliseconds time : {average, worst, current}) {
        (*square)->setVisible(!textualDisplay_);
        (*square++)->setFillColor(colorOf(time));
    }

    // Rounded up in steps of 10,000 bytes, so even a tiny use shows as 0.01.
    const double megabytes =
        std::ceil(static_cast<double>(services_.engine.textures().memoryUsed()) / 1e4) / 100;
    if (std::string text = fmt::format("T: {:.2f} MiB", megabytes); text != line.textureMemory->text())
        line.textureMemory->setText(std::move(text));
    line.logicMemory->setVisible(showMemoryUsage_);
    if (showMemoryUsage_)
        line.logicMemory->setText(
            fmt::format("L: {:.2f} KiB", static_cast<double>(::mallinfo2().uordblks) / 1024));
    // Comes last, since the new texts and visibilities above change the widths it adds up.
    line.layOut();
}

// Acts when a key is released and claims just the two mapped keys. If both have the same name,
// wireframe wins.
bool ZMDebug::onKey(const KeyEvent& key) {
    if (key.phase != KeyEvent::Phase::Up ||
        (key.keyName != wireframeKey_ && key.keyName != physicsHybridKey_))
        return false;
    const DrawMode wanted = key.keyName == wireframeKey_ ? DrawMode::Wireframe : DrawMode::Hybrid;
    // Pressing the key of the current mode returns to the default, while the other key switches
    // straight over: wireframe, hybrid, hybrid gives Wireframe, Hybrid, Default.
    drawMode_ = drawMode_ == wanted ? DrawMode::Default : wanted;
    services_.engine.events().dispatch(drawMode_);
    return true;
}

} // namespace mw::zm
