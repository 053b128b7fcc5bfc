#pragma once

#include "engine/scene/Group.h"
#include "game/GameServices.h"
#include "game/Models/Story/Directions.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class Character;

/// The scene above the text, with whoever stands in it. Its origin is its centre.
/// A background or a character that does not exist is reported, and the picture goes on without.
class EntryPicture final : public Group, public zm::ZMGameObject {
public:
    EntryPicture(const GameServices& game, std::string defaultBackground);

    /// The scene that the entry opens with, and nobody in it.
    void reset();
    void show(const markup::ShowBackground& background);
    void show(const markup::PlaceCharacter& character);

    /// Null while the heroine is not in the picture.
    [[nodiscard]] std::shared_ptr<Character> mainCharacter() const;
    /// The people and the dividers, which stay lit while a spell is traced.
    [[nodiscard]] const std::vector<std::weak_ptr<Node>>& foreground() const { return foreground_; }
    /// On the stage.
    [[nodiscard]] double bottomEdge() const {
        return localToContent({0, backgroundContainer_->height() / 2}).y;
    }

private:
    void addDividers(double y);
    void fadeAway(Node& node);
    void report(std::string_view what, std::string_view name) const;

    const GameServices& game_;
    std::string defaultBackground_;
    std::shared_ptr<Group> backgrounds_;
    std::shared_ptr<Container> backgroundContainer_;
    std::vector<std::weak_ptr<Node>> foreground_;
    /// By the name of their place.
    std::map<std::string, std::shared_ptr<Character>> characters_;
};

} // namespace mw::game
