/*
 * Turns a command line into a run of the game. launch() parses it into Arguments, from which
 * prepareAndRun() derives the device, the folders and the options; it claims the data folder
 * before it calls `run`. Failures travel as exceptions to launch(), which turns them into a
 * message and an exit status. The temporary folder and the lock are locals of prepareAndRun(), so
 * they last until `run` has returned.
 */
#include "engine/desktop/Launch.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/system/FolderLock.h"
#include "engine/system/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace mw {
namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

/// Without a folder that takes its saves, the game would forget whatever the player did.
class UnwritableFolder : public Error {
public:
    // The base class is initialised first, so the message reads the folder before the options are
    // moved. They travel along because launch() passes them on after prepareAndRun() has been
    // unwound.
    explicit UnwritableFolder(EngineOptions options)
        : Error("Cannot write to the data folder " + options.folders.documents.string()),
          options_(std::move(options)) {}

    [[nodiscard]] const EngineOptions& options() const { return options_; }

private:
    EngineOptions options_;
};

// An empty text means that the option wasn't given, and a default is worked out later.
struct Arguments {
    std::string device = "phone";
    std::string window;
    std::string locale;
    std::string dataFolder;
    std::string resources;
    std::optional<double> now;
    std::uint64_t seed = 1;
};

std::string environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

std::optional<PixelSize> parseSize(std::string_view size) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const auto sides = text::split(size, 'x');
    // A side that is no number becomes 0 and fails the range check. A lone "640" is both front and
    // back and would pass as a square, hence the check for exactly two sides.
    const PixelSize pixels{text::toInt(sides.front()).value_or(0), text::toInt(sides.back()).value_or(0)};
    const auto [shorter, longer] = std::minmax(pixels.width, pixels.height);
    return sides.size() == 2 && shorter >= kSmallest && longer <= kLargest ? std::optional(pixels)
                                                                           : std::nullopt;
}

/// "pt_BR.UTF-8" gives "pt-BR".
std::string desktopLocale() {
    // The first variable with a code decides, even if that code is "C": the default locale is then
    // the answer, whatever LANG says.
    for (const char* const name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        const std::string code = value.substr(0, value.find_first_of(".@"));
        if (!code.empty())
            return code == "C" || code == "POSIX" ? Device{}.locale : text::replaced(code, "_", "-");
    }
    return Device{}.locale;
}

fs::path userDataFolder() {
    // An unset variable gives an empty path, which isn't absolute, so it falls through to HOME
    // just as a relative one does.
    if (fs::path folder = environment("XDG_DATA_HOME"); folder.is_absolute())
        return folder;
    if (environment("HOME").empty())
        throw Error("Neither HOME nor XDG_DATA_HOME is set; name a folder for the saves with --data-dir");
    return fs::path(environment("HOME")) / ".local/share";
}

/// Beside bin/ in a build folder, or under share/ in an installation.
fs::path defaultResources(const Program& program) {
    // Starts from the running executable, not the working directory: /opt/game/bin/play gives
    // /opt/game.
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = root / "share" / program.folderName;
    return fs::is_directory(installed) ? installed : root / "resources";
}

void declareOptions(CLI::App& app, const Program& program, Arguments& arguments) {
    // CLI11 takes an empty answer as acceptance and any other text as the reason for refusing.
    const auto checkSize = [](const std::string& size) {
        return parseSize(size) ? "" : "wants a size such as 640x1136, each side from 64 to 8192";
    };
    app.set_version_flag("--version", program.name + " " + program.version);
    app.add_option("--device", arguments.device, "The device that the desktop stands in for")
        ->check(CLI::IsMember({"phone", "tablet", "tv", "simulator", "winphone"}));
    app.add_option("--window", arguments.window, "The size of the window in pixels")
        ->type_name("WxH")
        ->check(checkSize);
    app.add_option("--locale", arguments.locale, "The device's language, such as pt-BR")->type_name("CODE");
    app.add_option("--data-dir", arguments.dataFolder, "The folder of the saves")->type_name("DIR");
    app.add_option("--resources", arguments.resources, "The folder of the built resources")->type_name("DIR");
    // Left undeclared otherwise, so a player's program rejects these two as unknown options.
    if (program.scripted) {
        app.add_option("--now", arguments.now, "Where the wall clock starts")->type_name("EPOCH_SECONDS");
        app.add_option("--seed", arguments.seed, "The seed of all chance")->type_name("N");
    }
}

/// A phone of the second phone platform, whose native side would answer the game's runtime events.
Device winPhone() {
    return {.platformName = "WinPhone", .platformVersion = "8.1", .model = "Desktop WinPhone"};
}

