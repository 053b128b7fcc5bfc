#pragma once

#include "game/Screens/ContentMagicBook/Seal.h"
#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::game {

class Cryptex;
class MainStack;
struct Riddle;

/// The riddle on the first page of its chapter: a question, a picture, a cryptex and a button to try it.
class Trivia final : public Seal {
public:
    struct Config {
        /// Of one of the riddles in `TriviaInfo`; any other is an error.
        int id = 1;
        Paper paper = Paper::Light;
        std::string chapterKey;
        /// Runs when the panel has vanished behind the flash, and what it covered shows.
        std::function<void()> onVanished;
        /// Runs when the flash is over, and may remove the panel.
        std::function<void()> onSuccess;
    };

    /// The screen's touch lock goes on `mainStack` during the flash.
    Trivia(const zm::AnalyticsServices& services, MainStack& mainStack, Config config);

    [[nodiscard]] Cryptex& cryptex() const { return *cryptex_; }

    /// Flashes the screen white and vanishes behind that. Meanwhile the screen and the back key are locked.
    void playSuccess();

private:
    void onStop() override { endFlash(); }

    [[nodiscard]] std::shared_ptr<Node> newButtonFace() const;
    void confirmButtonEvent();
    void fadeFlashOut();
    void endFlash();

    const zm::AnalyticsServices& services_;
    zm::ZMAnalytics& analytics_;
    MainStack& mainStack_;
    Config config_;
    const Riddle& riddle_;
    std::string answer_;
    std::shared_ptr<Cryptex> cryptex_;
    /// These two lie outside the panel, and exist during the flash.
    std::shared_ptr<Node> flash_;
    std::shared_ptr<Node> touchLock_;
};

} // namespace mw::game
