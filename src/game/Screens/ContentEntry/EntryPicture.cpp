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
        if (const auto stance = std::exchange(stance_, {}))
            transitionTo(*heroine,
                         {.time = styles::kCastStep,
                          .x = stance->first.x,
                          .y = stance->first.y,
                          .xScale = stance->second.x,
                          .yScale = stance->second.y},
                         kStep);
        return;
    }
    const Group& people = *heroine->parent();
    const Bounds box = heroine->contentBounds();
    const double feet = people.contentToLocal({0, box.yMax}).y;
    const double top =
        people.contentToLocal({0, box.yMin}).y - styles::kCastReach * std::abs(heroine->yScale());
    const double limit = people.contentToLocal({0, *stageY}).y;
    if (top >= limit)
        return;
    stance_ = {heroine->position(), {heroine->xScale(), heroine->yScale()}};
    const double share = (feet - limit) / (feet - top);
    transitionTo(*heroine,
                 {.time = styles::kCastStep,
                  .y = feet - (feet - heroine->y()) * share,
                  .xScale = heroine->xScale() * share,
                  .yScale = heroine->yScale() * share},
                 kStep);
}

void EntryPicture::reset() {
    clear();
    show(markup::ShowBackground{defaultBackground_});
}

void EntryPicture::show(const markup::PlaceCharacter& character) {
    vacate(character.backgroundSlot);
    if (character.slotId <= 0)
        return;
    if (!characterStore_.save().find(character.slotId))
        return report("character", std::to_string(character.slotId));
    place(std::make_shared<Character>(characterStore_, character.slotId), character, styles::kPictureFade);
}

} // namespace mw::game
