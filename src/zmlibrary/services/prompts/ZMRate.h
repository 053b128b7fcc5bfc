#pragma once

#include <string_view>

namespace mw::zm {

struct LibraryServices;

/// How the second phone platform rates. It is provided to the loader as this type.
class RateBridge {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMWPWrappers.RateWrapper";

    virtual ~RateBridge() = default;
    virtual bool rate() = 0;
};

namespace ZMRate {

/// Always true in a debug build.
[[nodiscard]] bool canRate(const LibraryServices& services);
/// Sends the player to this app's store page. False when none opened.
bool rate(const LibraryServices& services);
/// The same, and a success is told to the prompt rules.
void rateAndNotify(const LibraryServices& services);

} // namespace ZMRate
} // namespace mw::zm
