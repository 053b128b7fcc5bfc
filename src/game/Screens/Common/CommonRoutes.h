#pragma once

#include "game/Screens/Routes.h"

namespace mw::game {

/// The ways that every screen has, to the home screen, the settings and the energy shop. The screens that
/// they lead to stand on the base that offers them, which so can't name them: the start-up makes each from
/// the class of the screen it leads to, and hands them to every screen in its `GameServices`.
struct CommonRoutes {
    zm::Route (*home)();
    zm::Route (*settings)(ReturnConfig config);
    /// `ignorePending` leaves out the garden's uncollected rewards.
    zm::Route (*energyShop)(bool ignorePending);
};

} // namespace mw::game
