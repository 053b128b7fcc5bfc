/*
 * Clamps the number of lives to its bounds and announces the outcome.
 */
#include "zmlibrary/kits/levels/ZMGameLivesManager.h"

#include "engine/system/EventBus.h"

namespace mw::zm {

void ZMGameLivesManager::setLives(int value) {
    // Without a maximum the value is compared with itself. The minimum wins over a smaller
    // maximum.
    const int lives = std::max(params_.minLives, std::min(value, params_.maxLives.value_or(value)));
    if (const int before = std::exchange(lives_, lives); before != lives)
        events_.dispatch(LivesEvent{LivesEvent::Phase::Changed, this, lives, params_.lives, lives > before});
    if (lives == params_.minLives)
        events_.dispatch(LivesEvent{LivesEvent::Phase::Ended, this, lives, params_.lives});
}

} // namespace mw::zm
