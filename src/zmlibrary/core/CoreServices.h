#pragma once

#include "engine/Engine.h"
#include "zmlibrary/core/ZMConfig.h"
#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/core/ZMPausableTimer.h"
#include "zmlibrary/core/ZMScreenDimensions.h"

namespace mw::zm {

class EventHits;
class ZMConfigSelectorByStore;
class ZMRequire;
class ZMTransitionImproved;
struct ZMBuildSettingsInfo;

/// What the library's core offers. The services of each higher layer derive from those of the layer below,
/// so a class takes one reference and can hand it to any lower class. Both the struct and what it refers
/// to outlive every user.
struct CoreServices {
    Engine& engine;
    const ZMConfig& config;
    const ZMDevices& platform;
    const ZMScreenDimensions& screen;
    const ZMBuildSettingsInfo& build;
    const ZMConfigSelectorByStore& store;
    ZMRequire& modules;
    ZMNotification& notifications;
    GlobalTimer& timers;
    ZMTransitionImproved& tweens;
    EventHits& eventHits;
};

} // namespace mw::zm
