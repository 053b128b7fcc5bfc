#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace mw::test {

/// While it lives, the process is one hour ahead of UTC, and its clocks go forward on the last Sunday of
/// March.
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        if (const char* zone = std::getenv("TZ"))
            outerZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    CentralEuropeanTime(const CentralEuropeanTime&) = delete;
    CentralEuropeanTime& operator=(const CentralEuropeanTime&) = delete;
    ~CentralEuropeanTime() {
        outerZone_ ? setenv("TZ", outerZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> outerZone_;
};

} // namespace mw::test
