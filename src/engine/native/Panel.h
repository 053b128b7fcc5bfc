/// What the platform's own dialogs are made of. They belong in the scene's overlay.
#pragma once

#include "engine/scene/Group.h"

#include <string>

namespace mw {

class Engine;
class Rect;

/// Dims the game and keeps touches and keys from it.
class Veil : public Group {
public:
    explicit Veil(Engine& engine);

protected:
    /// The back key was released while this veil was the topmost.
    virtual void onBack() {}
    /// One that doesn't take the back key leaves it to the game, and keeps every other key from it.
    [[nodiscard]] virtual bool takesBackKey() const { return true; }
    void finalize() override;

private:
    Subscription keys_;
};

/// A card in the middle of a veil, filled from the top down.
class Panel : public Veil {
public:
    /// Of the rows.
    static constexpr double kInnerWidth = 236;

    explicit Panel(Engine& engine);

    /// An empty text adds nothing.
    void addTitle(const std::string& title);
    void addMessage(const std::string& message);
    void addRow(const std::shared_ptr<Node>& row);
    /// Side by side where they fit, otherwise one under another.
    void addButtons(const std::vector<std::string>& labels, const std::function<void(std::size_t)>& onPress);

private:
    Engine& engine_;
    std::shared_ptr<Group> card_;
    std::shared_ptr<Rect> paper_;
    std::shared_ptr<Group> rows_;
};

} // namespace mw
