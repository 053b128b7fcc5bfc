#pragma once

#include <optional>

namespace mw {
class EventBus;
}

namespace mw::zm {

class ZMGameLivesManager;

/// Sent on the engine's event bus.
struct LivesEvent {
    /// `Ended` follows every setting that leaves the least number, also one that changed nothing.
    enum class Phase { Changed, Ended };

    Phase phase = Phase::Changed;
    const ZMGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    bool increased = false;
};

/// Counts lives within their bounds. It saves nothing.
class ZMGameLivesManager {
public:
    struct Params {
        int lives = 1;
        std::optional<int> maxLives;
        int minLives = 0;
    };

    ZMGameLivesManager(EventBus& events, Params params)
        : events_(events), params_(params), lives_(params.lives) {
        resetLives();
    }

    [[nodiscard]] int lives() const { return lives_; }
    void setLives(int value);
    void increaseLives(int amount = 1) { setLives(lives_ + amount); }
    void decreaseLives(int amount = 1) { setLives(lives_ - amount); }
    void resetLives() { setLives(params_.lives); }

private:
    EventBus& events_;
    Params params_;
    int lives_;
};

} // namespace mw::zm
