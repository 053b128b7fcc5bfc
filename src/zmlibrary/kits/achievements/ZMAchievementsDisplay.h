#pragma once

#include "zmlibrary/core/ZMTransitionImproved.h"
#include "zmlibrary/kits/achievements/Achievement.h"
#include "zmlibrary/style/PanelStyles.h"
#include "zmlibrary/style/StyleServices.h"

#include <deque>

namespace mw::zm {

class ZMAchievementsManager;

/// Slides a banner in and out at the top of the screen for each completed achievement, one after another.
class ZMAchievementsDisplay final : public Group {
public:
    struct Animation {
        /// False goes on at once, without motion or callbacks.
        bool moves = true;
        Milliseconds animationTime = 1000ms;
        Milliseconds animationDelay{};
        /// Just inside the top of the screen for the way in, and just outside for the way out, when absent.
        std::optional<Vec2> target;
        std::function<void()> onStart;
        std::function<void()> onComplete;
    };

    struct Params {
        /// Where a banner starts; just above the screen when absent.
        std::optional<Vec2> notificationPosition;
        /// Ids that it lacks are looked for in the default stylesheet.
        std::shared_ptr<const StyleSheet> stylesheet;
        StyleRef<BoxStyle> boxStyle;
        Size boxSize{200, 50};
        /// The style and place of each text; its label comes from the achievement.
        TextParams title;
        TextParams description;
        Vec2 imageOffset;
        /// Of the texts and the image together, within the box.
        Vec2 anchor{0.5, 0.5};
        Vec2 notificationOffset;
        Animation animateIn;
        Animation animateOut{.animationDelay = 500ms};
        bool displayNotification = true;
    };

    /// The manager, which must outlive it, is told to keep the game service's own banner away.
    ZMAchievementsDisplay(const StyleServices& services, Params params,
                          ZMAchievementsManager* manager = nullptr);

    /// Now, or when those before it have been shown.
    void displayAchievement(const Achievement& achievement);
    /// Lets the banner on screen leave.
    void hideAchievement();
    void setDisplayNotification(bool display);
    /// No longer hears of completions; what is on screen or waiting is still shown.
    void onStop() { listening_.reset(); }

private:
    void checkAchievementsQueue();
    [[nodiscard]] std::shared_ptr<Node> newNotificationForAchievement(const Achievement::Info& info) const;
    void animate(const Animation& animation, double side, std::function<void()> next);
    void finalize() override;

    const StyleServices& services_;
    Params params_;
    ZMAchievementsManager* manager_;
    std::deque<Achievement::Info> queue_;
    std::shared_ptr<Node> notification_;
    ZMTweenControls tweens_;
    Subscription listening_;
};

} // namespace mw::zm
