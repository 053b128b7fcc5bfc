#pragma once

#include "game/GameServices.h"
#include "game/Screens/ContentMagicBook/Seal.h"

namespace mw::game {

class Cryptex;
struct Riddle;

/// The riddle on the first page of its chapter: a question, a picture, a cryptex and a button to try it.
class Trivia final : public Seal {
public:
    struct Config {
        /// Of one of the riddles in `TriviaInfo`; any other is an error.
        int id = 1;
        Paper paper = Paper::Light;
        std::string chapterKey;
        /// Runs when the flash is over, and may remove the panel.
        std::function<void()> onSuccess;
    };

    Trivia(const GameServices& game, Config config);

    [[nodiscard]] Cryptex& cryptex() const { return *cryptex_; }

    /// Flashes the screen white and vanishes behind that. Meanwhile the screen and the back key are locked.
    void playSuccess();

private:
    void onStop() override { endFlash(); }

    [[nodiscard]] std::shared_ptr<Node> newButtonFace() const;
    void confirmButtonEvent();
    void fadeFlashOut();
    void endFlash();

    const GameServices& game_;
    Config config_;
    const Riddle& riddle_;
    std::string answer_;
    std::shared_ptr<Cryptex> cryptex_;
    /// These two lie outside the panel, and exist during the flash.
    std::shared_ptr<Node> flash_;
    std::shared_ptr<Node> touchLock_;
};

} // namespace mw::game
