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
