/*
 * Derives the platform flags from what the engine reports of the device. The lowered platform name
 * picks the system, the model text marks iPads and Kindles, and helpers pull numbers out of the
 * architecture and version texts for `describe`.
 */
#include "zmlibrary/core/ZMDevices.h"

#include "base/Text.h"
#include "engine/system/Device.h"

#include <cmath>

namespace mw::zm {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr double kTabletDiagonalInches = 7;
constexpr int kLastLowPrecisionModel = 4;

std::optional<int> leadingNumber(std::string_view text) {
    return text::toInt(text.substr(0, text.find_first_not_of(kDigits)));
}

/// The 5 of "iPhone5,2".
std::optional<int> modelNumber(std::string_view architecture) {
    // An occurrence that no number follows is passed over, and the search goes on one character
    // later.
    for (const std::string_view family : {"iPhone", "iPod"})
        for (auto at = architecture.find(family); at != std::string_view::npos;
             at = architecture.find(family, at + 1))
            if (const auto number = leadingNumber(architecture.substr(at + family.size())))
                return number;
    return std::nullopt;
}

// In "iOS 9.3" the first digit begins "9.3", which gives 9; without any digit the result is 0.
int majorVersionOf(std::string_view version) {
    const std::size_t digit = version.find_first_of(kDigits);
    return digit == std::string_view::npos ? 0 : leadingNumber(version.substr(digit)).value_or(0);
}

} // namespace

ZMDevices ZMDevices::describe(const Device& device) {
    ZMDevices platform{.name = text::lowered(device.platformName)};
    platform.android = platform.name == "android";
    platform.ios = platform.name == "iphone os";
    platform.tvOS = platform.name == "tvos";
    platform.win = platform.name == "win";
    platform.mac = platform.name == "mac os x";
    platform.winphone = platform.name == "winphone";

    platform.iPad = device.model == "iPad" || device.model == "iPad Simulator";
    platform.kindle = device.model.starts_with("KF") || device.model == "Kindle Fire";
    // A missing side counts as 1 inch. With both missing the diagonal is about 1.41, so an Android
    // device of unknown size is no tablet.
    const double diagonal = std::hypot(device.widthInInches.value_or(1), device.heightInInches.value_or(1));
    platform.tablet = platform.android ? diagonal >= kTabletDiagonalInches : platform.iPad;
    platform.simulator = device.simulator;

    const auto model = modelNumber(device.architecture);
    // "iPhone4,1" gives 4 and stays off, "iPhone5,2" gives 5 and turns on. Where no number is
    // found, Android stays off and the others turn on.
    platform.shouldEnableHighP = model ? *model > kLastLowPrecisionModel : !platform.android;
    platform.majorVersion = majorVersionOf(device.platformVersion);
    return platform;
}

} // namespace mw::zm
