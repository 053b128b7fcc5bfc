/*
 * Counts positions modulo the strip's total length, so that a finite mosaic repeats without end
 * and its pages follow the copy in view.
 */
#include "game/Screens/ContentMagicBook/Trivia/LineMosaicLoop.h"

namespace mw::game {

std::optional<std::size_t> LineMosaicLoop::getBuilderIndexForPosition(double position) const {
    const double period = totalScrollableSize();
    if (period <= 0)
        return std::nullopt;
    // Adding the period lifts a negative remainder and the outer fmod folds the rest back: with a
    // period of 100, position 30 looks up -70 and position -130 looks up -30.
    const double wrapped = std::fmod(std::fmod(-position, period) + period, period);
    return LineMosaic::getBuilderIndexForPosition(-wrapped);
}

void LineMosaicLoop::gatherPages() {
    const double period = totalScrollableSize();
    for (const zm::PageBuilderPtr& builder : builders()) {
        if (const auto page = builder->page.lock(); page && period > 0) {
            const double away = getTargetPositionForBuilder(*builder).scrollCoord - along(page->position());
            page->setPosition(page->position() +
                              pointOf({.scrollCoord = std::round(away / period) * period}));
        }
    }
}

double LineMosaicLoop::scrollCoordOf(const Line& line) const {
    const double period = totalScrollableSize();
    if (period <= 0)
        return line.scrollCoord;
    // The window begins in one copy of the strip and may reach into the next.
    const double windowStart = config().minScrollableSize - contentCoord();
    // With a period of 100 and a window from 250, a line at 10 is tried at 210, then placed at
    // 310.
    const double first = line.scrollCoord + std::floor(windowStart / period) * period;
    return touchesWindow(line, first) ? first : first + period;
}

} // namespace mw::game
