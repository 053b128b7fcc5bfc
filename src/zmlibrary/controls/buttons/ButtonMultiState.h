#pragma once

#include "zmlibrary/controls/buttons/Button.h"
#include "zmlibrary/core/ZMGameObject.h"

#include <map>

namespace mw::zm {

/// The part of a multi-state button that does not depend on the type of its states.
class ButtonMultiStateCore : public ButtonBase, public ZMGameObject {
public:
    /// The base that is shown, as the kind that its builder made.
    template <class Base = ButtonBase>
    [[nodiscard]] Base& current() const {
        return dynamic_cast<Base&>(*current_);
    }

    void pressing() override { current_->pressing(); }
    void pressed() override { current_->pressed(); }
    void releasing() override { current_->releasing(); }
    void released() override { current_->released(); }
    [[nodiscard]] const ButtonActions& actions() const override { return current_->actions(); }

protected:
    ButtonMultiStateCore(const CoreServices& services, Size size, GameObjectCallbacks callbacks,
                         GameObjectNotifications notifications);

    void dropCurrent();
    void adopt(std::shared_ptr<ButtonBase> base, const std::string& stateName, bool isPressed);
    void finalize() override;

private:
    std::shared_ptr<Group> contentGroup_;
    std::shared_ptr<ButtonBase> current_;
};

/// One touch area whose look and actions are those of the base built for its present state: a toggle with
/// `bool`, or more with an enumeration. A state's base runs from the moment it is built.
template <class State = bool>
class ButtonMultiState : public ButtonMultiStateCore, public Button {
public:
    /// Makes a base, such as a `ButtonBaseSkeleton`, each time its state is entered. Its actions may capture
    /// the button by reference.
    using Builder = std::function<std::shared_ptr<ButtonBase>(ButtonMultiState&)>;

    struct Config {
        Size size;
        std::map<State, Builder> stateBuilders;
        State initialState{};
        GameObjectCallbacks gameObjectCallbacks;
        GameObjectNotifications gameObjectNotifications;
    };

    ButtonMultiState(const SkeletonServices& services, Config config)
        : ButtonMultiStateCore(services, config.size, std::move(config.gameObjectCallbacks),
                               std::move(config.gameObjectNotifications)),
          Button(services, *this), builders_(std::move(config.stateBuilders)) {
        setState(config.initialState);
    }

    [[nodiscard]] State currentState() const { return state_; }

    /// Builds the state's base anew, pressed if a finger is on the button. An action may call this.
    void setState(State state) {
        const Builder& build = builders_.at(state);
        if (isRemoved())
            return;
        const bool isPressed = zmbutton().getTouchState().value_or(false);
        dropCurrent();
        state_ = state;
        adopt(build(*this), nameOf(state), isPressed);
    }

private:
    static std::string nameOf(State state) {
        if constexpr (std::same_as<State, bool>)
            return state ? "true" : "false";
        else
            return std::to_string(static_cast<int>(state));
    }

    std::map<State, Builder> builders_;
    State state_{};
};

} // namespace mw::zm
