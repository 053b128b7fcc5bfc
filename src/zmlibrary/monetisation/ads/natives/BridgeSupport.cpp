/*
 * Looks up native ad extensions, turns their video events into notifications, and tracks a
 * network's single rewarded video. In `RewardedSlot` the path runs from `prepare` to `onLoaded`,
 * then `show` and `onClosed`.
 */
#include "zmlibrary/monetisation/ads/natives/BridgeSupport.h"

#include "engine/native/Extensions.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/stage/ZMAudio.h"

#include <fmt/format.h>

namespace mw::zm {

std::shared_ptr<NativeAdExtension> findNativeAdExtension(const AnalyticsServices& services,
                                                         std::string_view name,
                                                         std::string_view winPhoneWrapper) {
    const auto* registered = services.engine.extensions().find<NativeAdExtensions>();
    if (auto extension = registered ? registered->find(name) : nullptr)
        return extension;
    if (services.platform.winphone && !winPhoneWrapper.empty())
        return services.modules.require<NativeAdExtension>(winPhoneWrapper);
    services.engine.console().print(
        fmt::format("ZMNatives :: Warning :: Native extension {} not found", name));
    return nullptr;
}

void registerVideoNotifications(NativeAdExtension& extension, ZMNotification& notifications) {
    // The callbacks keep a reference, so `notifications` must outlive their use by the extension.
    extension.registerVideoCallbacks([&notifications] { notifications.notify(kZMAdsWillStartVideo); },
                                     [&notifications] { notifications.notify(kZMAdsDidStopVideo); });
}

void RewardedSlot::prepare(PrepareCallback callback, const std::function<void()>& load) {
    if (held_)
        return callback(held_);
    pending_ = std::move(callback);
    load();
}

void RewardedSlot::onLoaded(bool loaded) {
    // A failed report answers null but leaves a video that is already held in place.
    if (loaded)
        held_ = std::make_shared<PreparedAd>();
    // Called through a copy, as the callback may call `prepare` again and replace `pending_` while
    // it runs.
    if (const PrepareCallback callback = pending_)
        safeCall(events_, callback, loaded ? held_ : nullptr);
}

bool RewardedSlot::show(const PreparedAdPtr& video, RewardCallback callback) {
    // Without the first test a null `video` would match an empty slot.
    if (!held_ || video != held_)
        return false;
    // Emptied here, so the next `prepare` asks for a new video.
    held_.reset();
    closed_ = std::move(callback);
    return true;
}

void RewardedSlot::onClosed(bool giveReward) const {
    if (const RewardCallback callback = closed_)
        callback(giveReward);
}

} // namespace mw::zm
