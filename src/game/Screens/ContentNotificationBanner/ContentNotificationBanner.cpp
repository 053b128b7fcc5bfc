/*
 * Takes the banner through its life: slide in, wait for a tap or for the idle time to run out,
 * slide out, then finish with a callback. Both ways out go through hide, which ends the waiting
 * first so that just one of them happens. The callbacks handed to hide hold their own copies and
 * check by weak pointer that the screen they concern still exists.
 */
#include "game/Screens/ContentNotificationBanner/ContentNotificationBanner.h"

#include "game/Screens/Common/Screen.h"
#include "game/Screens/Common/SharedStyles.h"
#include "game/Screens/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/Screens/ContentMagicBook/ContentMagicBook.h"
#include "game/Screens/MainStack.h"
#include "game/Screens/TextureHolder.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

constexpr const char* kSheet = "assets/ContentNotificationBanner/ContentNotificationBanner-sheet.png";
constexpr const char* kStripImage = "assets/ContentNotificationBanner/holder_notification.png";
const zm::TextStyle kNotificationText{fonts::kBold, 14, Colors::AlmostBlack};

constexpr double kStripHeight = 64;
constexpr double kMargin = 10;
/// The strip's lower part is its fringe, so the words belong above its middle.
constexpr double kTextRaise = 12;

constexpr std::string_view kSlide = "notificationAnimation";
constexpr std::string_view kIdleTimer = "idleTime";
constexpr Milliseconds kSlideTime = 500ms;
constexpr Milliseconds kIdleTime = 5s;

} // namespace

// config_ refers into the route that the base now holds, since the parameter has been moved from.
// hiddenY_ is the strip's centre when its lower edge just meets the top of the screen: with the
// top at 0 it is -32, and the slide by 64 ends at 32.
ContentNotificationBanner::ContentNotificationBanner(const GameServices& game, zm::ZMContentStack& stack,
                                                     zm::Route route)
    : Content(stack, std::move(route)), services_(game), mainStack_(game.mainStack),
      config_(this->route().config<Config>()), notificationGroup_(add<Group>()),
      hiddenY_(game.screen.screenTop - kStripHeight / 2) {
    // Without a current screen pusher_ stays empty, which counts as expired, so onClose won't run.
    if (const Screen* const screen = game.mainStack.currentScreen())
        pusher_ = screen->lifetime();
    addStrip();
    notificationGroup_->setPosition(game.screen.centerX, hiddenY_);
}

void ContentNotificationBanner::addStrip() {
    const bool isBook = config_.notificationType == Type::Book;
    const double width = services_.screen.screenWidth;
    notificationGroup_->add<TextureHolder>(
        services_.style,
        TextureHolder::Config{.image = {kStripImage, kStripHeight, kStripHeight}, .width = width});

    const auto icon = notificationGroup_->insert(
        services_.style.newImage({isBook ? "notification_book" : "notification_avatar", kSheet}));
    icon->setAnchor(0, 0);
    icon->setPosition(-width / 2 + kMargin, -kStripHeight / 2);

    // On a screen 320 wide with an icon 50 wide, the text is 250 wide and centred at 30, so it
    // runs from -95 to 155: 5 clear of the icon and of the screen's edge.
    const auto text = notificationGroup_->insert(services_.style.newText(
        {.style = kNotificationText,
         .label = services_.i18n.t(isBook ? "EntryNotificationBannerBook" : "EntryNotificationBannerAvatar"),
         .x = (icon->width() + kMargin) / 2,
         .width = width - icon->width() - 2 * kMargin,
         .height = kStripHeight,
         .align = Align::Center}));
    text->setY(-kStripHeight / 2 + text->height() / 2 - kTextRaise);
}

void ContentNotificationBanner::onStart() {
    services_.backKey.lock(*this);
    transitionTo(*notificationGroup_,
                 {.time = kSlideTime, .y = hiddenY_ + kStripHeight, .onComplete = [this] { waitForTap(); }},
                 kSlide);
}

// Runs when the slide in has ended, so a tap on the arriving strip isn't followed.
void ContentNotificationBanner::waitForTap() {
    touches_ = notificationGroup_->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Began)
            followTap();
        return true;
    });
    startTimer(kIdleTimer, kIdleTime, [this] { closeByItself(); });
}

void ContentNotificationBanner::hide(std::function<void()> then) {
    // Neither a second tap nor the timer may start another exit during the slide.
    touches_.reset();
    stopTimer(kIdleTimer);
    const auto leave = [this, then = std::move(then)] {
        services_.backKey.unlock(*this);
        finish(then);
    };
    transitionTo(*notificationGroup_, {.time = kSlideTime, .y = hiddenY_, .onComplete = leave}, kSlide);
}

void ContentNotificationBanner::closeByItself() {
    hide([pusher = pusher_, onClose = config_.onClose] {
        if (onClose && !pusher.expired())
            onClose();
    });
}

void ContentNotificationBanner::followTap() {
    MainStack& screens = mainStack_;
    // The tap still dismisses the banner, but the destination doesn't open and onClose doesn't
    // run.
    if (!screens.canLeave())
        return hide({});

    // The slide takes half a second, in which a touch on the screen below could otherwise start
    // something else.
    services_.touchLocker.lockGlobalTouch(*screens.peekContent());
    hide([&screens, tappedOver = screens.currentScreen()->lifetime(), next = destination()] {
        if (!tappedOver.expired())
            screens.leaveFor(next);
    });
}

zm::Route ContentNotificationBanner::destination() const {
    if (config_.notificationType == Type::Book)
        return zm::Route::to<ContentMagicBook>({config_.returnRoute, config_.chapterKey});
    return zm::Route::to<ContentCharacterCustomization>({config_.returnRoute});
}

} // namespace mw::game
