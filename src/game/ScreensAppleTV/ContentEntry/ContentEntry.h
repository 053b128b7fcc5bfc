#pragma once

#include "game/GameServices.h"
#include "game/ScreensAppleTV/Receiver.h"

namespace mw::game {
class StoryScene;
}

namespace mw::game::television {

/// The scene of the entry that is being read on the phone, with its people, sounds and spells.
class ContentEntry final : public Receiver {
public:
    static constexpr std::string_view kPath = paths::kTvEntry;
    static constexpr bool kNeedsConfig = true;

    ContentEntry(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] const StoryScene& scene() const { return *scene_; }

private:
    void receive(const TvMessage& message) override;

    void playSound(const std::string& name);
    void placeCharacter(const TvMessage& message);
    void animateHeroine(const std::string& animation);
    void resetHeroine();
    void flash();

    Characters& characters_;
    std::shared_ptr<StoryScene> scene_;
    /// Empty while none is remembered.
    std::string entrySound_;
};

} // namespace mw::game::television
