/*
 * Builds and animates the figures of the tutorial: the dimming spotlight, the text balloon, the
 * guide and the dragging hand. They move by transitions on themselves; the spotlight also drives
 * its hole's own numbers and redraws its image fill after each change, and the hand chains its
 * moves through completion callbacks.
 */
#include "game/Screens/Tutorial/TutorialFigures.h"

#include "engine/render/Textures.h"
#include "game/Character/Character.h"
#include "game/Screens/Tutorial/TutorialStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {

namespace styles = TutorialStylesheet;

Spotlight::Spotlight(const zm::CoreServices& services, Size size)
    : Rect(size), ZMGameObject(services), hole_(services.screen.center()) {
    setPosition(services.screen.center());
    setFill(ImageFill{*services.engine.textures().load(styles::kSpotlightImage)});
    setAlpha(0);
    // Needs the fill and the position set above, since it writes to the one and reads the other.
    paint();
}

void Spotlight::moveTo(SpotlightMove move) {
    TransitionParams params{.time = move.time,
                            .delay = move.delay,
                            .alpha = move.alpha,
                            .easing = std::move(move.transition),
                            .onComplete = std::move(move.onComplete)};
    // The hole's numbers are not properties of the node, so each gets its own getter and setter in
    // the transition, and the setter repaints. A value that is absent is not added and keeps what
    // it has. The rectangle itself stays in place.
    const auto drive = [&](double& value, std::optional<double> to) {
        if (to)
            params.properties.push_back(
                {[&value] { return value; }, [this, &value](double now) { value = now, paint(); }, *to});
    };
    drive(hole_.x, move.x);
    drive(hole_.y, move.y);
    drive(diameters_.width, move.diameterX);
    drive(diameters_.height, move.diameterY);
    transitionTo(*this, std::move(params));
}

void Spotlight::paint() {
    // The image is shrunk to the hole's size: a 300 wide hole in a 1200 wide spotlight gives a
    // scale of 0.25. The offset counts in hole sizes, so a hole 150 right of the middle gives
    // -0.5. Both diameters divide here and must not be 0.
    imageFill()->scale = {diameters_.width / width(), diameters_.height / height()};
    imageFill()->offset = {(x() - hole_.x) / diameters_.width, (y() - hole_.y) / diameters_.height};
}

std::shared_ptr<Group> newTutorialBalloon(const zm::StyleServices& services,
                                          const BalloonContents& contents) {
    const auto* const key = std::get_if<std::string>(&contents.text);
    auto balloon = std::make_shared<Group>();
    balloon->insert(services.style.newBox({styles::box::Default, 0, 0, contents.width, contents.height}));
    const auto text = balloon->insert(services.style.newText(
        {.style = contents.textStyle.value_or(styles::text::Balloon),
         .label = key ? services.i18n.t(*key) : std::get<1>(contents.text)(),
         .width = contents.width.value_or(services.screen.screenWidth) - 2 * styles::kTextSideMargin,
         .anchorY = 0}));
    // The text hangs from its top in a box centred on 0. A height of 120 puts it at 30 - 60 = -30;
    // without a height, a text 50 high gives 30 - 90 / 2 = -15.
    text->setY(styles::kTextTop - contents.height.value_or(text->height() + styles::kTextPadding) / 2);
    return balloon;
}

TutorialCharacter::TutorialCharacter(const zm::SkeletonServices& services, Characters& characters,
                                     Guide guide)
    : ZMGameObject(services) {
    if (guide == Guide::Cinnamon) {
        gameObject_insert(add<zm::ZMSkeleton>(
            services, zm::SkeletonConfig{
                          .json = styles::kCat, .playOnStart = {{"animation", true}}, .framesApart = true}));
        gameObject_start();
        return;
    }
    const auto lily = gameObject_insert(add<Character>(characters));
    gameObject_start();
    lily->setAnimationByName("idle_avatarbuilder", true);
}

void TutorialCharacter::shake() {
    // Three swings that die away: the factor is about 0.92 at t = 1/12, or 5.5 of the 6 degrees,
    // and comes back to 0 at t = 1. Rotation is reset first, so a shake begun during another does
    // not start from a tilt.
    const auto wobble = [](double t) { return std::sin(t * 6 * std::numbers::pi) * (1 - t); };
    setRotation(0);
    transitionTo(*this, {.rotation = 6, .easing = wobble}, "shake");
}

TutorialHand::TutorialHand(const zm::StyleServices& services, Vec2 from, Vec2 to)
    : ZMGameObject(services), image_(insert(services.style.newStateImage(styles::image::Hand))), from_(from),
      to_(to) {
    // Makes the fingertip, not the image's middle, follow the two points.
    image_->setAnchor(styles::kFingertip);
    setPosition(from);
}

void TutorialHand::onStart() {
    animate();
    // One round of fading in, dragging and fading out has to fit in this interval, or the next
    // round would cut it short.
    startTimer(
        4000ms, [this] { animate(); }, zm::kRepeatForever);
}

void TutorialHand::animate() {
    const auto lift = [this] {
        image_->setImageState("fingerUp");
        move({.alpha = 0});
    };
    const auto drag = [this, lift] {
        image_->setImageState("fingerDown");
        move({.time = 2000ms, .x = to_.x, .y = to_.y, .onComplete = lift});
    };
    // The last round ended at the far point with the finger up and invisible; this returns it to
    // the start before it fades in.
    image_->setImageState("fingerUp");
    setPosition(from_);
    setAlpha(0);
    move({.alpha = 1, .onComplete = drag});
}

void TutorialHand::move(TransitionParams params) {
    params.easing = easing::inOutQuad;
    transitionTo(*this, std::move(params), "kHandMovementTransition");
}

} // namespace mw::game
