#pragma once

#include "game/GameServices.h"
#include "game/Screens/Routes.h"
#include "zmlibrary/stage/Content.h"

namespace mw::game {

/// The strip that slides down to announce one unlock, on the banner stack; whoever pushes it does the
/// queueing. A tap leads to what was unlocked. The back key is locked for as long as it shows.
class ContentNotificationBanner final : public zm::Content {
public:
    static constexpr std::string_view kPath = paths::kNotificationBanner;
    static constexpr bool kNeedsConfig = true;

    enum class Type { Avatar, Book };

    struct Config {
        Type notificationType = Type::Avatar;
        /// Where the magic book opens.
        std::optional<std::string> chapterKey;
        /// The way back from the screen that a tap opens.
        std::optional<zm::Route> returnRoute;
        /// Runs when the banner has gone by itself; not after a tap, nor once the screen on which it was
        /// pushed has gone.
        std::function<void()> onClose;
    };

    ContentNotificationBanner(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

private:
    void onStart() override;
    void addStrip();
    void waitForTap();
    void hide(std::function<void()> then);
    void closeByItself();
    void followTap();
    [[nodiscard]] zm::Route destination() const;

    const zm::StyleServices& services_;
    MainStack& mainStack_;
    const Config& config_;
    std::shared_ptr<Group> notificationGroup_;
    double hiddenY_ = 0;
    /// The screen on show when the banner was made.
    std::weak_ptr<void> pusher_;
    Subscription touches_;
};

} // namespace mw::game
