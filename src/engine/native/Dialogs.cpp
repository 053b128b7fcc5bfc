/*
 * Shows alerts and a busy indicator as nodes on the scene's overlay. The overlay owns them, while
 * `Alert` and `Dialogs` hold weak references, so whether one is open is read from whether its node
 * still exists. A button, the back key and `Alert::cancel` all end in the view's `answer`, which
 * closes it and passes the result on.
 */
#include "engine/native/Dialogs.h"

#include "engine/Engine.h"
#include "engine/native/Panel.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Transitions.h"

namespace mw {
namespace {

void addSpinner(Engine& engine, Group& parent) {
    constexpr int kDots = 10;
    constexpr double kRadius = 15;

    const auto wheel = parent.add<Group>();
    wheel->setPosition(engine.viewport().contentCenter());
    for (int index = 0; index < kDots; ++index) {
        // Runs from 0.1 to 1 and sets size, angle and opacity together. The fifth dot has a share
        // of 0.5: radius 2.4, half way round, half opaque. The largest, brightest dot therefore
        // leads the turn and the others trail behind it.
        const double share = (index + 1.0) / kDots;
        const auto dot = wheel->add<Circle>(1.5 + 1.8 * share);
        dot->setPosition(Transform::compose({}, {1, 1}, 360 * share).apply(Vec2{kRadius, 0}));
        dot->setFillColor(kWhite.withAlpha(share));
    }
    engine.transitions().to(*wheel, {.time = 1100ms, .rotation = 360, .iterations = 0});
}

} // namespace

class Alert::View : public Panel {
public:
    View(Engine& engine, AlertOptions options)
        : Panel(engine), onAnswer_(std::move(options.onAnswer)), takesBackKey_(options.takesBackKey) {
        addTitle(options.title);
        addMessage(options.message);
        addButtons(options.buttons.empty() ? std::vector<std::string>{"OK"} : options.buttons,
                   [this](std::size_t index) { answer(index); });
    }

    void answer(std::optional<std::size_t> button) {
        // Removed first, so the callback may open another alert without this one still lying on
        // the overlay.
        removeSelf();
        if (onAnswer_)
            onAnswer_(button);
    }

private:
    void onBack() override { answer(std::nullopt); }
    [[nodiscard]] bool takesBackKey() const override { return takesBackKey_; }

    std::function<void(std::optional<std::size_t>)> onAnswer_;
    bool takesBackKey_ = true;
};

void Alert::cancel() {
    // Once the view is gone, or for an `Alert` that never had one, this does nothing.
    if (const auto view = view_.lock())
        view->answer(std::nullopt);
}

Alert Dialogs::showAlert(AlertOptions options) {
    Alert alert;
    alert.view_ = weakNode(*engine_.scene().overlay().add<Alert::View>(engine_, std::move(options)));
    return alert;
}

void Dialogs::setActivityIndicator(bool shown) {
    // Calls aren't counted: after two calls to show it, a single call hides it. The check also
    // guarantees that `lock()` below finds a node.
    if (shown == isActivityIndicatorShown())
        return;
    if (!shown) {
        indicator_.lock()->removeSelf();
        return;
    }
    // Beneath any alert, which must stay answerable.
    const auto veil = engine_.scene().overlay().add<Veil>(engine_);
    // At the back it also leaves the keys to an alert above it, since a `Veil` answers them only
    // as its parent's last child.
    veil->toBack();
    addSpinner(engine_, *veil);
    indicator_ = weakNode<Group>(*veil);
}

} // namespace mw
