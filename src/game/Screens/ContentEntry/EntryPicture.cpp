#include "game/Screens/ContentEntry/EntryPicture.h"

#include "engine/Engine.h"
#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "zmlibrary/core/ZMScreenDimensions.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::game {

namespace styles = ContentEntryStylesheet;

EntryPicture::EntryPicture(const GameServices& game, std::string defaultBackground)
    : ZMGameObject(game), game_(game), defaultBackground_(std::move(defaultBackground)),
      backgrounds_(add<Group>()) {
    const Size shown = styles::pictureSize(game.screen.screenWidth);
    backgrounds_->setScale(shown.width / styles::kBackgroundSize.width);
    backgroundContainer_ = add<Container>(shown);
    foreground_.push_back(backgroundContainer_);
    addDividers(shown.height / 2);
    reset();
}

void EntryPicture::addDividers(double y) {
    for (const double side : {1, -1}) {
        const auto divider = insert(game_.style.newImage(styles::kDivider));
        divider->setAnchor(1, 0.5);
        divider->setXScale(side);
        divider->setY(y);
        foreground_.push_back(divider);
    }
}

void EntryPicture::reset() {
    backgrounds_->removeAll();
    backgroundContainer_->removeAll();
    characters_.clear();
    show(markup::ShowBackground{defaultBackground_});
}

void EntryPicture::show(const markup::ShowBackground& background) {
    if (std::ranges::count(markup::kBackgroundStyles, background.style) == 0)
        return report("background", background.style);
    if (backgrounds_->numChildren() > 0)
        fadeAway(*backgrounds_->children().front());
    backgrounds_->insertAt(0, game_.style.newImage(styles::background(background.style)));
}

void EntryPicture::show(const markup::PlaceCharacter& character) {
    if (const auto leaving = characters_.extract(character.backgroundSlot)) {
        cancelTransition(character.backgroundSlot);
        fadeAway(*leaving.mapped());
    }
    if (character.slotId <= 0)
        return;
    if (!game_.characters.save().find(character.slotId))
        return report("character", std::to_string(character.slotId));

    const auto figure =
        gameObject_insert(backgroundContainer_->add<Character>(game_.characters, character.slotId));
    characters_[character.backgroundSlot] = figure;
    figure->setPosition(character.x, character.y);
    figure->setRotation(character.rotation);
    figure->setScale(character.xScale, character.yScale);
    figure->setAnimationByName("idle", true);
    for (const std::string& animation : character.animations) {
        if (figure->hasAnimation(animation)) {
            figure->setAnimationByName(animation);
            figure->playedAnimations.push_back(animation);
        } else {
            report("animation", animation);
        }
    }
    figure->setAlpha(0);
    transitionTo(*figure,
                 {.time = styles::kPictureFade, .delay = styles::kPictureFade, .alpha = character.alpha},
                 character.backgroundSlot);
}

std::shared_ptr<Character> EntryPicture::mainCharacter() const {
    for (const auto& [place, character] : characters_)
        if (character->getId() == kHeroineSlot)
            return character;
    return nullptr;
}

void EntryPicture::fadeAway(Node& node) {
    transitionTo(node,
                 {.time = styles::kPictureFade, .alpha = 0, .onComplete = [&node] { node.removeSelf(); }});
}

void EntryPicture::report(std::string_view what, std::string_view name) const {
    game_.engine.diagnostics().reportError(fmt::format("ContentEntry: there is no {} '{}'", what, name));
}

} // namespace mw::game
