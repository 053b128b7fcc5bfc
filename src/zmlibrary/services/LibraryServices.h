#pragma once

#include "zmlibrary/monetisation/MonetisationServices.h"

namespace mw {
class Popups;
}

namespace mw::zm {

class ZMFB;
class ZMInterAppCommunication;
class ZMInteractionManager;
class ZMLocalNotifications;
class ZMMoreGames;
class ZMRating;
struct ZMLinksConfig;

/// Everything that the library offers a game: its services, with all of the layers below.
/// What keeps no state, such as `ZMShare`, `ZMRate` and `ZMLegalLinks`, is functions that take this.
struct LibraryServices : MonetisationServices {
    const ZMLinksConfig& links;
    Popups& popups;
    ZMInteractionManager& interactions;
    ZMRating& rating;
    ZMMoreGames& moreGames;
    ZMLocalNotifications& localNotifications;
    ZMFB& fb;
    ZMInterAppCommunication& interApp;
};

} // namespace mw::zm
