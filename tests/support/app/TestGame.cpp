#include "support/app/TestGame.h"

#include "zmlibrary/stage/LoadingConfig.h"

namespace mw::test {

TestGame::TestGame(const TestFolders& folders, const Options& options) : TestEngine(folders, options) {
    folders.addShippedResources();
    game_.emplace(engine());
    engine().events().dispatch(SystemEvent{SystemEvent::Type::Start});
}

void TestGame::finishLoading() {
    wait(services().platform.simulator ? kFrameTime : zm::LoadingConfig().loadingTime);
}

} // namespace mw::test
