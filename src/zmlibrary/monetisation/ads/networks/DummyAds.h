/// What the dummy networks put on screen.
#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw {
class SystemText;
}

namespace mw::zm {

struct AnalyticsServices;

/// Its origin is its top left corner. A touch opens the maker's web site.
class DummyBanner : public Group {
public:
    static constexpr Size kSize{320, 50};

    explicit DummyBanner(const AnalyticsServices& services);
};

/// Covers the screen and keeps all input from the game. Its close button and the back key stop it, and
/// stopping removes it.
class DummyFullScreenAd : public Group, public ZMGameObject {
protected:
    explicit DummyFullScreenAd(const AnalyticsServices& services);

    void onStart() override;
    void onStop() override;

    const AnalyticsServices& services_;

private:
    /// Lies under the ad: it covers the game while the ad slides in, and takes the tap that closes the ad.
    std::weak_ptr<Node> guard_;
};

class DummyInterstitial final : public DummyFullScreenAd {
public:
    DummyInterstitial(const AnalyticsServices& services, const std::string& placement,
                      std::function<void()> onClosed);

private:
    void onStop() override;

    std::function<void()> onClosed_;
};

/// It does not close by itself, and counts as watched once its countdown has run out.
class DummyVideo final : public DummyFullScreenAd {
public:
    DummyVideo(const AnalyticsServices& services, std::function<void(bool watched)> onClosed);

private:
    void onStart() override;
    void onStop() override;
    void setTimeLeft(int seconds);

    std::function<void(bool)> onClosed_;
    std::shared_ptr<SystemText> countdown_;
    int secondsLeft_ = 0;
};

} // namespace mw::zm
