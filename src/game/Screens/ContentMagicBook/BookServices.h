#pragma once

#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::game {

class MagicBookManager;
class MainStack;

/// What the book's sections and pages are built with.
struct BookServices {
    const zm::AnalyticsServices& services;
    MagicBookManager& magicBook;
    /// Where a solved riddle locks the screen during its flash.
    MainStack& mainStack;
};

} // namespace mw::game
