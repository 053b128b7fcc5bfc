/*
 * Shows the story's people in front of a background and shrinks the heroine where her hat would
 * reach too high. That happens in two ways: for good as she comes in, against `hatCeiling_`, and
 * for the length of a cast, with `stance_` keeping the way back. Both share `steppedBack`. Heights
 * arrive in stage coordinates and are converted to those of the people, where a smaller y is
 * higher.
 */
#include "game/Screens/ContentEntry/EntryPicture.h"

#include "game/Character/Character.h"
#include "game/Character/Characters.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = ContentEntryStylesheet;

EntryPicture::EntryPicture(const zm::CoreServices& core, const zm::ZMStyle& style, Characters& characters,
                           std::string defaultBackground)
    : StoryScene(core, style, styles::pictureSize(core.screen.screenWidth)), characterStore_(characters),
      defaultBackground_(std::move(defaultBackground)) {
    foreground_.push_back(people());
    addDividers(people()->height() / 2);
    reset();
}

void EntryPicture::addDividers(double y) {
    for (const double side : {1, -1}) {
        const auto divider = insert(style_.newImage(styles::kDivider));
        // Anchored at its right end and mirrored for the other side, so the two halves meet in the
        // middle.
        divider->setAnchor(1, 0.5);
        divider->setXScale(side);
        divider->setY(y);
        foreground_.push_back(divider);
    }
}

void EntryPicture::hidePeopleAbove(std::optional<double> stageY) {
    Container& people = *this->people();
    if (!stageY)
        return people.showOnly(std::nullopt);
    Bounds below = Bounds::around({}, people.size());
    below.yMin = people.contentToLocal({0, *stageY}).y;
    people.showOnly(below);
}

void EntryPicture::fitHeroineBelow(std::optional<double> stageY) {
    const std::shared_ptr<Character> heroine = mainCharacter();
    if (!heroine || !heroine->parent())
        return;
    constexpr std::string_view kStep = "castStance";
    if (!stageY) {
        // Taking the stance out makes a second release do nothing, as does a release after a cast
        // for which she never had to move.
        if (const auto stance = std::exchange(stance_, {}))
            transitionTo(*heroine,
                         {.time = styles::kCastStep,
                          .x = stance->position.x,
                          .y = stance->position.y,
                          .xScale = stance->scale.x,
                          .yScale = stance->scale.y},
                         kStep);
        return;
    }
    // The reach is in her own units, so it shrinks with her: at a scale of 0.5 the 40 units count
    // as 20.
    const double top = heroine->boundsInParent().yMin - styles::kCastReach * std::abs(heroine->yScale());
    const double limit = people()->contentToLocal({0, *stageY}).y;
    if (top >= limit)
        return;
    stance_ = {heroine->position(), {heroine->xScale(), heroine->yScale()}};
    const Stance back = steppedBack(*heroine, top, limit);
    transitionTo(
        *heroine,
        {.time = styles::kCastStep, .y = back.position.y, .xScale = back.scale.x, .yScale = back.scale.y},
        kStep);
}

void EntryPicture::keepHatsBelow(double stageY) {
    hatCeiling_ = people()->contentToLocal({0, stageY}).y;
}

// Scales the distances from her feet by one share. With feet at 100, top at -60 and limit at -20
// the share is 120 / 160 = 0.75: an origin at 20 moves to 40, and a scale of 0.8 becomes 0.6. The
// limit must lie above the feet, and callers come here only when `top` is above the limit.
EntryPicture::Stance EntryPicture::steppedBack(const Character& heroine, double top, double limit) {
    const double feet = heroine.boundsInParent().yMax;
    const double share = (feet - limit) / (feet - top);
    return {{heroine.x(), feet - (feet - heroine.y()) * share},
            {heroine.xScale() * share, heroine.yScale() * share}};
}

void EntryPicture::reset() {
    clear();
    show(markup::ShowBackground{defaultBackground_});
}

void EntryPicture::show(const markup::PlaceCharacter& character) {
    // The slot is emptied whatever follows, so a slot id of 0 or less just sends its occupant
    // away, and an unknown character leaves it empty.
    vacate(character.backgroundSlot);
    if (character.slotId <= 0)
        return;
    if (!characterStore_.save().find(character.slotId))
        return report("character", std::to_string(character.slotId));
    const auto figure = std::make_shared<Character>(characterStore_, character.slotId);
    place(figure, character, styles::kPictureFade);
    // Only after `place`, since her bounds are measured where she has been put.
    if (character.slotId == kHeroineSlot)
        standBackForHats(*figure);
}

void EntryPicture::standBackForHats(Character& heroine) {
    if (!hatCeiling_)
        return;
    const auto hat = heroine.equipments().find(styles::kHatSlot);
    // A hat for which the catalogue has no elements counts as a bare head.
    if (hat == heroine.equipments().end() || characterStore_.catalogue.getElements(hat->second.id).empty())
        return;
    // Every hat is drawn on one canvas, the height of the tallest, which tops her box while she wears any.
    const double top = heroine.boundsInParent().yMin - styles::kHatSway * std::abs(heroine.yScale());
    if (top >= *hatCeiling_)
        return;
    const Stance back = steppedBack(heroine, top, *hatCeiling_);
    // Set directly rather than by a transition, so she comes in already at the smaller size.
    heroine.setPosition(back.position);
    heroine.setScale(back.scale.x, back.scale.y);
}

} // namespace mw::game
