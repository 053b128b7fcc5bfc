/// The how-to-play slides, in order.
#pragma once

#include <array>
#include <string_view>

namespace mw::game {

struct TutorialSlide {
    /// The key of its words, which may carry colour markup.
    std::string_view text;
    /// Names the two frames of its picture, with the numbers 1 and 2.
    std::string_view format;
};

inline constexpr std::array<TutorialSlide, 5> ContentTutorialData{{
    {"PopupTutorialPage1", "tutorial01_%02d"},
    {"PopupTutorialPage2", "tutorial02_%02d"},
    {"PopupTutorialPage3", "tutorial03_%02d"},
    {"PopupTutorialPage4", "tutorial04_%02d"},
    {"PopupTutorialPage5", "tutorial05_%02d"},
}};

} // namespace mw::game
