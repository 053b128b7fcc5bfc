#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/style/ImageStyles.h"
#include "zmlibrary/style/TextStyles.h"

#include <deque>
#include <vector>

namespace mw::zm {

class ZMAudio;
struct StageServices;
struct StyleServices;

/// A level's name beside a bar whose fill slides under a mask.
///
/// What is asked of it while the fill moves waits in a queue. The queue advances only when a move without a
/// callback ends: a callback decides itself what comes next. Stopped during a move, the bar stays busy.
class LevelBar : public TweenedGroup, public ZMTimer {
public:
    using Action = std::function<void()>;

    /// What a style factory makes for it.
    struct Parts {
        std::shared_ptr<Text> label;
        std::function<std::shared_ptr<Node>()> background;
        std::function<std::shared_ptr<Node>()> fill;
        /// The file of the mask over the fill.
        std::string mask;
    };

    struct Options {
        /// Holds the level in the manner of printf.
        std::string levelStringFormat = "LEVEL %02d";
        int initialLevel = 1;
        double initialPercent = 0;
        /// Of the centre, the label left aside; that of the screen when absent.
        std::optional<double> x, y;
        /// From the label's right end to the background's left edge.
        double xOffset = 5;
        double yOffset = -3;
        /// Of the fill at 0 and at 100 percent, from the centre of the background.
        double minX = 0;
        double maxX = 0;
    };

    struct Move {
        /// Not clamped.
        double percent = 0;
        Action callback;
        /// Plays while the fill moves; to its end when that is not animated.
        std::string sound;
        double soundVolume = 1;
        bool notAnimated = false;
        /// For each percent of a rise. A fall takes one frame.
        Milliseconds timeFactor = 12ms;
        Action onStart;
    };

    struct LevelUp {
        int level = 1;
        Action callback;
        /// Plays when the bar is full.
        std::string sound;
        double soundVolume = 1;
        /// Plays while it fills.
        std::string barSound;
        double barSoundVolume = 1;
        Action onStart;
    };

    LevelBar(const StageServices& services, const Parts& parts, const Options& options)
        : LevelBar(services, parts, options, SoundListing::Once) {}

    /// May be replaced.
    std::function<std::string(int level)> levelString;
    void setLevelString(int level) { label_->setText(levelString(level)); }

    void setPercentComplete(Move move);
    void setPercentComplete(double percent, Action callback = {});
    /// Fills the bar, shows the level and empties the bar.
    void levelUp(LevelUp request);
    void levelUp(int level, Action callback = {});

    void addCallbackToActionBuffer(Action action) { actionBuffer_.push_back(std::move(action)); }
    /// Takes the oldest out of the queue; empty when none waits.
    [[nodiscard]] Action getCallbackFromActionBuffer();

    void pause() override;
    void resume() override;
    void stop() override;
    void stopAllSounds();

    [[nodiscard]] bool isBusy() const { return isBusy_; }
    /// That of the last move that has started.
    [[nodiscard]] double currentPercent() const { return currentPercent_; }
    /// Those that have played with a move, in the order they started. Pausing, resuming and stopping go
    /// through them all.
    [[nodiscard]] const std::vector<std::string>& sounds() const { return sounds_; }
    [[nodiscard]] const Text& levelTextLabel() const { return *label_; }
    [[nodiscard]] const Node& fill() const { return *fill_; }

    /// Fixed, so that neither the label nor the hidden end of the fill moves the bar.
    [[nodiscard]] std::optional<Bounds> box() const override { return box_; }

protected:
    enum class SoundListing {
        Once,
        /// As often as it starts, so that each start is paused, resumed and stopped on its own.
        EveryStart,
    };

    LevelBar(const StageServices& services, const Parts& parts, const Options& options, SoundListing listing);

    void finalize() override;

private:
    [[nodiscard]] double fillXAt(double percent) const;
    void complete(const Move& move);
    void play(const std::string& sound, double volume);

    ZMAudio& audio_;
    std::shared_ptr<Text> label_;
    std::shared_ptr<Node> fill_;
    Bounds box_;
    double minX_;
    double maxX_;
    double currentPercent_;
    bool isBusy_ = false;
    std::deque<Action> actionBuffer_;
    SoundListing listing_;
    std::vector<std::string> sounds_;
};

struct LevelBarStyle {
    static constexpr std::string_view kCategory = "levelBar";

    StyleRef<TextStyle> text;
    ImageParams background;
    ImageParams fill;
    std::string mask;
};

struct LevelBarParams {
    StyleRef<LevelBarStyle> style;
    LevelBar::Options options;
    StyleSheetRef styleSheet;
};

/// The style factory's level bar. It has no parent yet.
[[nodiscard]] std::shared_ptr<LevelBar> newLevelBar(const StyleServices& services,
                                                    const LevelBarParams& params);

} // namespace mw::zm
