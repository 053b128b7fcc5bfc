/// What screens may ask and tell the guided tutorial, besides the events of TutorialEvents.h.
#pragma once

#include "base/Signal.h"

#include <set>
#include <string>
#include <string_view>

namespace mw {
class Node;
}

namespace mw::game {

namespace tutorialFlags {
inline constexpr std::string_view CompletedCharacterTutorial = "CompletedCharacterTutorial";
inline constexpr std::string_view StartedGardenTutorial = "StartedGardenTutorial";
inline constexpr std::string_view CompletedGardenSeedTutorial = "CompletedGardenSeedTutorial";
inline constexpr std::string_view CompletedGardenTutorial = "CompletedGardenTutorial";
} // namespace tutorialFlags

/// The tutorial's overlay writes it and the screens read it, so that they need not know each other.
class TutorialStatus {
public:
    using Flags = std::set<std::string, std::less<>>;

    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool getTutorialFlag(std::string_view flag) const { return flags_.contains(flag); }
    /// Whether the tutorial is active and has yet to set this flag.
    [[nodiscard]] bool awaits(std::string_view flag) const { return isActive() && !getTutorialFlag(flag); }
    /// The player has touched something that the tutorial may be pointing at.
    void interactedWith(const Node* target) { onInteraction.emit(target); }

    // For the overlay.
    void setActive(bool active) { active_ = active; }
    [[nodiscard]] Flags& flags() { return flags_; }
    Signal<const Node*> onInteraction;

private:
    bool active_ = false;
    Flags flags_;
};

} // namespace mw::game
