/// What the guided tutorial shows.
#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/style/PanelStyles.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {

class Characters;

/// Whatever is absent stays as it is.
struct SpotlightMove {
    Milliseconds time = 500ms;
    Milliseconds delay{};
    /// The hole's centre, in content coordinates.
    std::optional<double> x, y;
    /// Above 0.
    std::optional<double> diameterX, diameterY;
    std::optional<double> alpha;
    Easing transition;
    std::function<void()> onComplete;
};

/// Dims the screen, except for a hole. At first it is invisible.
class Spotlight final : public Rect, public zm::ZMGameObject {
public:
    Spotlight(const zm::CoreServices& services, Size size);

    void moveTo(SpotlightMove move);

private:
    void paint();

    Vec2 hole_;
    Size diameters_{300, 300};
};

struct BalloonContents {
    /// A localisation key or a ready text; or a function that makes the text.
    std::variant<std::string, std::function<std::string()>> text;
    std::optional<zm::TextStyle> textStyle;
    /// The screen's when absent.
    std::optional<double> width, height;
};

[[nodiscard]] std::shared_ptr<Group> newTutorialBalloon(const zm::StyleServices& services,
                                                        const BalloonContents& contents);

enum class Guide { Lily, Cinnamon };

/// Alive from the start.
class TutorialCharacter final : public Group, public zm::ZMGameObject {
public:
    /// Lily is dressed as the save has her.
    TutorialCharacter(const zm::SkeletonServices& services, Characters& characters, Guide guide);

    void shake();

    bool showAboveBalloon = false;
};

/// Shows a drag from one point to another, over and over.
class TutorialHand final : public Group, public zm::ZMGameObject {
public:
    TutorialHand(const zm::StyleServices& services, Vec2 from, Vec2 to);

private:
    void onStart() override;
    void animate();
    void move(TransitionParams params);

    std::shared_ptr<zm::StateImage> image_;
    Vec2 from_;
    Vec2 to_;
};

} // namespace mw::game
