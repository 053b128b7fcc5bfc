/// What a player's finger does on the entry screen.
#pragma once

#include <string_view>

namespace mw::test {

class TestGame;

[[nodiscard]] bool isAtTheEnd(TestGame& game);
/// Drags the column up by about a screenful.
void readOn(TestGame& game);
/// Drags the finger up by just this much, slowly, as a reader does who moves on a few lines at a time.
void scrollOn(TestGame& game, double distance);
/// Drags the column until it goes no further, and waits for any banners to pass.
void readToTheEnd(TestGame& game);
/// Taps the option with these words, and then the confirm button.
void confirm(TestGame& game, std::string_view optionTitle);
/// Traces a spell along the path that the open popup shows, a little shakily, once it has come in.
void traceSpell(TestGame& game, std::string_view spell);
/// Traces it, and waits until it is cast.
void castSpell(TestGame& game, std::string_view spell);
/// Reads to the decision, takes it, and reads what follows.
void choose(TestGame& game, std::string_view optionTitle, std::string_view spell = {});
/// Drags the column back, a little at a time, until the words can be tapped.
void scrollBackTo(TestGame& game, std::string_view words);

} // namespace mw::test
