/*
 * Holds one push button for each state and shows the current one by switching visibility. Steps
 * and keys both go through setState, which turns the key into an index with indexOfState.
 */
#include "zmlibrary/controls/buttons/ZMStateButton.h"

namespace mw::zm {

ZMStateButton::ZMStateButton(const StyleServices& services, std::vector<State> states,
                             const Key& initialState) {
    setAnchorChildren(true);
    for (auto& [options, state] : states)
        entries_.push_back({add<PushButton>(services, std::move(options)), std::move(state)});
    // With no states at all, even index 0 is not found and nothing happens.
    setState(indexOfState(initialState).value_or(0));
}

void ZMStateButton::setState(const Key& key) {
    const auto index = indexOfState(key);
    if (!index)
        return;
    current_ = *index;
    for (int i = 0; i < count(); ++i)
        entries_[i].button->setVisible(i == current_);
}

std::optional<ZMStateButton::Key> ZMStateButton::currentState() const {
    return entries_.empty() ? std::nullopt : entries_[current_].state;
}

PushButton* ZMStateButton::getButtonForState(const Key& key) const {
    const auto index = indexOfState(key);
    return index ? entries_[*index].button.get() : nullptr;
}

void ZMStateButton::removeTouchListeners() {
    for (const Entry& entry : entries_)
        entry.button->removeTouchListeners();
}

std::optional<int> ZMStateButton::indexOfState(const Key& key) const {
    // A number is not compared with the values that states were given.
    if (const int* index = std::get_if<int>(&key))
        return *index >= 0 && *index < count() ? std::optional(*index) : std::nullopt;
    // Searched from the end, so of two states with equal values the later one wins.
    for (int i = count() - 1; i >= 0; --i)
        if (entries_[i].state == key)
            return i;
    return std::nullopt;
}

void ZMStateButton::step(int by) {
    if (!entries_.empty())
        setState((current_ + by + count()) % count());
}

} // namespace mw::zm
