/*
 * Splits `locale` at its first dash or underscore, and makes up devices by replacing some of
 * Device's defaults, which describe a phone.
 */
#include "engine/system/Device.h"

namespace mw {

std::string Device::language() const {
    // Without a separator the position is npos, and the whole locale is the language.
    return locale.substr(0, locale.find_first_of("-_"));
}

std::string Device::country() const {
    const auto dash = locale.find_first_of("-_");
    // The test is needed because npos + 1 wraps to 0, which would return the whole locale.
    return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

Device Device::tablet() {
    return {.model = "Desktop Tablet", .pixels = {768, 1024}, .widthInInches = 5.8, .heightInInches = 7.8};
}

// The inches are emptied explicitly, or the phone's 2.5 by 4.4 would remain.
Device Device::television() {
    return {.platformName = "tvOS",
            .model = "Desktop Television",
            .pixels = {1280, 720},
            .widthInInches = {},
            .heightInInches = {}};
}

Device Device::simulatedPhone() {
    return {.simulator = true};
}

} // namespace mw
