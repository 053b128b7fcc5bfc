/*
 * Layers a story's background and its figures, and crossfades them as directions arrive. Figures
 * are tracked by the name of their place, which also names their fade in, so a place can be
 * emptied while its figure is still appearing. A place has to be vacated before the next figure is
 * put there.
 */
#include "game/Screens/ContentEntry/StoryScene.h"

#include "game/Character/Character.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::game {

namespace styles = ContentEntryStylesheet;

StoryScene::StoryScene(const zm::CoreServices& core, const zm::ZMStyle& style, Size size)
    : ZMGameObject(core), style_(style), backgrounds_(add<Group>()), people_(add<Container>(size)) {
    backgrounds_->setScale(zm::fillProportion(size, styles::kBackgroundSize));
}

void StoryScene::clear() {
    backgrounds_->removeAll();
    people_->removeAll();
    characters_.clear();
}

void StoryScene::show(const markup::ShowBackground& background) {
    // An unknown style returns before anything fades, so the present background stays.
    if (std::ranges::count(markup::kBackgroundStyles, background.style) == 0)
        return report("background", background.style);
    if (backgrounds_->numChildren() > 0)
        fadeAway(*backgrounds_->children().front());
    // The new picture goes beneath the old one, which uncovers it while fading. The front child is
    // thus the latest background, and those still fading out lie above it.
    backgrounds_->insertAt(0, style_.newImage(styles::background(background.style)));
}

bool StoryScene::vacate(const std::string& backgroundSlot) {
    // Leaves the map at once, so the place is free while the figure is still fading in its
    // container.
    const auto leaving = characters_.extract(backgroundSlot);
    if (!leaving)
        return false;
    // Stops a fade in that place may have started, which would otherwise work against the fade
    // out.
    cancelTransition(backgroundSlot);
    fadeAway(*leaving.mapped());
    return true;
}

void StoryScene::place(const std::shared_ptr<Character>& figure, const markup::PlaceCharacter& character,
                       Milliseconds delay) {
    characters_[character.backgroundSlot] = gameObject_insert(people_->insert(figure));
    figure->setPosition(character.x, character.y);
    figure->setRotation(character.rotation);
    figure->setScale(character.xScale, character.yScale);
    // Set before the named animations, so it remains when none of them exists.
    figure->setAnimationByName("idle", true);
    for (const std::string& animation : character.animations) {
        if (figure->hasAnimation(animation)) {
            figure->setAnimationByName(animation);
            figure->playedAnimations.push_back(animation);
        } else {
            report("animation", animation);
        }
    }
    // Keeps the figure unseen during the delay as well.
    figure->setAlpha(0);
    transitionTo(*figure, {.time = styles::kPictureFade, .delay = delay, .alpha = character.alpha},
                 character.backgroundSlot);
}

std::shared_ptr<Character> StoryScene::mainCharacter() const {
    // Goes by the figure's own id and not by the key, so the heroine is found in whatever place
    // she stands.
    for (const auto& [place, character] : characters_)
        if (character->getId() == kHeroineSlot)
            return character;
    return nullptr;
}

void StoryScene::fadeAway(Node& node) {
    transitionTo(node,
                 {.time = styles::kPictureFade, .alpha = 0, .onComplete = [&node] { node.removeSelf(); }});
}

void StoryScene::report(std::string_view what, std::string_view name) const {
    core().engine.diagnostics().reportError(fmt::format("ContentEntry: there is no {} '{}'", what, name));
}

} // namespace mw::game
