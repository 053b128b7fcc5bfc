#pragma once

#include "zmlibrary/controls/TweenedGroup.h"
#include "zmlibrary/style/TextStyles.h"

namespace mw::zm {

struct StyleServices;

/// A text that floats up, grows and fades, as for points that were just won.
class ZMAnimatedLabel : public TweenedGroup {
public:
    struct Params {
        std::string label;
        StyleRef<TextStyle> defaultStyle;
        std::optional<StyleRef<TextStyle>> shadowStyle;
        Vec2 shadowOffset{-1, 1};
        /// The centre of the screen when absent.
        std::optional<double> x, y;
    };

    ZMAnimatedLabel(const StyleServices& services, const Params& params);

    /// Goes on from where and how it is; nothing is restored afterwards.
    void play(std::function<void()> callback = {});
    /// Calls the callback of a running play at once.
    void stop() override;

private:
    void finish();

    std::function<void()> callback_;
};

} // namespace mw::zm
