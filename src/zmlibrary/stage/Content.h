#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/stage/Route.h"

namespace mw::zm {

/// A screen, popup or banner: a group with a lifecycle that lives on a content stack.
///
///     class ContentGarden final : public zm::Content {
///     public:
///         static constexpr std::string_view kPath = "Screens.ContentGarden.ContentGarden";
///         // Without one, it goes back home.
///         static constexpr bool kNeedsConfig = false;
///         struct Config { std::optional<zm::Route> returnRoute; };
///
///         ContentGarden(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);
///     };
///
/// The constructor draws it; `onStart` registers what it needs while it is shown. `provideContent` makes it
/// known under its path.
class Content : public Group, public ZMGameObject {
public:
    Content(ZMContentStack& stack, Route route);

    /// The one way to leave. As given it leaves at once; screens and popups animate first. `callback` runs
    /// when the content is gone, and `keepSoundAlive` asks a screen to leave its music playing.
    virtual void finish(std::function<void()> callback = {}, bool keepSoundAlive = false);

    /// The stack that it was built for, also after it has left.
    [[nodiscard]] ZMContentStack& contentStack() const { return contentStack_; }
    /// Null until it is pushed and after it is popped.
    [[nodiscard]] ZMContentStack* currentContentStack() const { return parent() ? &contentStack_ : nullptr; }

    /// How it was reached, and so how to come back to it.
    [[nodiscard]] const Route& route() const { return route_; }

private:
    friend class ZMContentStack;

    ZMContentStack& contentStack_;
    Route route_;
    bool willAutoPop_ = false;
};

} // namespace mw::zm
