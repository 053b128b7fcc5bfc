/*
 * Lays out a popup from top to bottom: title, optional lead, picture, message and buttons. The
 * constructor places the texts first and keeps the middle of the gap they leave in pictureY_,
 * where addPicture and addAnimation put their node. Each choice becomes an edge button that closes
 * the popup, with its own callback or with the layout's onClose.
 */
#include "game/Screens/ContentPopupBase/IllustratedPopup.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

namespace styles = ContentPopupBaseStylesheet;

/// From the top of the box to the middle of the title, and from its foot to the end of the message.
constexpr double kTitleInset = 44;
constexpr double kMessageInset = 34;
constexpr double kLeadGap = 4;
/// What the texts leave of the box's width.
constexpr double kTextMargins = 56;

} // namespace

IllustratedPopup::IllustratedPopup(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                                   zm::Route route, const Layout& layout)
    : ContentPopupBase(services, stack, std::move(route),
                       {.width = layout.size.width,
                        .height = layout.size.height,
                        .adornmentBottom = false,
                        .onClose = layout.onClose}),
      size_(layout.size) {
    // In a box 420 high the title's y is 44 - 210 = -166.
    const auto title = popupBox().insert(services.style.newText({.style = styles::text::Title,
                                                                 .label = services.i18n.t(layout.title),
                                                                 .y = kTitleInset - size_.height / 2}));
    // Shrunk before it is measured, as its lower edge decides where the next text starts.
    Util::shrinkToWidth(*title, size_.width - kTextMargins);

    double top = title->boundsInParent().yMax;
    if (!layout.lead.empty())
        top = addWords(layout.lead, top + kLeadGap, 0).yMax;
    // The message stands on its foot and grows upwards, so a longer translation moves the picture
    // up. If the words above end at -150 and the message starts at 130, the picture goes to -10.
    pictureY_ = (top + addWords(layout.message, size_.height / 2 - kMessageInset, 1).yMin) / 2;
}

// anchorY says which edge of the words y names: 0 the upper, 1 the lower. The bounds are in the
// box's coordinates, so the caller can place the next item by them.
Bounds IllustratedPopup::addWords(std::string_view key, double y, double anchorY) {
    return popupBox()
        .insert(services_.style.newText({.style = styles::text::Content,
                                         .label = services_.i18n.t(key),
                                         .y = y,
                                         .width = size_.width - kTextMargins,
                                         .align = Align::Center,
                                         .anchorY = anchorY}))
        ->boundsInParent();
}

void IllustratedPopup::addPicture(const zm::ImageParams& image) {
    popupBox().insert(services_.style.newImage(image))->setY(pictureY_);
}

void IllustratedPopup::addAnimation(std::string skeletonFile, std::string animation) {
    gameObject_insert(popupBox().add<zm::ZMSkeleton>(
                          services_, zm::SkeletonConfig{.json = std::move(skeletonFile),
                                                        .playOnStart = {{std::move(animation), true}}}))
        ->setY(pictureY_);
}

void IllustratedPopup::addButtons(const std::vector<Choice>& choices) {
    std::vector<EdgeButton> buttons;
    for (const Choice& choice : choices) {
        // The action keeps its own copy of `then`, for it runs after this call has returned.
        const auto action = [this, then = choice.then] {
            // Without a callback the button acts as the close button, with its sound and the
            // layout's onClose; with one, that onClose doesn't run.
            if (!then)
                return closeButtonEvent();
            services_.audio.playSound(sounds::Button);
            finish(then);
        };
        buttons.push_back({choice.image, services_.i18n.t(choice.label), action});
    }
    addEdgeButtons(buttons);
}

} // namespace mw::game
