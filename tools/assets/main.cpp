// The asset builder: turns content/ into the game's resources, and shows an artist what a source looks like.

#include "assets/Steps.h"
#include "assets/pipeline/Builder.h"
#include "assets/preview/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

namespace mw::tools {
namespace {

// The options write straight into these members while the command line is parsed, so the object
// must exist before parsing and stay in place until it is done.
struct BuildCommand {
    fs::path content = "content";
    fs::path cache;
    BuildOptions options;

    explicit BuildCommand(CLI::App& command) {
        command.add_option("--content", content, "The folder of sources")->check(CLI::ExistingDirectory);
        command.add_option("-o,--out", options.resources, "The resources folder")->required();
        command.add_option("--only", options.only, "Builds only what has one of these in its path");
        // The environment variable counts only when the option isn't given.
        command.add_option("--cache", cache, "A folder of results to share between checkouts")
            ->envname("MOONWARDEN_ASSET_CACHE");
        command.add_option("-j,--jobs", options.threads, "Threads to use; one for each core by default");
    }

    [[nodiscard]] bool run() {
        // The check on --content looks at given values only, so the default folder is tested here.
        if (!fs::is_directory(content)) {
            throw SourceError(content, "is not a folder");
        }
        // An empty path means that no cache was named, and options.cache then keeps its default.
        if (!cache.empty()) {
            options.cache = cache;
        }
        // A failing job ends up in the report's errors while the others go on; a fault in planning
        // throws and is caught in main.
        const BuildReport report = build(planResources(content), options);
        for (const auto& error : report.errors) {
            fmt::print(stderr, "{}\n", error);
        }
        fmt::print("Resources: {} built, {} from the cache, {} unchanged, {} failed\n", report.built,
                   report.fromCache, report.unchanged, report.errors.size());
        return report.errors.empty();
    }
};

// Renders the frames of one source once and uses them for both the picture and the printed table.
struct ContactCommand {
    fs::path source;
    fs::path image;
    bool printsTable = false;
    ContactOptions options;

    explicit ContactCommand(CLI::App& command) {
        command.add_option("source", source, "A sheet's folder or an SVG file")
            ->required()
            ->check(CLI::ExistingPath);
        command.add_option("-o,--out", image, "The PNG file to write")->required();
        command.add_option("-s,--scale", options.scale, "Pixels for each base unit")
            ->check(CLI::Range(0.1, 8.0));
        command.add_option("-f,--frames", options.frames, "Patterns of frames to show: 'hair_*,hat_1'")
            ->delimiter(',');
        command.add_option("-b,--background", options.background, "The colour behind them, as rrggbb");
        command.add_flag("--outlines", options.outlines, "Marks every canvas and packed window");
        command.add_flag("--table", printsTable, "Prints every frame's canvas, window and ink");
    }

    [[nodiscard]] bool run() const {
        const auto frames = renderForContact(source, options);
        // The picture is saved before the faults are told, so that a faulty frame can still be
        // looked at.
        contactSheet(frames, options).save(image);
        bool isSound = true;
        for (const RenderedFrame& frame : frames) {
            if (printsTable) {
                fmt::print("{}\n", describe(frame));
            }
            // A fault doesn't end the loop: each one is printed, and a single one is enough to
            // make the command fail.
            if (!frame.fault.empty()) {
                fmt::print(stderr, "{}\n", frame.fault);
                isSound = false;
            }
        }
        return isSound;
    }
};

} // namespace
} // namespace mw::tools

int main(int argc, char** argv) try {
    CLI::App app("Builds Moonwarden's resources from their sources.");
    app.require_subcommand(1);
    // Both commands register their options on construction, so this has to come before parsing.
    mw::tools::BuildCommand build(*app.add_subcommand("build", "Brings the resources up to date"));
    mw::tools::ContactCommand contact(
        *app.add_subcommand("contact", "Shows a source's frames with their names"));
    // Returns from main by itself on a usage error or a call for help.
    CLI11_PARSE(app, argc, argv);
    // Exactly one subcommand is required above, so if it wasn't "build" it was "contact".
    return (app.got_subcommand("build") ? build.run() : contact.run()) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
