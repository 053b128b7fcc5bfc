#pragma once

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMConfigSelectorByStore.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/ZMTransitionImproved.h"

namespace mw::zm {

/// Owns the core's services. It sets the content area, so it comes before anything is laid out.
class CoreLayer {
public:
    CoreLayer(Engine& engine, ZMBuildSettingsInfo build, ZMConfig config);

    [[nodiscard]] const CoreServices& services() const { return services_; }

    /// Destroys the nodes on the stage and the loaded modules. They refer to the services of every layer, so
    /// the owner of the layers calls this before it takes those down.
    void releaseDependents();

private:
    void keepImmersive();

    ZMBuildSettingsInfo build_;
    ZMConfig config_;
    ZMDevices platform_;
    ZMScreenDimensions screen_;
    ZMConfigSelectorByStore store_;
    ZMNotification notifications_;
    GlobalTimer timers_;
    ZMTransitionImproved tweens_;
    EventHits eventHits_;
    ZMRequire modules_;
    CoreServices services_;
    Subscription resumes_;
    Subscription recoverableErrors_;
};

} // namespace mw::zm
