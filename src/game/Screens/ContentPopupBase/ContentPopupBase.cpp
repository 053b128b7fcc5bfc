/*
 * Builds the box with its ornaments and banner, and moves it in from above and out again. The
 * constructor makes the box first because the rest is inserted into it and placed from its centre,
 * with y growing downwards. Closing by button or background hands onClose_ to finish; a subclass
 * that finishes with another callback bypasses it.
 */
#include "game/Screens/ContentPopupBase/ContentPopupBase.h"

#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentPopupBaseStylesheet;

constexpr std::string_view kPopupAnimation = "popupAnimation";

} // namespace

ContentPopupBase::ContentPopupBase(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                                   zm::Route route, ContentPopupBaseParams params)
    : Modal(services, stack, std::move(route)), services_(services), boxSize_{params.width, params.height},
      onClose_(std::move(params.onClose)) {
    box_ = insert(
        services.style.newBox({.style = carvedBoxStyle(), .width = params.width, .height = params.height}));
    // A touch that went through the box to the background would close the popup.
    zm::ZMTouchLocker::lockLocalTouch(*box_);
    addOrnaments(params);
    if (params.bannerTitle)
        addBanner(*params.bannerTitle, params.height);
}

void ContentPopupBase::closeButtonEvent() {
    services_.audio.playSound(sounds::ButtonBack);
    finish(onClose_);
}

double ContentPopupBase::addEdgeButtons(const std::vector<EdgeButton>& buttons) {
    // With a box 282 wide the row is 255; two buttons get 127.5 each and stand at -63.75 and
    // 63.75, a single one at 0.
    const double rowWidth = boxSize_.width - styles::kButtonMargins;
    const double share = rowWidth / static_cast<double>(buttons.size());
    Vec2 place{(share - rowWidth) / 2, boxSize_.height / 2 - styles::kButtonRise};
    for (const auto& [image, label, action] : buttons) {
        const auto button = newLabelButton(
            services_, {.image = image, .textStyle = styles::text::Button, .label = label, .action = action});
        gameObject_insert(box_->insert(button))->setPosition(place);
        place.x += share;
    }
    return place.y;
}

void ContentPopupBase::addOrnaments(const ContentPopupBaseParams& params) {
    // The two face each other across the centre.
    const auto addOrnament = [&](const zm::ImageParams& image, double side) {
        const auto ornament = box_->insert(services_.style.newImage(image));
        const Vec2 topRight{(params.width - ornament->width()) / 2 - styles::kOrnamentInset.x,
                            -params.height / 2 + styles::kOrnamentInset.y};
        // A side of -1 mirrors the place through the centre: in a box of 282 by 420, an ornament
        // 60 wide goes to (100, -187) or to (-100, 187).
        ornament->setPosition(topRight * side);
    };
    if (params.adornmentTop)
        addOrnament(styles::image::BranchOrnamentTop, 1);
    if (params.adornmentBottom)
        addOrnament(styles::image::BranchOrnamentBottom, -1);
}

void ContentPopupBase::addBanner(const std::string& title, double boxHeight) {
    banner_ = box_->insert(services_.style.newHolder({.style = styles::holder::Banner, .label = title}));
    Util::shrinkToWidth(*banner_->label, styles::kMaxTitleWidth);
    // Half the difference in height puts the two top edges level, and the inset then lowers the
    // banner: at 50 high in a box of 420, its centre lies at 25 - 185 = -160.
    banner_->setPosition(styles::kBannerInset + Vec2{0, (banner_->height() - boxHeight) / 2});
}

void ContentPopupBase::animateIn(std::function<void()> done) {
    // Read before the box is moved, since the animation has to end here.
    const double restingY = box_->y();
    box_->setY(services_.screen.screenTop - box_->height() / 2);
    transitionTo(*box_,
                 {.time = 600ms, .y = restingY, .easing = easing::outBack, .onComplete = std::move(done)},
                 kPopupAnimation);
}

void ContentPopupBase::animateOut(std::function<void()> done) {
    // The move is relative and a full screen height long, so it doesn't depend on where the box
    // rests.
    transitionTo(*box_,
                 {.time = 500ms,
                  .y = -services_.screen.screenHeight,
                  .easing = zm::ZMEasing::chopEasing(easing::inBack, 0.2, 1),
                  .delta = true,
                  .onComplete = std::move(done)},
                 kPopupAnimation);
}

} // namespace mw::game
