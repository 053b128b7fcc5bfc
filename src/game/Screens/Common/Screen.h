#pragma once

#include "game/GameServices.h"
#include "game/Screens/Routes.h"
#include "zmlibrary/stage/Content.h"

namespace mw::game {

/// A full screen: it lives on the main stack and leaves through the fade.
///
///     class ContentGarden final : public Screen {
///     public:
///         static constexpr std::string_view kPath = paths::kGarden;
///         static constexpr bool kNeedsConfig = false;
///         using Config = ReturnConfig;
///
///         ContentGarden(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);
///     };
class Screen : public zm::Content {
public:
    /// Only the first call counts.
    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) final;
    /// Finishes, and opens `next` while the cover is closed.
    void leaveFor(zm::Route next, bool keepSoundAlive = false);
    /// The same for the screen that opened this one, or else the home screen.
    void returnTo(const std::optional<zm::Route>& returnRoute, bool keepSoundAlive = false);

    /// False for a screen that only leaves by itself, whatever a popup or a banner asks.
    [[nodiscard]] virtual bool hasFinish() const { return true; }
    [[nodiscard]] bool isLeaving() const { return leaving_; }

protected:
    Screen(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
        : Content(stack, std::move(route)), game_(game) {}

    /// The screen's own steps before the fade, such as stopping its music.
    virtual void onLeave(bool /*keepSoundAlive*/) {}

    /// The settings button's action. The music plays on, and the settings come back to this screen's route.
    void openSettings();

    const GameServices& game_;

private:
    bool leaving_ = false;
};

} // namespace mw::game
