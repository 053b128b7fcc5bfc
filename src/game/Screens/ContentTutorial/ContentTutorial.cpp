/*
 * Shows the how-to-play slides as pages that scroll sideways, with a banner above them and a tab
 * of dots below. The constructor builds the banner, a touch locker and then, through addPages, the
 * dots' row and the pages, whose content newPage makes from one slide each. animateIn and
 * animateOut move the banner, the row and the pages separately, and hand the completion callback
 * to the pages' move, which ends last or together with the others. The yes button and a touch on
 * the background both close through closeButtonEvent.
 */
#include "game/Screens/ContentTutorial/ContentTutorial.h"

#include "engine/scene/Shapes.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentTutorial/ContentTutorialData.h"
#include "game/Screens/ContentTutorial/ContentTutorialStylesheet.h"
#include "game/Screens/PageMarker.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/controls/scroll/LineSnapScroll.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentTutorialStylesheet;
using styles::kPageSize;
using zm::ZMEasing::chopEasing;

constexpr std::string_view kPagesMove = "pages";
constexpr std::string_view kMarkerFade = "marker";
constexpr std::string_view kBannerMove = "banner";

} // namespace

ContentTutorial::ContentTutorial(const zm::AnalyticsServices& services, zm::ZMContentStack& stack,
                                 zm::Route route)
    : Modal(services, stack, std::move(route)), services_(services) {
    banner_ = insert(services.style.newHolder({.style = styles::holder::Banner,
                                               .label = services.i18n.t("PopupTutorialBanner"),
                                               .x = services.screen.centerX,
                                               .y = services.screen.centerY + styles::kBannerY}));
    // A swipe that begins just beside the page must not close the slides.
    insert(zm::ZMTouchLocker::newLocker(
        Bounds::around(services.screen.center(), {services.screen.screenWidth, kPageSize.height})));
    // Comes after the locker, so that the pages lie above it and can still be swiped.
    addPages();
}

void ContentTutorial::closeButtonEvent() {
    // Played here rather than by the callers, so that closing from the background sounds like
    // closing from the button.
    services_.audio.playSound(sounds::Button);
    finish(route().config<Config>().onClose);
}

void ContentTutorial::addPages() {
    const zm::ZMScreenDimensions& screen = services_.screen;
    const Vec2 corner = Bounds::around(screen.center(), kPageSize).topLeft();
    // Under the pages, which cover the top of the dots' tab.
    markerRow_ = add<Group>();
    markerRow_->setPosition(screen.centerX, screen.centerY + styles::kMarkerY);
    const auto plate = markerRow_->add<Rect>(styles::kMarkerPlateSize, 12);
    // Relative to the row, which lies 183 below the screen's centre. The plate's centre is 20
    // above that and its height is 68, so it reaches from 129 to 197, and its top 16 are hidden
    // behind the page, which ends at 145.
    plate->setY(styles::kMarkerPlateY);
    plate->setFillColor(styles::kMarkerPlate);
    plate->setStrokeColor(styles::kMarkerPlateEdge);
    plate->setStrokeWidth(1);

    const auto pages = gameObject_insert(add<zm::ScrollPages<zm::LineSnapScroll>>(
        services_, services_.audio,
        zm::LineMosaic::Config{.scrollableCoord = zm::Axis::X,
                               .maxLimitedSize = kPageSize.height,
                               .minScrollableSize = screen.screenLeft - corner.x,
                               .maxScrollableSize = screen.screenRight + corner.x},
        zm::LineSnapScroll::Config{.scrollSize = kPageSize.width}));
    pages->setPosition(corner);
    // The builders keep a reference to the slide, so the loop must not copy it. The array is a
    // namespace constant and outlives the pages, and newPage knows the last slide by its address.
    for (const TutorialSlide& slide : ContentTutorialData)
        pages->model().insertBuilder({.scrollSize = {kPageSize.width, kPageSize.height},
                                      .build = [this, &slide] { return newPage(slide); }});
    scrollPages_ = pages;

    // Needs the model and controller of the pages, so it is made after them. As a child of the row
    // it fades together with the plate.
    pageMarker_ = gameObject_insert(markerRow_->add<PageMarker>(
        services_, pages->model(), pages->controller(),
        PageMarker::Images{styles::image::PageMarkerOff, styles::image::PageMarkerOn}));
}

