/// What the bridges to the native ad extensions share.
#pragma once

#include "zmlibrary/monetisation/ads/AdNetworkModule.h"
#include "zmlibrary/monetisation/ads/natives/NativeAdExtension.h"

namespace mw {
class EventBus;
}

namespace mw::zm {

struct AnalyticsServices;
class ZMNotification;

/// What the host registered under that name or, on the second phone platform, the module that stands for
/// it (`winPhoneWrapper`, when there is one). Null, with a warning, when there is neither.
[[nodiscard]] std::shared_ptr<NativeAdExtension> findNativeAdExtension(const AnalyticsServices& services,
                                                                       std::string_view name,
                                                                       std::string_view winPhoneWrapper = {});

/// The game falls silent while a video ad plays.
void registerVideoNotifications(NativeAdExtension& extension, ZMNotification& notifications);

/// The one rewarded video that a network holds, and the callbacks around it.
class RewardedSlot {
public:
    using PrepareCallback = AdNetworkModule::PrepareCallback;
    using RewardCallback = AdNetworkModule::RewardCallback;

    explicit RewardedSlot(EventBus& events) : events_(events) {}

    [[nodiscard]] const PreparedAdPtr& held() const { return held_; }

    /// Answers at once with a video that is held; otherwise keeps the callback and calls `load`.
    void prepare(PrepareCallback callback, const std::function<void()>& load);
    /// The extension's report, asked for or not.
    void onLoaded(bool loaded);
    /// False, and the callback is dropped, unless the video is the one held; then it is forgotten.
    bool show(const PreparedAdPtr& video, RewardCallback callback);
    /// The extension's report that the video shown has gone.
    void onClosed(bool giveReward) const;

private:
    EventBus& events_;
    PrepareCallback pending_;
    PreparedAdPtr held_;
    RewardCallback closed_;
};

} // namespace mw::zm
