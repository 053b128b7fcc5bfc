#pragma once

#include "support/engine/TestEngine.h"
#include "zmlibrary/core/CoreLayer.h"

namespace mw::test {

/// A test engine with the library's core on it. A higher layer's fixture derives from this one, adds its
/// layer as a member, hides `services` with its own and calls `releaseDependents` in its destructor.
class TestCore : public TestEngine {
public:
    explicit TestCore(const TestFolders& folders, const Options& options = {},
                      zm::ZMConfig config = googleBuild());
    ~TestCore() { releaseDependents(); }

    [[nodiscard]] static zm::ZMConfig googleBuild() { return {.store = {.google = true}}; }
    [[nodiscard]] const zm::CoreServices& services() const { return core_.services(); }

    /// What was reported to the diagnostics sink.
    std::vector<std::string> errorHits;

protected:
    void releaseDependents() { core_.releaseDependents(); }

private:
    Subscription reporting_;
    zm::CoreLayer core_;
};

} // namespace mw::test
