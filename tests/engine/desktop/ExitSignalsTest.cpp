/*
 * Raises each of four termination signals while an ExitSignals lives, expecting no more than a
 * raised flag, then checks that the default handling returns once it is destroyed.
 */
#include "engine/desktop/ExitSignals.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

TEST(ExitSignals, EachSignalToEndOnlyRaisesTheFlagAndIsGivenBackAfterwards) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        {
            const ExitSignals signals;
            EXPECT_FALSE(signals.raised());
            std::raise(signal);
            EXPECT_TRUE(signals.raised());
        }
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

} // namespace
} // namespace mw
