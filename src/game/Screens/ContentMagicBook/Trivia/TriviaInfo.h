/// The riddles that lock chapters of the magic book.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mw::game {

/// What a wheel of the cryptex can show, one byte for each value.
namespace CryptexDictionaries {
inline constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view numbers = "0123456789";
} // namespace CryptexDictionaries

struct Riddle {
    /// Ends the string keys of its question and its answer.
    std::string_view name;
    std::string_view imageName;
    /// Every translation of the answer has to be spelt with these.
    std::string_view values;

    [[nodiscard]] std::string question() const { return "TriviaQuestion" + std::string(name); }
    [[nodiscard]] std::string answer() const { return "TriviaAnswer" + std::string(name); }
};

namespace TriviaInfo {

/// A riddle's id is its place here, from 1. Saves hold these ids, so new riddles go at the end.
inline constexpr std::array info{
    Riddle{"Alphabet", "puzzle_alphabet", CryptexDictionaries::letters},
    Riddle{"Bricks", "puzzle_bricks", CryptexDictionaries::numbers},
    Riddle{"Dress", "puzzle_dress", CryptexDictionaries::numbers},
    Riddle{"Lemons", "puzzle_lemons", CryptexDictionaries::numbers},
    Riddle{"Multiplies", "puzzle_multipliesairconsumes", CryptexDictionaries::letters},
    Riddle{"ParkingSlot", "puzzle_parkingslot", CryptexDictionaries::numbers},
    Riddle{"Sequence", "puzzle_sequence", CryptexDictionaries::numbers},
    Riddle{"TreeSpeechSpine", "puzzle_treespeechspine", CryptexDictionaries::letters},
    Riddle{"WhichNumber", "puzzle_whichnumber", CryptexDictionaries::numbers},
    Riddle{"WivesStIves", "puzzle_wivessackscatskitties", CryptexDictionaries::numbers},
};

/// Null when no riddle has this id.
[[nodiscard]] constexpr const Riddle* find(int id) {
    return id >= 1 && id <= std::ssize(info) ? &info[id - 1] : nullptr;
}

} // namespace TriviaInfo
} // namespace mw::game
