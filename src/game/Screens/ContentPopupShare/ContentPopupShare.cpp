/*
 * Shows a stored photo in a tilted frame above three buttons: back, save and share. The
 * constructor copies the StoredFile out of the route's config, and everything else works from that
 * copy. addPhoto loads it into a texture for display, while saving and sharing pass on the file
 * itself, so the rim cleared for display never reaches what the player keeps. Saving reports its
 * outcome through ContentPopupPictureSaved, and sharing rests its own button for a moment.
 */
#include "game/Screens/ContentPopupShare/ContentPopupShare.h"

#include "engine/render/Bitmap.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentPopupPictureSaved/ContentPopupPictureSaved.h"
#include "game/Screens/ContentPopupShare/PopupShareStylesheet.h"
#include "game/ZMConfig/ServiceConfigs.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/core/ZMDevices.h"
#include "zmlibrary/services/social/ZMShare.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = PopupShareStylesheet;

/// Long enough to make a double tap one share.
constexpr Milliseconds kShareRest = 200ms;

const zm::ImageParams& shareImage(const zm::ZMDevices& platform) {
    if (platform.android)
        return styles::image::ShareButtonAndroid;
    return platform.ios ? styles::image::ShareButtonIOS : styles::image::ShareButton;
}

/// A tilted picture would show steps along its edges; a clear rim lets the filtering smooth them.
TexturePtr softEdgedTexture(Bitmap bitmap) {
    constexpr std::ptrdiff_t kRim = 2;
    constexpr std::ptrdiff_t kPixelBytes = 4;
    const auto [width, height] = bitmap.size;
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const auto row = bitmap.bytes.begin() + y * width * kPixelBytes;
        // In a picture 100 high, rows 0, 1, 98 and 99 are cleared whole and the others lose two
        // pixels at each end. The minimum keeps a picture one pixel wide from being written past
        // its row; the two fills then simply overlap.
        const std::ptrdiff_t cleared =
            y < kRim || y >= height - kRim ? width : std::min<std::ptrdiff_t>(kRim, width);
        std::fill_n(row, cleared * kPixelBytes, 0);
        std::fill_n(row + (width - cleared) * kPixelBytes, cleared * kPixelBytes, 0);
    }
    // The loader keeps its own copy of the changed pixels, so it can run after this function has
    // returned, and more than once.
    return std::make_shared<Texture>(PixelSize{width, height}, 1, [bitmap] { return Result(bitmap); });
}

} // namespace

// The route has been moved into the base by the time picture_ is initialised, so the config is
// read through this->route() and not through the parameter.
ContentPopupShare::ContentPopupShare(const zm::LibraryServices& services, zm::ZMContentStack& stack,
                                     zm::Route route)
    : ContentPopupBase(services, stack, std::move(route),
                       {.width = styles::kBoxSize.width,
                        .height = styles::kBoxSize.height,
                        .adornmentTop = false,
                        .adornmentBottom = false}),
      library_(services), picture_(this->route().config<Config>().picture) {
    addPhoto();
    addButtons();
}

void ContentPopupShare::addPhoto() {
    const auto photo = popupBox().add<Group>();
    // Frame and picture are both children of this group, so one tilt and one offset serve both and
    // the picture can be fitted as if the frame were upright.
    photo->setY(styles::kPhotoY);
    photo->setRotation(styles::kPhotoTilt);
    const Size frame = photo->insert(library_.style.newImage(styles::image::PhotoFrame))->size();

    const auto bitmap =
        Bitmap::load(library_.engine.files().path(picture_.filename, picture_.baseDir).value_or(""));
    // A photo that cannot be loaded is reported and leaves the frame empty. The constructor goes
    // on to add the buttons, so the popup can still be closed.
    if (!bitmap)
        return library_.analytics.sendErrorHit(bitmap.error());
    const auto picture = photo->add<Image>(softEdgedTexture(*bitmap));
    // The opening is the frame less its border: a frame of 213.75 by 313.5 leaves 200 by 300 for
    // the picture.
    picture->setScale(zm::fitProportion(
        {frame.width - styles::kFrameBorder.width, frame.height - styles::kFrameBorder.height},
        picture->size()));
    picture->setPosition(styles::kPictureOffset);
}

void ContentPopupShare::addButtons() {
    const auto addButton = [this](const zm::ImageParams& image, zm::ButtonAction action) {
        const auto button = newImageButton(library_, image, std::move(action), styles::kButtonSize);
        button->setY(styles::kButtonsY);
        return gameObject_insert(popupBox().insert(button));
    };
    // A braced list is evaluated from left to right, so the buttons are made in this order. The
    // share button must stay last, because shareButton_ is taken from the back.
    const std::vector buttons{addButton(styles::image::BackButton, [this] { closeButtonEvent(); }),
                              addButton(styles::image::SaveButton, [this] { saveButtonEvent(); }),
                              addButton(shareImage(library_.platform), [this] { shareButtonEvent(); })};
    zm::distributeAlongAxis(buttons, {.segmentSize = styles::kButtonsSpread});
    shareButton_ = buttons.back();
}

void ContentPopupShare::saveButtonEvent() {
    library_.audio.playSound(sounds::Button);
    const auto saved = library_.popups.saveToPhotoLibrary(picture_);
    if (saved)
        library_.analytics.sendEventHit("Game Event", "Picture Saved");
    else
        library_.analytics.sendErrorHit(saved.error());
    // Pushed after a failure too; the config's flag then selects the other message.
    contentStack().pushContentAndStart(zm::Route::to<ContentPopupPictureSaved>({.saved = saved.ok()}));
}

void ContentPopupShare::shareButtonEvent() {
    library_.audio.playSound(sounds::Button);
    // Sent before sharing begins, so it counts taps on the button and not completed shares.
    library_.analytics.sendEventHit("Game Event", "Picture Shared");
    const zm::ZMShareConfig config = shareConfig(library_.build);
    zm::ZMShare::share(library_, {.message = library_.i18n.t(config.message),
                                  .image = picture_,
                                  .url = config.url,
                                  .caption = library_.i18n.t(config.caption),
                                  .appName = library_.i18n.t(config.appName),
                                  .hashtags = config.hashtags});
    // The button goes inactive only after the share call has returned, and the 200 ms are counted
    // from then.
    shareButton_->zmbutton().setActive(false);
    startTimer(kShareRest, [this] { shareButton_->zmbutton().setActive(true); });
}

} // namespace mw::game
