/// The steps of the start-up that boot the shared library.
#pragma once

namespace mw::zm {
struct LibraryServices;
}

namespace mw::app {

class Assembly;

/// The services of the library's topmost layer, which include all the others.
using zm::LibraryServices;
[[nodiscard]] const LibraryServices& library(const Assembly& parts);

/// Prints every error report, and holds back a copy of those that come before analytics listens.
void logErrors(Assembly& parts);
void startCore(Assembly& parts);
/// Comes before storage, whose starting credits may be remote constants.
void provideTagManager(Assembly& parts);
void startStorage(Assembly& parts);
void startStage(Assembly& parts);
void startToolkit(Assembly& parts);
/// The logger and the overlay, which do nothing unless the build is a debug one.
void startDebugAids(Assembly& parts);
void startAnalytics(Assembly& parts);
/// Follows the start of analytics, and hands it those copies.
void reportEarlyErrors(Assembly& parts);
void startMonetisation(Assembly& parts);
void startServices(Assembly& parts);
/// Lets the module loader serve the earlier versions of library modules to whoever asks by a versioned name.
void provideOldModules(Assembly& parts);
/// The second phone platform captures the screen through its native side, which it polls from the start.
void startDisplayWrapper(Assembly& parts);
/// Logs in to the social network again, if the player was logged in at the end of the last run.
void startSocialSession(Assembly& parts);
/// A build that is too old still starts, behind a notice on a stack of its own.
void checkMinimumVersion(Assembly& parts);

} // namespace mw::app
