/*
 * Works out which launch pictures could suit the device, then loads them in turn until one
 * succeeds. launchImages only makes a list of names, sizes and rotations from the platform, the
 * screen and the pixel density; firstLaunchImage does the loading, turns the picture and enlarges
 * it to cover the screen. The two overloads differ only in where their facts come from.
 */
#include "zmlibrary/stage/ZMContents/LaunchImage.h"

#include "engine/render/Textures.h"
#include "engine/render/Viewport.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/stage/ImageSheets.h"

namespace mw::zm {
namespace {

using Candidates = std::vector<LaunchImage>;

constexpr Size kPhone{320, 480};
constexpr Size kTallPhone{320, 568};
constexpr Size kPortraitTablet{360, 480};
constexpr Size kLandscapeTablet{480, 360};
constexpr double kSharpPixelsPerUnit = 2;

// The file names are views, so a candidate must name a literal or other text that outlives it.
constexpr LaunchImage kTall{"Default-568h@2x.png", kTallPhone};
constexpr LaunchImage kSharpPhone{"Default@2x~iphone.png", kPhone};
constexpr LaunchImage kPlainPhone{"Default~iphone.png", kPhone};

Candidates forOtherPhones(double longSide) {
    Candidates candidates{{"Default.png", kPhone}, kSharpPhone, kPlainPhone};
    // Screens longer than 480 units try the tall picture first and keep the others as fallbacks;
    // at exactly 480 it is left out.
    if (longSide > kPhone.height)
        candidates.insert(candidates.begin(), kTall);
    return candidates;
}

Candidates forIPhone(double longSide, bool sharp) {
    // The match is exact, so just a long side of 568 gets the tall picture, with the ordinary
    // sharp one behind it.
    if (longSide == kTallPhone.height)
        return {kTall, kSharpPhone};
    return {sharp ? kSharpPhone : kPlainPhone};
}

Candidates forLargeScreens(bool landscape, bool sharp) {
    if (landscape)
        return {{sharp ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png", kLandscapeTablet}};
    // The last candidate is a phone's file laid out at the tablet's 360 by 480 instead of its own
    // 320 by 480.
    return {{sharp ? "Default-Portrait@2x~ipad.png" : "Default-Portrait~ipad.png", kPortraitTablet},
            {sharp ? "Default@2x~ipad.png" : "Default~ipad.png", kPortraitTablet},
            {(sharp ? kSharpPhone : kPlainPhone).file, kPortraitTablet}};
}

} // namespace

Candidates launchImages(const ZMDevices& platform, const ZMScreenDimensions& screen, double pixelsPerUnit) {
    const bool sharp = pixelsPerUnit >= kSharpPixelsPerUnit;
    const bool iPhone = platform.ios && !platform.iPad;
    if (!iPhone && !platform.android && !platform.winphone)
        return forLargeScreens(screen.isLandscape(), sharp);

    // The longer side is taken so that a phone lying sideways, 568 by 320, still counts as 568
    // long.
    const double longSide = std::max(screen.screenWidth, screen.screenHeight);
    Candidates candidates = iPhone ? forIPhone(longSide, sharp) : forOtherPhones(longSide);
    // These pictures are upright, so a landscape screen needs them turned. The large screens
    // returned earlier have separate landscape files and keep rotation 0.
    for (LaunchImage& candidate : candidates)
        candidate.rotation = screen.isLandscape() ? -90 : 0;
    return candidates;
}

std::shared_ptr<Image> firstLaunchImage(const CoreServices& services) {
    return firstLaunchImage(services.engine, services.platform, services.screen);
}

std::shared_ptr<Image> firstLaunchImage(Engine& engine, const ZMDevices& platform,
                                        const ZMScreenDimensions& screen) {
    for (const LaunchImage& candidate : launchImages(platform, screen, engine.viewport().pixelsPerUnit())) {
        if (const Result<TexturePtr> texture = engine.textures().loadExact(candidate.file)) {
            auto image = std::make_shared<Image>(*texture, candidate.size);
            image->setRotation(candidate.rotation);
            // A tablet that is given a phone's picture would show bars beside it.
            image->setScale(std::max(fillProportion(screen.size(), image->boundsInParent().size()), 1.0));
            return image;
        }
    }
    return nullptr;
}

} // namespace mw::zm
