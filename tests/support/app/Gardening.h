/// What a player's finger does in the garden.
#pragma once

namespace mw::test {

class TestGame;

/// Taps the can and then the vase, and waits for the water.
void waterFlower(TestGame& game);
void petFlower(TestGame& game);
/// Does what the tutorial's balloon asks for, if one is on show. Answers its number, or 0.
int obeyGardenLesson(TestGame& game);

} // namespace mw::test
