#pragma once

#include "base/JsonFwd.h"
#include "engine/scene/Group.h"
#include "game/Screens/Tutorial/TutorialSequence.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

struct GameServices;
class Spotlight;
class TutorialCharacter;
class TutorialHand;

/// The guided tutorial: an overlay above every stack that runs a sequence of steps, lets only the object that
/// a step points at be touched, and goes on after its last save point when the game is started again.
///
/// Screens know it only through `TutorialStatus` and the signals of TutorialEvents.h.
class Tutorial final : public Group, public zm::ZMGameObject {
public:
    static constexpr const char* kProgressFile = "currenttutorial.json";
    static constexpr std::string_view kFirstSequence = "introSequence";

    /// What the steps have put up or set going.
    struct Props {
        std::shared_ptr<Spotlight> spotlight;
        std::shared_ptr<TutorialCharacter> character;
        std::shared_ptr<Group> balloon;
        std::shared_ptr<Node> button;
        std::shared_ptr<TutorialHand> hand;
        Subscription notificationListener;
        Subscription extraNotificationListener;
    };

    /// Starting it makes the tutorial active, restores the flags and takes up the saved sequence.
    Tutorial(const GameServices& game, TutorialScript script);

    /// Also writes all flags into the saved progress.
    void setTutorialFlag(std::string_view name, bool value);
    /// The player has touched this. The sequence goes on if that is what it waits for.
    void interactedWith(const Node* target);

    [[nodiscard]] bool isRunningSequence() const { return running_; }
    /// Ignored for an unknown name, while a sequence runs, and while the tutorial is not active.
    void beginSequence(std::string_view sequenceName, const std::optional<std::string>& skipToStepName = {},
                       bool dontSave = false);

    // For the steps.

    [[nodiscard]] const GameServices& game() const { return game_; }
    /// In memory only, until the next save.
    void noteFlag(std::string_view name, bool value);
    void saveProgress(std::string_view stepName);
    /// Taps that begin on the target are passed to it, and its report calls `onInteraction`.
    void focusOn(Node& target, Resume onInteraction = {});
    /// Until the next reported interaction, the back key taps the focused target.
    void insertDefaultBackKeyListener();

    Props props;
    /// Whether touches reach the screens below while a sequence runs.
    bool enableGameplay = false;

private:
    void onStart() override;
    bool touch(const TouchEvent& event);
    void tapFocusedTarget(TouchEvent event);
    void setRunning(bool running);
    /// Writes the progress, unless this run's is not kept.
    void keep(const Json& progress);

    const GameServices& game_;
    TutorialScript script_;
    std::string sequenceName_;
    bool running_ = false;
    bool unkept_ = false;
    std::shared_ptr<Node> touchArea_;
    std::weak_ptr<Node> focusedTarget_;
    Resume onInteraction_;
    Subscription backKey_;
};

} // namespace mw::game
