#pragma once

#include "game/ScreensAppleTV/Receiver.h"

namespace mw::game::television {

/// A riddle that fills the screen. The game ships none: a build that has one provides a `Module` under
/// `kPath`.
class TriviaPanel : public Group, public zm::ZMGameObject {
public:
    static constexpr std::string_view kPath = "Screens.ContentTrivia.Trivia";

    struct Params {
        int id = 0;
        Size size;
        std::string state = "Question";
        std::string style = "AppleTV";
    };
    using Module = std::function<std::shared_ptr<TriviaPanel>(const Params&)>;

    using ZMGameObject::ZMGameObject;

    virtual void playSuccess() = 0;
};

/// Shows the riddle that the phone names, the first one to begin with. It stays empty without a panel module.
class ContentTrivia final : public Receiver {
public:
    static constexpr std::string_view kPath = paths::kTvTrivia;
    static constexpr bool kNeedsConfig = false;

    ContentTrivia(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route);

private:
    void receive(const TvMessage& message) override;
    void changeLocale(const std::string& locale);
    void showRiddle(int id);

    std::shared_ptr<TriviaPanel> panel_;
};

} // namespace mw::game::television
