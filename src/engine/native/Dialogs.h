/// The platform's own alert and busy indicator. They lie above the game and keep all input from it,
/// while the game itself runs on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mw {

class Engine;
class Group;

struct AlertOptions {
    std::string title;
    std::string message;
    /// None gives a single "OK".
    std::vector<std::string> buttons;
    /// Gets the index of the button, from 0, or nothing when the alert was cancelled or left by the back key.
    std::function<void(std::optional<std::size_t> button)> onAnswer;
    /// An alert that the game itself answers the back key for lets the key through to it, and stays open.
    bool takesBackKey = true;
};

/// Refers to an alert without owning it.
class Alert {
public:
    Alert() = default;

    [[nodiscard]] bool isOpen() const { return !view_.expired(); }
    /// Closes it as the back key would.
    void cancel();

private:
    friend class Dialogs;
    class View;
    std::weak_ptr<View> view_;
};

class Dialogs {
public:
    explicit Dialogs(Engine& engine) : engine_(engine) {}

    /// Returns at once; a later alert covers an earlier one.
    Alert showAlert(AlertOptions options);

    void setActivityIndicator(bool shown);
    [[nodiscard]] bool isActivityIndicatorShown() const { return !indicator_.expired(); }

private:
    Engine& engine_;
    std::weak_ptr<Group> indicator_;
};

} // namespace mw
