/*
 * Sets up the whole game on a test engine and reaches into its two stacks for the tests. The order
 * in the constructor counts: the save and the resources are in place and the preparation has run
 * before the game is built, and only then is it told to start.
 */
#include "support/app/TestGame.h"

#include "game/Screens/Tutorial/Tutorial.h"
#include "zmlibrary/stage/LoadingConfig.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::test {

TestGame::TestGame(const TestFolders& folders, const Options& options, Player player,
                   const Preparation& prepare)
    : TestEngine(folders, options) {
    // Progress that is already in the folder is left as it is, so a test can start a second game
    // on the same save.
    if (player == Player::PastTheTutorial && folders.documents.read(game::Tutorial::kProgressFile).empty())
        folders.documents.write(game::Tutorial::kProgressFile,
                                R"({"sequenceName": "introSequence", "stepName": "CompletedGardenTutorial",
            "tutorialFlags": {"CompletedCharacterTutorial": true, "StartedGardenTutorial": true, "CompletedGardenSeedTutorial": true}})");
    folders.addShippedResources();
    if (prepare)
        prepare(engine());
    // Held in an optional so that it can be built here, after the preparation, and not among the
    // initialisers.
    game_.emplace(engine());
    engine().events().dispatch(SystemEvent{SystemEvent::Type::Start});
}

void TestGame::finishLoading() {
    wait(services().platform.simulator ? kFrameTime : zm::LoadingConfig().loadingTime);
}

void TestGame::open(zm::Route route) {
    services().mainStack.popAllContents();
    services().mainStack.pushContentAndStart(std::move(route));
    frames();
}

void TestGame::openPopup(zm::Route route) {
    services().popupStack.pushContentAndStart(std::move(route));
    settle();
}

std::string TestGame::screenPath() const {
    return services().mainStack.isEmpty() ? "" : screen().route().path();
}

std::string TestGame::popupPath() const {
    return services().popupStack.isEmpty() ? "" : popup().route().path();
}

std::string TestGame::t(std::string_view key) const {
    return services().i18n.t(key);
}

zm::Content& TestGame::top(const zm::ZMContentStack& stack) {
    // Keeps an empty stack apart from a top of the wrong class, which fails in the caller's cast
    // instead.
    if (stack.isEmpty())
        throw Error("The stack is empty.");
    return *stack.peekContent();
}

} // namespace mw::test
