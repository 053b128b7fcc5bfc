#pragma once

#include "zmlibrary/controls/buttons/PushButton.h"

namespace mw::zm {

/// Shows one of several push buttons at a time. Nothing changes the state by itself: a toggle's release
/// callback moves it on.
class ZMStateButton : public Group {
public:
    /// A number is an index, from 0; anything else is the value that a state was given.
    using Key = std::variant<int, bool, std::string>;

    struct State {
        PushButton::Options button;
        std::optional<Key> state;
    };

    /// An initial state that names no button leaves the first one showing.
    ZMStateButton(const StyleServices& services, std::vector<State> states, const Key& initialState = 0);

    /// A key that names no button changes nothing.
    void setState(const Key& key);
    void goToNextState() { step(1); }
    void goToPreviousState() { step(-1); }

    [[nodiscard]] int currentStateIndex() const { return current_; }
    [[nodiscard]] std::optional<Key> currentState() const;
    /// Null when there is none.
    [[nodiscard]] PushButton* getButtonForState(const Key& key) const;
    [[nodiscard]] PushButton* currentStateButton() const { return getButtonForState(current_); }

    /// Takes the press, drag and release callbacks off every button.
    void removeTouchListeners();

private:
    struct Entry {
        std::shared_ptr<PushButton> button;
        std::optional<Key> state;
    };

    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] std::optional<int> indexOfState(const Key& key) const;
    void step(int by);

    std::vector<Entry> entries_;
    int current_ = 0;
};

} // namespace mw::zm