Device deviceFor(const Arguments& arguments) {
    Device device = arguments.device == "tablet"      ? Device::tablet()
                    : arguments.device == "tv"        ? Device::television()
                    : arguments.device == "simulator" ? Device::simulatedPhone()
                    : arguments.device == "winphone"  ? winPhone()
                                                      : Device::phone();
    if (const std::optional<PixelSize> window = parseSize(arguments.window))
        device.pixels = screenInWindow(device.pixels, *window);
    device.locale = arguments.locale.empty() ? desktopLocale() : arguments.locale;
    return device;
}

Files::Folders foldersFor(const Program& program, const Arguments& arguments, const fs::path& temporary) {
    const fs::path resources =
        arguments.resources.empty() ? defaultResources(program) : fs::path(arguments.resources);
    // One font stands for the whole folder. With the error code, a path that can't be examined
    // counts as missing and gets the message below instead of a filesystem exception.
    if (std::error_code error; !fs::exists(resources / "fonts/system.ttf", error))
        throw Error("The resources are not in " + resources.string());

    // A folder named on the command line wins even in a scripted run. userDataFolder() is called
    // only in the last case, so a scripted run needs no HOME.
    const fs::path documents = !arguments.dataFolder.empty() ? fs::path(arguments.dataFolder)
                               : program.scripted            ? temporary / "documents"
                                                             : userDataFolder() / program.folderName;
    return {fs::absolute(resources), fs::absolute(documents), temporary / "temporary", temporary / "caches"};
}

void prepareAndRun(const Program& program, const Arguments& arguments,
                   const std::function<void(Launch)>& run) {
    // Declared before the lock and so destroyed after it: a scripted run's locked data folder may
    // lie inside.
    const TemporaryFolder temporary(program.name);
    EngineOptions options{.device = deviceFor(arguments),
                          .folders = foldersFor(program, arguments, temporary.path()),
                          .seed = program.scripted ? arguments.seed : std::random_device()(),
                          .silent = program.scripted};
    if (arguments.now)
        options.now = WallTime(Seconds(*arguments.now));

    const FolderLock lock(options.folders.documents);
    if (lock.status() == FolderLock::Status::InUse)
        throw Error("Another copy is already using the data folder " + options.folders.documents.string());
    if (lock.status() == FolderLock::Status::Unwritable)
        throw UnwritableFolder(std::move(options));
    run({std::move(options), parseSize(arguments.window)});
}

} // namespace

PixelSize screenInWindow(PixelSize device, PixelSize window) {
    if (device.width >= device.height || window.width <= window.height)
        return window;
    // A 640x1136 device in a 1280x720 window gets 720 * 640 / 1136 = 405.6, so 406x720. The factor
    // 1.0 keeps the division from being cut to whole numbers, and the clamp below keeps a very
    // narrow screen at least one pixel wide.
    const int width = static_cast<int>(std::lround(1.0 * window.height * device.width / device.height));
    return {std::clamp(width, 1, window.width), window.height};
}

int launch(const Program& program, int argc, const char* const* argv,
           const std::function<void(Launch)>& run) {
    // Pictures are decoded on several threads at once, and the heap of each thread would keep the freed
    // pixels of its last picture. Blocks this large are taken from the system and given back instead.
    constexpr int kLargeBlock = 512 * 1024;
    // Setting the threshold also stops glibc from raising it by itself when a large block is
    // freed, after which pictures would come from the heaps again. A 400x400 picture of four bytes
    // a pixel, 640,000 bytes, is above it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Each thread that allocates, the driver's too, would otherwise get a heap of its own, up to eight for
    // each core, and every one keeps some pages resident. The decoding threads take their pictures whole from
    // the system, and share the rest with little waiting.
    constexpr int kHeaps = 2;
    mallopt(M_ARENA_MAX, kHeaps);

    CLI::App app(program.description, program.name);
    Arguments arguments;
    declareOptions(app, program, arguments);
    try {
        app.parse(argc, argv);
        prepareAndRun(program, arguments, run);
        return 0;
    } catch (const CLI::Success& request) {
        // --help and --version arrive as exceptions too. CLI::Success is itself a std::exception,
        // so it must be caught first, or asking for help would be reported as bad usage.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        if (const auto* refused = dynamic_cast<const UnwritableFolder*>(&error);
            refused && program.tellUnwritableFolder)
            program.tellUnwritableFolder(refused->options());
        // Only what the parser refused counts as bad usage; a missing resource folder, a lock in
        // use or an exception out of `run` gives kFailed.
        return dynamic_cast<const CLI::ParseError*>(&error) ? kBadUsage : kFailed;
    }
}

} // namespace mw
