/*
 * Draws a button from two images and a label, and turns touches into press and release callbacks;
 * a second class chains such buttons into a cycle. The constructor wires up touch, which uses
 * isFocus_ to follow a press to its end and passes the outcome to report. The cycling button hooks
 * its children's onEvent and swaps their visibility on a release.
 */
#include "zmlibrary/controls/legacy/LegacyButton.h"

#include "engine/input/Input.h"
#include "zmlibrary/controls/legacy/ZMUI.h"
#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/style/text/ZMBitmapText.h"

namespace mw::zm {
namespace {

constexpr Vec2 kHighlightOffset{1.5, 1.5};
constexpr Vec2 kShadowOffset{-1, -1};

} // namespace

LegacyButton::LegacyButton(const StyleServices& services, Params params)
    : services_(services), params_(std::move(params)) {
    setAnchorChildren(true);
    insert(params_.defaultSrc);
    Node& over = *insert(params_.overSrc);
    over.setAlpha(params_.overAlpha.value_or(over.alpha()));
    if (params_.overScale)
        over.setScale(*params_.overScale);
    // Has to exist before setText and setPressed, which both use it.
    label_ = add<Group>();
    if (params_.text)
        setText(*params_.text);
    setPressed(false);
    setPosition(params_.position);
    onTouch([this](const TouchEvent& event) { return touch(event); }).detach();
}

void LegacyButton::setText(const std::string& text) {
    const auto addCopy = [&](const Color& color, Vec2 shift) {
        const auto copy = label_->insert(services_.bitmapText.newText({text, params_.font, params_.size}));
        copy->setFillColor(color);
        copy->setPosition(params_.offset + shift);
    };
    label_->removeAll();
    if (params_.emboss) {
        // The two shifted copies go in first, so the plain text lands on top of them.
        addCopy(ZMUI::highlightFor(params_.textColor), kHighlightOffset);
        addCopy(ZMUI::shadowFor(params_.textColor), kShadowOffset);
    }
    addCopy(params_.textColor, {});
}

void LegacyButton::setPressed(bool pressed) {
    // Unselected and at rest, false == false shows the default image. Selected and at rest, the
    // over image shows, and a press brings the default one back.
    params_.defaultSrc->setVisible(pressed == isSelected_);
    params_.overSrc->setVisible(pressed != isSelected_);
    label_->setAlpha(params_.defaultSrc->alpha());
}

void LegacyButton::setSelected(bool selected) {
    isSelected_ = selected;
    setPressed(false);
}

bool LegacyButton::touch(const TouchEvent& event) {
    // A callback may drop the last owner of the button; this reference keeps its members alive
    // until touch returns.
    const auto keepAlive = weak_from_this().lock();
    Input& input = services_.engine.input();
    if (event.phase == TouchEvent::Phase::Began && isActive_) {
        isFocus_ = true;
        input.setFocus(*this, event.id);
        setPressed(true);
        return report(Event::Phase::Press, event);
    }
    if (!isFocus_)
        return false;

    // Sliding off shows the button unpressed but keeps the focus, so sliding back presses it
    // again.
    const bool within = isActive_ && contentBounds().contains(event.position);
    setPressed(within && !event.isOver());
    if (!event.isOver())
        return false;
    // The press is closed before the callback runs, so a callback that changes the button meets a
    // finished press. A touch that is over in another phase than Ended gets here too, but reports
    // no release.
    isFocus_ = false;
    input.releaseFocus(*this);
    return within && event.phase == TouchEvent::Phase::Ended && report(Event::Phase::Release, event);
}

bool LegacyButton::report(Event::Phase phase, const TouchEvent& event) {
    if (params_.onEvent)
        return params_.onEvent({phase, event.position - contentBounds().topLeft(), *this});
    const auto& callback = phase == Event::Phase::Press ? params_.onPress : params_.onRelease;
    return callback && callback(event);
}

LegacyStateButton::LegacyStateButton(const StyleServices& services, const std::vector<State>& states,
                                     std::optional<std::size_t> defaultVisible) {
    if (states.size() < 2)
        throw Error("ERROR : ZMStateButton : new - needs at least two buttons");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto onEvent = [this, i, state = states[i]](const LegacyButton::Event& event) {
            const bool isRelease = event.phase == LegacyButton::Event::Phase::Release;
            if (isRelease) {
                event.target.setVisible(false);
                // With three states, a release on number 2 shows (2 + 1) % 3 = 0. This relies on
                // the children staying in the order of the states.
                children()[(i + 1) % numChildren()]->setVisible(true);
            }
            if (const auto& callback = isRelease ? state.onRelease : state.onPress)
                callback();
            return true;
        };
        // An absent defaultVisible equals no index, so the buttons then all start hidden.
        add<LegacyButton>(services, LegacyButton::Params{.defaultSrc = states[i].image,
                                                         .overSrc = states[i].overImage,
                                                         .onEvent = onEvent})
            ->setVisible(i == defaultVisible);
    }
}

} // namespace mw::zm