std::shared_ptr<Node> ContentTutorial::newPage(const TutorialSlide& slide) {
    const auto page = services_.style.newBox(
        {.style = carvedBoxStyle(), .width = kPageSize.width, .height = kPageSize.height});

    const zm::Sheet sheet = services_.style.getSheet(styles::kSheet);
    // The format is filled with 1 and 2, so "tutorial01_%02d" names tutorial01_01 and
    // tutorial01_02.
    const auto frames = zm::frameIndexesFromImageSheetByFormat(*sheet.info, slide.format, 1, 2);
    const auto picture =
        page->insert(services_.sheets.newSprite(sheet, {{.name = "idle", .frames = frames, .time = 1s}}));
    picture->setAnchor(0.5, 0);
    picture->setPosition(styles::kPictureTop);
    picture->play();

    // Splits the translated words into plain text and a colour for each character. The text starts
    // at the picture's bottom edge less 4, which is y plus height because the picture is anchored
    // at its top. With the top at -124, a picture 150 high would put the text at 22.
    Util::ColoredText words = Util::parseColorForCharacter(services_.i18n.t(slide.text));
    page->insert(services_.style.newText({.style = styles::text::Page,
                                          .label = std::move(words.text),
                                          .y = picture->y() + picture->height() - styles::kTextOverlap,
                                          .width = styles::kTextWidth,
                                          .align = Align::Center,
                                          .anchorY = 0,
                                          .colorForCharacter = std::move(words.colorForCharacter)}));

    // Compares addresses, not contents, so a copied slide would never get the button.
    if (&slide == &ContentTutorialData.back())
        page->insert(newYesButton())->setY(styles::kYesButtonY);
    return page;
}

std::shared_ptr<Node> ContentTutorial::newYesButton() {
    return gameObject_insert(newLabelButton(services_, {.image = styles::image::GreenButton,
                                                        .textStyle = styles::text::YesButton,
                                                        .label = services_.i18n.t("PopupTutorialYesButton"),
                                                        .action = [this] { closeButtonEvent(); },
                                                        .size = styles::kYesButtonSize,
                                                        .maxLabelWidth = styles::kYesLabelWidth}));
}

void ContentTutorial::animateIn(std::function<void()> done) {
    const zm::ZMScreenDimensions& screen = services_.screen;
    services_.analytics.sendEventHit("Tutorial", "Started Tutorial", "Step 2");

    // The pages start one page height above the top of the screen, just out of sight, and drop to
    // where addPages put them. The row and the banner wait 500 ms and take 200 ms, so all three
    // arrive at 700 ms, when done is called.
    transitionFrom(*scrollPages_,
                   {.time = 700ms,
                    .y = screen.screenTop - kPageSize.height,
                    .easing = easing::outBack,
                    .onComplete = std::move(done)},
                   kPagesMove);
    transitionFrom(*markerRow_, {.time = 200ms, .delay = 500ms, .alpha = 0}, kMarkerFade);
    transitionFrom(*banner_,
                   {.time = 200ms,
                    .delay = 500ms,
                    .x = banner_->x() - screen.screenWidth,
                    .easing = chopEasing(easing::outBack, 0, 0.8)},
                   kBannerMove);
}

void ContentTutorial::animateOut(std::function<void()> done) {
    const zm::ZMScreenDimensions& screen = services_.screen;
    services_.analytics.sendEventHit("Tutorial", "Completed Tutorial", "Slide");

    transitionTo(*markerRow_, {.time = 150ms, .alpha = 0}, kMarkerFade);
    // Waits 200 ms, by when the row has faded and the banner has left, so the tab is never seen
    // hanging without its page. With delta set, y is a shift from the present place and not a
    // position. done follows at 700 ms.
    transitionTo(*scrollPages_,
                 {.time = 500ms,
                  .delay = 200ms,
                  .y = -screen.screenHeight,
                  .easing = chopEasing(easing::inBack, 0.2, 1),
                  .delta = true,
                  .onComplete = std::move(done)},
                 kPagesMove);
    transitionTo(
        *banner_,
        {.time = 200ms, .x = screen.screenWidth, .easing = chopEasing(easing::inBack, 0, 0.8), .delta = true},
        kBannerMove);
}

} // namespace mw::game
