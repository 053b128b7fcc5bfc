#pragma once

#include "zmlibrary/stage/Content.h"

namespace mw::zm {

struct StageServices;

/// The marker that stands in for a content whose path does not load. A touch dismisses it.
class ZMDefaultContent final : public Content {
public:
    static constexpr std::string_view kPath = "zmlibrary.ZMDefaultContent";
    static constexpr bool kNeedsConfig = false;

    ZMDefaultContent(const StageServices& services, ZMContentStack& stack, Route route);

    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) override;

private:
    void onStart() override;
    void onStop() override { touches_.reset(); }
    /// The stack takes no touches meanwhile. `then` also runs when the fade is cut short.
    void fadeTo(double alpha, const std::function<void()>& then);

    Subscription touches_;
};

} // namespace mw::zm
