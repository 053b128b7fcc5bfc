#pragma once

#include "support/app/TestGame.h"

#include <gmock/gmock.h>

namespace mw::test {

/// A test of the whole game on a new phone, with the loading over.
class GameTest : public testing::Test {
protected:
    GameTest() { restart(); }

    /// Kills the game and starts it again on the same saves, on another device if the options say so.
    void restart(const TestGame::Options& options = {}, const TestGame::Preparation& prepare = {}) {
        device_.emplace(folders, options, TestGame::Player::PastTheTutorial, prepare).finishLoading();
    }

    [[nodiscard]] TestGame& device() { return *device_; }
    [[nodiscard]] const game::GameServices& game() const { return device_->services(); }

    const TestFolders folders;

private:
    std::optional<TestGame> device_;
};

} // namespace mw::test
