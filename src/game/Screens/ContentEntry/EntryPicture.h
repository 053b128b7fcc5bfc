#pragma once

#include "game/Screens/ContentEntry/StoryScene.h"

namespace mw::game {

class Characters;

/// The scene above the text, between its dividers. A character whom the save lacks is reported.
class EntryPicture final : public StoryScene {
public:
    EntryPicture(const zm::CoreServices& core, const zm::ZMStyle& style, Characters& characters,
                 std::string defaultBackground);

    /// The scene that the entry opens with, and nobody in it.
    void reset();
    using StoryScene::show;
    void show(const markup::PlaceCharacter& character);

    /// The people and the dividers, which stay lit while a spell is traced.
    [[nodiscard]] const std::vector<std::weak_ptr<Node>>& foreground() const { return foreground_; }
    /// Hides what of the people lies above this height on the stage, or, given none, shows them whole again.
    /// A spell lifts them above the screen's header, which must still cover them as it does over the picture.
    void hidePeopleAbove(std::optional<double> stageY);
    /// Scales the heroine about her feet so that, as she casts a spell, her tallest hat stays below this
    /// height on the stage, whole and clear of the header's buttons; given none, she stands as she did.
    void fitHeroineBelow(std::optional<double> stageY);
    /// Whenever she comes in wearing a hat, she stands back so that the tallest hat stays below this height
    /// on the stage, given while the picture stands where it starts. A bare head stands where it is placed.
    void keepHatsBelow(double stageY);
    /// On the stage.
    [[nodiscard]] double bottomEdge() const { return localToContent({0, people()->height() / 2}).y; }

private:
    /// Where she stands, and at what scale, in the people's coordinates.
    struct Stance {
        Vec2 position;
        Vec2 scale;
    };

    void addDividers(double y);
    /// As she comes in: shrunk about her feet when she wears a hat that would reach above the ceiling.
    void standBackForHats(Character& heroine);
    /// Shrunk about her feet so that her top, `top` in the people's coordinates, comes down to `limit`.
    [[nodiscard]] static Stance steppedBack(const Character& heroine, double top, double limit);

    Characters& characterStore_;
    std::string defaultBackground_;
    std::vector<std::weak_ptr<Node>> foreground_;
    /// Where she stood, and at what scale, before she stepped back for a cast.
    std::optional<Stance> stance_;
    /// In the people's coordinates: how high a hat may reach while she reads.
    std::optional<double> hatCeiling_;
};

} // namespace mw::game
