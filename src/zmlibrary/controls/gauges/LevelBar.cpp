/*
 * Builds a gauge from a label, a background and a masked fill, and runs moves of the fill one at a
 * time. A move marks the bar busy, starts a tween and a sound, and ends in complete, which frees
 * the bar and then calls either the move's callback or the oldest queued action. Requests that
 * arrive in between are wrapped as actions that repeat the request when taken out. Filling up for
 * a new level is two such moves chained through a callback.
 */
#include "zmlibrary/controls/gauges/LevelBar.h"

#include "base/NumberFormat.h"
#include "engine/render/Textures.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/Required.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

constexpr std::string_view kFillTransition = "kFillTransition";
constexpr double kFull = 100;

void call(const LevelBar::Action& action) {
    if (action)
        action();
}

} // namespace

LevelBar::LevelBar(const StageServices& services, const Parts& parts, const Options& options,
                   SoundListing listing)
    : TweenedGroup(services.tweens), ZMTimer(services.timers),
      levelString(
          [format = options.levelStringFormat](int level) { return text::formatNumber(format, level); }),
      audio_(services.audio), label_(insert(parts.label)), minX_(options.minX), maxX_(options.maxX),
      currentPercent_(options.initialPercent), listing_(listing) {
    // Anchored by its right end at the origin, so a longer level text grows to the left, away from
    // the background.
    label_->setAnchor(1, 0.5);
    label_->setPosition({});

    const std::string missing = "ERROR : ZMStyle : newLevelBar - Cant find level bar ";
    const auto background = insert(required(missing + "background", parts.background));
    // With a width of 200 and an xOffset of 5 the centre lands at 105, which puts the left edge at
    // 5.
    background->setPosition(background->width() / 2 + options.xOffset, options.yOffset);
    box_ = background->boundsInParent().united(label_->boundsInParent());

    // Only the fill moves inside the window; the mask stays in place over the background.
    const auto window = add<Group>();
    fill_ = window->insert(required(missing + "fill", parts.fill));
    fill_->setPosition(fillXAt(currentPercent_), 0);
    window->setMask(*services.engine.textures().loadMask(parts.mask));
    window->setPosition(background->position());

    setAnchorChildren(true);
    setPosition(options.x.value_or(services.screen.centerX), options.y.value_or(services.screen.centerY));
    setLevelString(options.initialLevel);
}

void LevelBar::setPercentComplete(Move move) {
    if (isBusy_)
        return addCallbackToActionBuffer([this, move] { setPercentComplete(move); });
    // Set before onStart, so that a move asked for there queues up instead of starting inside this
    // one.
    isBusy_ = true;
    call(move.onStart);
    cancelAllTransitions();
    stopAllTimers();

    // currentPercent_ takes the target at once and hands back the old value: from 50 to 75 the
    // rise is 25, which at 12 ms for each percent makes 300 ms.
    const double rise = move.percent - std::exchange(currentPercent_, move.percent);
    // Without animation complete runs before play below, so its stopSound does not cut off the
    // sound that this move starts.
    if (move.notAnimated)
        complete(move);
    else
        tween(*fill_,
              {.time = move.timeFactor * rise,
               .x = fillXAt(move.percent),
               .onComplete = [this, move] { complete(move); }},
              kFillTransition);

    if (!move.sound.empty() && (listing_ == SoundListing::EveryStart ||
                                std::find(sounds_.begin(), sounds_.end(), move.sound) == sounds_.end()))
        sounds_.push_back(move.sound);
    play(move.sound, move.soundVolume);
}

void LevelBar::setPercentComplete(double percent, Action callback) {
    setPercentComplete(Move{.percent = percent, .callback = std::move(callback)});
}

void LevelBar::levelUp(LevelUp request) {
    if (isBusy_)
        return addCallbackToActionBuffer([this, request] { levelUp(request); });
    call(request.onStart);
    const auto onFull = [this, request] {
        play(request.sound, request.soundVolume);
        setLevelString(request.level);
        // Makes the bar busy again, so a move asked for by the callback below waits in the queue.
        // This move has no callback of its own and therefore advances the queue when it ends.
        setPercentComplete(0);
        call(request.callback);
    };
    setPercentComplete(Move{.percent = kFull,
                            .callback = onFull,
                            .sound = request.barSound,
                            .soundVolume = request.barSoundVolume});
}

void LevelBar::levelUp(int level, Action callback) {
    levelUp(LevelUp{.level = level, .callback = std::move(callback)});
}

LevelBar::Action LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty())
        return {};
    Action oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

void LevelBar::pause() {
    pauseAllTimers();
    TweenedGroup::pause();
    for (const std::string& sound : sounds_)
        audio_.pauseSound(sound);
}

void LevelBar::resume() {
    resumeAllTimers();
    TweenedGroup::resume();
    for (const std::string& sound : sounds_)
        audio_.resumeSound(sound);
}

void LevelBar::stop() {
    stopAllTimers();
    TweenedGroup::stop();
    stopAllSounds();
}

void LevelBar::stopAllSounds() {
    for (const std::string& sound : sounds_)
        audio_.stopSound(sound);
}

void LevelBar::finalize() {
    // A move that can no longer end would leave its sound playing.
    if (isBusy_)
        stopAllSounds();
    stopAllTimers();
    TweenedGroup::finalize();
}

double LevelBar::fillXAt(double percent) const {
    // With minX at -100 and maxX at 0, 25 percent gives -75.
    return minX_ + (maxX_ - minX_) * percent / kFull;
}

void LevelBar::complete(const Move& move) {
    fill_->setX(fillXAt(move.percent));
    // Cleared before the callback, which can then start a move directly rather than queue it.
    isBusy_ = false;
    // Before the next move starts, which may well play the same sound.
    if (!move.sound.empty())
        audio_.stopSound(move.sound);
    call(move.callback ? move.callback : getCallbackFromActionBuffer());
}

void LevelBar::play(const std::string& sound, double volume) {
    if (!sound.empty())
        audio_.playSound(sound, {.volume = volume});
}

std::shared_ptr<LevelBar> newLevelBar(const StyleServices& services, const LevelBarParams& params) {
    const ZMStyle& factory = services.style;
    const LevelBarStyle style = factory.getStyle(params.style, params.styleSheet, "newLevelBar");
    // The two functions refer to locals of this function, which is enough because the constructor
    // calls them and keeps neither.
    const LevelBar::Parts parts{.label = factory.newText({.style = style.text}),
                                .background = [&] { return factory.newImage(style.background); },
                                .fill = [&] { return factory.newImage(style.fill); },
                                .mask = style.mask};
    return std::make_shared<LevelBar>(services, parts, params.options);
}

} // namespace mw::zm
