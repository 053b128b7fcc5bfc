#pragma once

#include "game/Managers/FlowerVaseManager/FlowerInfo.h"
#include "game/Managers/FlowerVaseManager/VaseEvents.h"
#include "zmlibrary/controls/ZMLatchable.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

#include <deque>

namespace mw::zm {
class ZMSkeleton;
}

namespace mw::game {

class FlowerVase;
class FlowerVaseManager;
class TutorialStatus;

struct HelpState {
    /// The care that a hand should show how to give, if any.
    std::optional<Care> helpType{};
};

/// The animated vase: it follows its `FlowerVase`, can be stroked, and is what the tools are dropped on.
class VaseDisplay final : public Group, public zm::ZMGameObject, public zm::LatchTarget {
public:
    static constexpr const char* kLatchType = "Vase";

    VaseDisplay(const zm::SkeletonServices& services, const FlowerVaseManager& flowerVases,
                const TutorialStatus& tutorial, FlowerVase& flowerVase);

    void plantFlower(std::string_view flowerName);
    /// A care that is running when the display stops is stopped with it.
    void startCare(Care care);
    void stopCare(Care care);

    /// Absent before the start, and after a one-shot animation that nothing followed.
    [[nodiscard]] std::optional<DisplayState> state() const { return state_; }

    /// The display has stopped showing an empty pot.
    Signal<> onPlanted;
    /// With every change of what is shown: the care that a hand should now teach, if any.
    Signal<const HelpState&> onHelp;

private:
    enum class Sound { On, Off };

    void onStart() override;
    void onStop() override;

    void follow(DisplayState state);
    void setState(DisplayState state, Sound sound);
    void announceChangeTo(DisplayState state);
    void onAnimationComplete();
    [[nodiscard]] bool isPlayingOneShot() const;

    void onPettingTouch(const TouchEvent& event);
    void stopFondling();

    const zm::SkeletonServices& services_;
    const FlowerVaseManager& flowerVases_;
    const TutorialStatus& tutorial_;
    FlowerVase& flowerVase_;
    std::shared_ptr<zm::ZMSkeleton> skeleton_;
    std::shared_ptr<Node> pettingRect_;
    Body sensor_;
    Subscription updates_;

    std::optional<DisplayState> state_;
    /// What the vase has announced during a one-shot animation, oldest first.
    std::deque<DisplayState> animationQueue_;
    std::set<Care> runningCares_;
    bool startedTouch_ = false;
};

} // namespace mw::game
