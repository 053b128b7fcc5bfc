#pragma once

#include "zmlibrary/monetisation/MonetisationServices.h"

namespace mw::zm {

class ZMLocalNotifications;

/// Everything that the library offers a game: its services, with all of the layers below.
struct LibraryServices : MonetisationServices {
    ZMLocalNotifications& localNotifications;
};

} // namespace mw::zm
