// Renders the animations of a skeleton file, or an emitter file, as rows of frames.

#include "strip/Strip.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace mw::tools {
namespace {

// The options are bound by reference and filled when the command line is parsed, so the
// StripOptions must live at least until then. A default set in the struct stays if its option is
// not given.
void describeSubject(CLI::App& app, StripOptions& options) {
    app.add_option("file", options.file, "A skeleton or emitter file, as in assets/General/bt_simple.json")
        ->required();
    app.add_option("animations", options.animations, "One row for each; all of the file's by default");
    app.add_option("-r,--resources", options.resources, "The built resources")->check(CLI::ExistingDirectory);
    // Each use takes one value and may be repeated. Otherwise a list option would go on taking the
    // words after it, and in "--with blink walk" the animation "walk" would be lost to it.
    app.add_option("--with", options.alongside, "Loops this animation on a higher track")
        ->allow_extra_args(false);
    app.add_option("--after", options.before, "Starts from this animation's last pose")
        ->allow_extra_args(false);
    app.add_option("--skin", options.skin, "The skin to show");
    app.add_option("--sheets", options.sheetFolder,
                   "The sheets' folder, with its slash; the file's own by default");
    app.add_option("--texture", options.texture, "An emitter file's picture, in place of its own");
    app.add_option_function<std::vector<std::string>>(
           "-a,--attach",
           [&](const std::vector<std::string>& choices) {
               for (const std::string& choice : choices) {
                   // Only the first equals sign divides the two. "NAME=" stores an empty THING,
                   // which draws nothing, and a later choice for the same name replaces the
                   // earlier one.
                   const std::size_t equals = choice.find('=');
                   if (equals == std::string::npos)
                       throw CLI::ValidationError("--attach takes NAME=THING");
                   options.attachments[choice.substr(0, equals)] = choice.substr(equals + 1);
               }
           },
           "NAME=THING fills the custom attachment of that name. A THING is prefix/frame, image.png,\n"
           "emitter.json[:texture.png] or skeleton.json[:animation], several joined by +, or nothing.\n"
           "It lies beside the file unless it begins with assets/. _em/NAME finds NAME.json by itself")
        ->allow_extra_args(false);
    app.add_option("--backdrop", options.backdrop, "A THING to show behind");
}

void describeLayout(CLI::App& app, StripOptions& options) {
    // StripMaker counts on at least one frame, since it reads the last moment of each take.
    app.add_option("-n,--frames", options.frames, "Frames of each animation (8)")->check(CLI::Range(1, 400));
    // The comma lets one argument carry the whole list, so "0,0.25,1" gives three moments. When
    // any are given, the frame count and the duration have no effect on them.
    app.add_option("-t,--times", options.times, "The seconds to show instead, as in 0,0.25,1")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(0.0, 600.0));
    app.add_option("-d,--duration", options.duration, "Seconds to cover; an animation loops beyond its end")
        ->check(CLI::Range(0.0, 600.0));
    // The lower limit matters because the number is converted to an unsigned type, where a
    // negative one would turn huge.
    app.add_option("-c,--columns", options.columns, "Frames in a row (8)")->check(CLI::Range(1, 400));
    app.add_option("-s,--scale", options.scale, "Pixels to a content unit")->check(CLI::PositiveNumber);
    // The last two numbers are a size, not a corner: 10,20,100,50 reaches from 10 to 110 across
    // and from 20 to 70 down.
    app.add_option_function<std::array<double, 4>>(
           "--area",
           [&](const std::array<double, 4>& box) {
               options.area = Bounds::at({box[0], box[1]}, {box[2], box[3]});
           },
           "LEFT,TOP,WIDTH,HEIGHT to show, in content units; all that is drawn by default")
        ->delimiter(',');
    app.add_option_function<std::string>(
        "-b,--background",
        [&](const std::string& rgb) {
            // More than six digits would lose the leading ones and draw a colour nobody asked for.
            const unsigned long value = std::stoul(rgb, nullptr, 16);
            // For instance, "1ff0000" reads as 0x1ff0000, which is above the limit and is refused.
            if (value > 0xffffff)
                throw CLI::ValidationError("--background takes rrggbb");
            options.background = Color::hex(static_cast<std::uint32_t>(value));
        },
        "As rrggbb");
    app.add_flag("--bones", options.bones, "Draws the bones");
}

} // namespace
} // namespace mw::tools

// The try covers the whole body, so errors from the rendering and from saving end in the one
// handler below.
int main(int argc, char** argv) try {
    mw::tools::StripOptions options;
    std::string output = "strip.png";
    CLI::App app("Renders the animations of a skeleton file, or an emitter file, as rows of frames.");
    app.add_option("-o,--out", output, "The picture to write (strip.png)");
    mw::tools::describeSubject(app, options);
    mw::tools::describeLayout(app, options);
    // The macro returns from main by itself when parsing fails or help was asked for, and nothing
    // is rendered then.
    CLI11_PARSE(app, argc, argv);

    // The bitmap is a temporary that lives until savePng has returned, and a failed save joins the
    // other errors.
    if (const mw::Status saved = mw::tools::renderStrip(options).savePng(output); !saved)
        throw mw::Error(saved.error());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
