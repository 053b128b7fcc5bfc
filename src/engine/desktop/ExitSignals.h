/// The signals with which a desktop asks a program to end.
#pragma once

#include <array>
#include <csignal>

namespace mw {

/// While it lives, an interrupt, a termination, a hang-up or a quit only raises a flag, which the main loop
/// reads to close the game as closing its window does, with the saves of its exit. Make one at a time.
class ExitSignals {
public:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    ExitSignals();
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;
    /// Gives the signals back to whoever handled them before.
    ~ExitSignals();

    [[nodiscard]] bool raised() const;

private:
    std::array<struct sigaction, kSignals.size()> earlier_{};
};

} // namespace mw
