#pragma once

#include "game/GameServices.h"
#include "game/Screens/ContentSpell/SpellRecognizer.h"
#include "game/Screens/Routes.h"
#include "zmlibrary/stage/Content.h"

namespace mw::zm {
class ParticleEmitter;
class ZMSkeleton;
} // namespace mw::zm

namespace mw::game {

class Character;
namespace ContentSpellStylesheet {
struct Spell;
}

/// A recogniser of the shipped spells. A missing or malformed file is an error.
[[nodiscard]] SpellRecognizer shippedSpellRecognizer(const Files& files);

/// The popup in which the player traces a spell, as often as it takes or until they give up.
class ContentSpell final : public zm::Content {
public:
    static constexpr std::string_view kPath = paths::kSpell;

    struct Config {
        struct Callbacks {
            /// Once, when the spell has been cast.
            std::function<void()> success;
            /// After `success`, or when the player gives up.
            std::function<void()> beforeClose;
        };

        /// One that has no shape is an error.
        std::string spell;
        Callbacks callbacks;
        /// The heroine, unless she is on the television.
        std::weak_ptr<Character> character;
        /// Stay where they are, but above the veil, for as long as the popup is open.
        std::vector<std::weak_ptr<Node>> borrowedObjects;
        std::optional<double> backButtonY;
        /// Of the spell's path; the middle of the screen when absent.
        std::optional<double> y;
        bool isAppleTVConnected = false;
    };
    static constexpr bool kNeedsConfig = true;

    ContentSpell(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

private:
    struct Loan {
        std::weak_ptr<Node> object;
        std::weak_ptr<Group> parent;
        Vec2 position;
    };

    void borrowObjects();
    void addCloseButton();
    void addSpell(const ContentSpellStylesheet::Spell& spell);

    void onStart() override;
    void onStop() override;
    void onAnimationComplete(std::string_view name);
    void setActive(bool active);

    void trace(const TouchEvent& event);
    void endStroke();
    void cast();
    void giveUp();
    void restoreStory();
    void giveObjectsBack();
    void close();

    const zm::SkeletonServices& services_;
    ZMNtvOS& tv_;
    const Config& config_;
    SpellRecognizer recognizer_;
    std::vector<Loan> loans_;
    std::shared_ptr<Node> veil_;
    std::shared_ptr<Node> closeButton_;
    std::shared_ptr<zm::ZMSkeleton> animation_;
    std::shared_ptr<zm::ZMSkeleton> startMarker_;
    std::shared_ptr<zm::ParticleEmitter> trail_;
    /// Empty between strokes.
    std::vector<Vec2> stroke_;
    /// Held while the player can act.
    Subscription backKey_;
};

} // namespace mw::game
