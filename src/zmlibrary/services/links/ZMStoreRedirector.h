#pragma once

#include "engine/native/Popups.h"

namespace mw::zm {

struct LibraryServices;

namespace ZMStoreRedirector {

/// Opens the app's page in the store that the build serves. False when nothing opened.
bool redirect(const LibraryServices& services, const StoreApp& app);

} // namespace ZMStoreRedirector
} // namespace mw::zm
