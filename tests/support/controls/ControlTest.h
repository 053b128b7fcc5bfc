/*
 * Gives control tests a small styled library together with the picture, sheet and sound files that
 * its styles name. The static helpers only fill in parameters; the files behind them are written
 * by the constructor, so the names in both places must agree.
 */
#pragma once

#include "engine/scene/Shapes.h"
#include "support/engine/Tone.h"
#include "support/style/TestStyle.h"
#include "zmlibrary/controls/buttons/StyledButtons.h"
#include "zmlibrary/style/TextStyles.h"

#include <gmock/gmock.h>

namespace mw::test {

/// A library on a screen of 320 by 480, with plain stuff to build controls from. Its sounds, "hum" and
/// "chime", last two seconds.
class ControlTest : public testing::Test {
protected:
    // The members come first, so these files are written when the library is already built, but
    // before the test's body runs.
    ControlTest() {
        folders.addImage("plain.png", {4, 4});
        folders.addImage("window.png", {100, 20});
        folders.resources.write("tone.ogg", oggTone(2s));
        addSheet(folders, "Buttons-sheet", {"up", "down"}, {80, 30});
    }

    [[nodiscard]] const zm::StyleServices& services() const { return game.services(); }
    [[nodiscard]] Group& stage() { return game.engine().stage(); }

    [[nodiscard]] static zm::ImageParams block(double width, double height, std::uint32_t rgb = 0xffffff) {
        // One small picture serves for blocks of any size and colour.
        return {.name = "plain.png", .width = width, .height = height, .color = Color::hex(rgb)};
    }
    [[nodiscard]] static zm::TextStyle textStyle(Color color = kWhite) {
        return {.font = std::string(kSystemFont), .size = 14, .color = color};
    }
    /// Of 80 by 30.
    [[nodiscard]] static zm::ButtonStyle buttonStyle(Color label = kBlack) {
        // The sheet and its two frames are those that the constructor adds.
        return {.imageSheet = "Buttons-sheet.png",
                .defaultImage = "up",
                .overImage = "down",
                .options = {.labelColor = zm::DefaultAndOver<Color>{label}}};
    }

    // Declared before `game`, which is built from it and is destroyed before it.
    TestFolders folders;
    TestStyle game{folders,
                   {.device = {.pixels = {640, 960}}},
                   TestStyle::googleBuild(),
                   TestStyle::plainStorage(),
                   {.sounds = {{"hum", {.file = "tone.ogg"}}, {"chime", {.file = "tone.ogg"}}}}};
    // The fixture itself writes nothing here.
    std::vector<std::string> log;
};

} // namespace mw::test
