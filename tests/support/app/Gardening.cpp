/*
 * Plays the garden screen by touch, aiming at where its nodes lie, and finds the current lesson by
 * its label.
 */
#include "support/app/Gardening.h"

#include "game/Screens/ContentGarden/Butterfly.h"
#include "game/Screens/ContentGarden/ContentGarden.h"
#include "game/Screens/ContentGarden/WateringCan.h"
#include "support/app/TestGame.h"

#include <cmath>

namespace mw::test {
namespace {

constexpr int kLessons = 5;

Vec2 vaseOf(TestGame& game) {
    return game.screen<game::ContentGarden>().seedTapInteraction().touchRect().localToContent();
}

} // namespace

void waterFlower(TestGame& game) {
    game.tap(game.screen<game::ContentGarden>().wateringCan().localToContent());
    game.tap(vaseOf(game));
    game.wait(1s);
}

void petFlower(TestGame& game) {
    const Vec2 vase = vaseOf(game);
    game.down(vase);
    // The finger swings up to 30 either side of the vase, there and back in about 31 frames (5 ×
    // 2π).
    for (int frame = 0; frame < 3s / kFrameTime; ++frame)
        game.move(vase + Vec2{30 * std::cos(frame / 5.0), 0});
    game.up(vase);
}

// Searches from the highest label down; 0 means none was found and nothing is touched. Lesson 4
// without a butterfly taps the vase, as 2 and 5 do.
int obeyGardenLesson(TestGame& game) {
    auto& garden = game.screen<game::ContentGarden>();
    int lesson = kLessons;
    while (lesson > 0 && !game.findText(game.t("TutorialGardenLabel" + std::to_string(lesson))))
        --lesson;
    if (lesson == 1)
        game.tap(garden.marigoldSeeds().localToContent());
    else if (lesson == 3)
        waterFlower(game);
    else if (lesson == 4 && garden.butterfly())
        game.tap(*garden.butterfly());
    else if (lesson != 0)
        game.tap(vaseOf(game));
    return lesson;
}

} // namespace mw::test
