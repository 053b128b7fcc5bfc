#pragma once

#include "game/Screens/ContentMagicBook/Trivia/LineMosaicLoop.h"
#include "zmlibrary/controls/scroll/LineMosaicSnapScroll.h"

namespace mw::game {

/// Turns an endless strip like a wheel. Its `snapSound` ticks for every item that passes the focus, and once
/// more when a strip that was moved has snapped into place. A strip that its window shows whole does not
/// turn.
class LineMosaicSnapLoop final : public zm::LineMosaicSnapScroll {
public:
    LineMosaicSnapLoop(const zm::CoreServices& core, zm::ZMAudio& audio, zm::ScrollPagesCore& scrollPages,
                       LineMosaicLoop& model, Config config);

private:
    void enterFrame() override;
    [[nodiscard]] bool ignoresTouches() const override;
    [[nodiscard]] double touchCoord(const TouchEvent& event) const override;
    [[nodiscard]] double limited(double target) override { return target; }
    [[nodiscard]] std::optional<std::size_t> itemAtFocus() const override;
    void onSnapStarted() override { ticksAfterSnap_ = movedSinceRest_; }
    void onSnapCompleted() override;

    const Node& container_;
    LineMosaicLoop& loop_;
    std::optional<std::size_t> lastTicked_;
    bool movedSinceRest_ = false;
    bool ticksAfterSnap_ = false;
};

} // namespace mw::game
