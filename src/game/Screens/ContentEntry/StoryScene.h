#pragma once

#include "engine/scene/Group.h"
#include "game/Models/Story/Directions.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

class Character;

/// A background of the story with whoever stands in it, on the phone or on the television. Its origin is its
/// centre. A background or an animation that does not exist is reported, and the scene goes on without.
class StoryScene : public Group, public zm::ZMGameObject {
public:
    /// The backgrounds are scaled to cover `size`, and the people are cut off at it.
    StoryScene(const zm::CoreServices& core, const zm::ZMStyle& style, Size size);

    /// Takes the background and everybody away at once.
    void clear();
    void show(const markup::ShowBackground& background);

    /// Fades out whoever stands in this place. False when nobody did.
    bool vacate(const std::string& backgroundSlot);
    /// Fades a figure in after `delay`, in a place that is vacant.
    void place(const std::shared_ptr<Character>& figure, const markup::PlaceCharacter& character,
               Milliseconds delay);

    /// Null while the heroine is not in the scene.
    [[nodiscard]] std::shared_ptr<Character> mainCharacter() const;

protected:
    [[nodiscard]] const std::shared_ptr<Container>& people() const { return people_; }
    void report(std::string_view what, std::string_view name) const;

    const zm::ZMStyle& style_;

private:
    void fadeAway(Node& node);

    std::shared_ptr<Group> backgrounds_;
    std::shared_ptr<Container> people_;
    /// By the name of their place.
    std::map<std::string, std::shared_ptr<Character>> characters_;
};

} // namespace mw::game
