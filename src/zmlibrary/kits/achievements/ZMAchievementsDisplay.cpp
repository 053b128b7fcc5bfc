/*
 * Shows banners for completed achievements one at a time. Each completion queues its texts and
 * image, and the queue is checked at once; a new banner is built only while none is up. Sliding in
 * leads to sliding out, which removes the banner and checks the queue again, so the chain runs
 * until the queue is empty. The pointer to the current banner marks the display as busy.
 */
#include "zmlibrary/kits/achievements/ZMAchievementsDisplay.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/kits/achievements/ZMAchievementsManager.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

/// How far a banner's centre lies from the top edge, inside the screen or outside.
constexpr double kReach = 25;
// Used as a sign on the reach: with the screen's top at 0, a banner rests at 25 inside and at -25
// outside.
constexpr double kInside = 1;
constexpr double kOutside = -1;

Vec2 restingPlace(const ZMScreenDimensions& screen, double side) {
    return {screen.centerX, screen.screenTop + side * kReach};
}

template <class Style>
StyleRef<Style> resolved(const StyleRef<Style>& style, const StyleSheet* sheet) {
    // A sheet entry with the same id wins; without a sheet, an id or a match the given style
    // stays.
    const Style* const own = sheet && style.id() ? sheet->find<Style>(*style.id()) : nullptr;
    return own ? *own : style;
}

} // namespace

ZMAchievementsDisplay::ZMAchievementsDisplay(const StyleServices& services, Params params,
                                             ZMAchievementsManager* manager)
    : services_(services), params_(std::move(params)), manager_(manager) {
    // The flag is read at each event, so switching notifications on or off needs no new
    // subscription.
    listening_ = services.engine.events().listen<AchievementsEvent>([this](const AchievementsEvent& event) {
        if (params_.displayNotification && event.phase == AchievementsEvent::Phase::Completed)
            for (const Achievement* const achievement : event.achievements)
                displayAchievement(*achievement);
    });
    // Goes through the setter so that the manager's own banner is switched to match from the
    // start.
    setDisplayNotification(params_.displayNotification);
}

void ZMAchievementsDisplay::setDisplayNotification(bool display) {
    params_.displayNotification = display;
    // The manager gets the opposite value, so that the two do not both announce an achievement.
    if (manager_)
        manager_->setShowBanner(!display);
}

void ZMAchievementsDisplay::displayAchievement(const Achievement& achievement) {
    // Only the info is copied, so a waiting banner does not depend on the achievement itself.
    queue_.push_back(achievement.info);
    checkAchievementsQueue();
}

void ZMAchievementsDisplay::checkAchievementsQueue() {
    // Does nothing while a banner is up, as its removal calls this again.
    if (notification_ || queue_.empty())
        return;
    const Achievement::Info info = std::move(queue_.front());
    queue_.pop_front();
    notification_ = insert(newNotificationForAchievement(info));
    notification_->setPosition(
        params_.notificationPosition.value_or(restingPlace(services_.screen, kOutside)));
    // Hiding is started as soon as the banner has arrived, so the time it stays readable comes
    // from the delay of animateOut.
    animate(params_.animateIn, kInside, [this] { hideAchievement(); });
}

void ZMAchievementsDisplay::hideAchievement() {
    if (!notification_)
        return;
    animate(params_.animateOut, kOutside, [this] {
        // The pointer is cleared before the queue is checked, or the check would take the display
        // for busy and the next banner would never appear.
        std::exchange(notification_, nullptr)->removeSelf();
        checkAchievementsQueue();
    });
}

std::shared_ptr<Node>
ZMAchievementsDisplay::newNotificationForAchievement(const Achievement::Info& info) const {
    const ZMStyle& style = services_.style;
    auto box = style.newBox({.style = resolved(params_.boxStyle, params_.stylesheet.get()),
                             .width = params_.boxSize.width,
                             .height = params_.boxSize.height});
    const auto content = box->add<Group>();
    content->setAnchorChildren(true);
    content->setAnchor(params_.anchor);
    content->setPosition(params_.notificationOffset);

    const auto addText = [&](TextParams text, const std::string& key, const TranslateOptions& options) {
        if (key.empty())
            return;
        // The text parameters arrive as a copy, so the shared title and description settings stay
        // unchanged for later banners.
        text.style = resolved(text.style, params_.stylesheet.get());
        text.label = key;
        text.labelOptions = options;
        text.localize = true;
        content->insert(style.newText(std::move(text)));
    };
    addText(params_.title, info.titleLabel, info.titleOptions);
    addText(params_.description, info.descriptionLabel, info.descriptionOptions);
    if (const auto image = info.image ? style.newImage(*info.image) : nullptr)
        content->insert(image)->setPosition(params_.imageOffset);
    return box;
}

void ZMAchievementsDisplay::animate(const Animation& animation, double side, std::function<void()> next) {
    constexpr std::string_view kId = "notificationTransition";
    // Both directions share one id, so hiding a banner that is still sliding in stops that
    // movement first.
    tweens_.cancelTransition(kId);
    // Without movement the next stage runs at once, and the animation's own onStart and onComplete
    // are not called.
    if (!animation.moves)
        return next();

    const Vec2 target = animation.target.value_or(restingPlace(services_.screen, side));
    // The given callback runs before the next stage, so after the slide out it is called while the
    // banner still exists.
    const auto onComplete = [given = animation.onComplete, next = std::move(next)] {
        if (given)
            given();
        next();
    };
    tweens_.startTransition(kId, services_.tweens.to(*notification_, {.time = animation.animationTime,
                                                                      .delay = animation.animationDelay,
                                                                      .x = target.x,
                                                                      .y = target.y,
                                                                      .onStart = animation.onStart,
                                                                      .onComplete = onComplete}));
}

void ZMAchievementsDisplay::finalize() {
    onStop();
    // The running tweens hold callbacks into this object, so they are cancelled before the group
    // is finalized.
    tweens_.cancelAllTransitions();
    Group::finalize();
}

} // namespace mw::zm
