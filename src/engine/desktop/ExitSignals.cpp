#include "engine/desktop/ExitSignals.h"

namespace mw {
namespace {

// A signal handler can reach nothing but a flag of this type.
volatile std::sig_atomic_t exitSignalled = 0;

extern "C" void raiseExitFlag(int) {
    exitSignalled = 1;
}

} // namespace

ExitSignals::ExitSignals() {
    exitSignalled = 0;
    struct sigaction handler {};
    handler.sa_handler = raiseExitFlag;
    sigemptyset(&handler.sa_mask);
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &handler, &earlier_[index]);
}

ExitSignals::~ExitSignals() {
    for (std::size_t index = 0; index < kSignals.size(); ++index)
        sigaction(kSignals[index], &earlier_[index], nullptr);
}

bool ExitSignals::raised() const {
    return exitSignalled != 0;
}

} // namespace mw
