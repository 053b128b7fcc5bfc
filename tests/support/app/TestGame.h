#pragma once

#include "app/Game.h"
#include "game/GameServices.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/Routes.h"
#include "support/engine/TestEngine.h"

namespace mw::test {

/// The whole game with its shipped resources, just started. Destroying one saves nothing, like a kill;
/// `engine().exit()` is the orderly way out.
class TestGame : public TestEngine {
public:
    /// Who plays in a data folder that holds no tutorial progress yet.
    enum class Player { PastTheTutorial, New };

    /// Runs before the game starts, as to install a native extension.
    using Preparation = std::function<void(Engine&)>;

    explicit TestGame(const TestFolders& folders, const Options& options = {},
                      Player player = Player::PastTheTutorial, const Preparation& prepare = {});

    [[nodiscard]] const app::Game& game() const { return *game_; }
    [[nodiscard]] const game::GameServices& services() const { return game_->services(); }

    /// Waits until the first screen is up.
    void finishLoading();
    /// Waits long enough for a fade to end, or a popup to come or go.
    void settle() { wait(1s); }
    /// Takes everything off the main stack and shows this screen at once. Loading must be over.
    void open(zm::Route route);
    /// Pushes it on the popup stack, and lets it arrive.
    void openPopup(zm::Route route);

    /// The path of the top content of the main stack, or of the popup stack; empty when there is none.
    [[nodiscard]] std::string screenPath() const;
    [[nodiscard]] std::string popupPath() const;
    /// That content itself. Throws when it is of another class.
    template <class T = zm::Content>
    [[nodiscard]] T& screen() const {
        return dynamic_cast<T&>(top(services().mainStack));
    }
    template <class T = zm::Content>
    [[nodiscard]] T& popup() const {
        return dynamic_cast<T&>(top(services().popupStack));
    }

    /// The string of a key in the game's present language.
    [[nodiscard]] std::string t(std::string_view key) const;

private:
    [[nodiscard]] static zm::Content& top(const zm::ZMContentStack& stack);

    std::optional<app::Game> game_;
};

} // namespace mw::test
