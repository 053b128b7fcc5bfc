/// The shared library as this game starts it.
#pragma once

#include "app/ErrorLog.h"
#include "app/StartUp.h"
#include "zmlibrary/analytics/AnalyticsLayer.h"
#include "zmlibrary/core/CoreLayer.h"
#include "zmlibrary/core/debug/ZMDebug.h"
#include "zmlibrary/core/debug/ZMLogger.h"
#include "zmlibrary/monetisation/MonetisationLayer.h"
#include "zmlibrary/services/ServicesLayer.h"
#include "zmlibrary/stage/StageLayer.h"
#include "zmlibrary/storage/StorageLayer.h"
#include "zmlibrary/style/StyleLayer.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::app {

/// The library's layers, each built from the services of the one beneath it, with the steps that fall between
/// them. The members are the steps in their order, which matters three times over: a step uses what those
/// above it made, system events reach listeners in the order they registered, and display layers lie in the
/// order they were made. They go in the reverse order.
class Library {
public:
    Library(Engine& engine, StartUp& run);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The services of the topmost layer, which include all the others.
    [[nodiscard]] const zm::LibraryServices& services() const { return services_.services(); }

    /// Destroys the nodes on the stage and the loaded modules, which refer to the services of every layer and
    /// of the game, before any of those goes.
    void releaseDependents() { core_.releaseDependents(); }

private:
    ErrorLog errors_;
    zm::CoreLayer core_;
    /// From here on, what the stage and the module loader hold goes first when a step fails.
    Ran dependents_;
    /// Comes before storage, whose starting credits may be remote constants.
    Ran tagManager_;
    zm::StorageLayer storage_;
    zm::StageLayer stage_;
    zm::StyleLayer style_;
    zm::SkeletonLayer skeletons_;
    /// The logger and the overlay, which do nothing unless the build is a debug one.
    zm::ZMLogger logger_;
    zm::ZMDebug debugOverlay_;
    zm::AnalyticsLayer analytics_;
    /// Hands analytics the errors that came before it.
    Ran earlyErrors_;
    zm::MonetisationLayer monetisation_;
    zm::ServicesLayer services_;
    /// Lets the module loader serve the earlier versions of library modules to whoever asks by a versioned
    /// name.
    Ran oldModules_;
    /// The second phone platform captures the screen through its native side, which it polls from the start.
    Ran displayWrapper_;
    /// A build that is too old still starts, behind a notice on a stack of its own.
    Ran minimumVersion_;
};

} // namespace mw::app
