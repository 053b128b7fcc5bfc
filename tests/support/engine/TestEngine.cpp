/*
 * Sets up a device on scratch folders and gathers what the engine reports while a test drives it.
 * TestFolders fills the resources with links to system fonts and, on request, to the built
 * resources. TestEngine hands the folders to the Harness and then collects console lines and
 * unhandled errors through two subscriptions. Errors still in the list at destruction become test
 * failures, so a test that expects one has to take it out.
 */
#include "support/engine/TestEngine.h"

#include "base/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

#include <thread>

namespace mw::test {

namespace fs = std::filesystem;

TestFolders::TestFolders() {
    const fs::path fonts = "/usr/share/fonts/truetype/dejavu";
    fs::create_directory(resources.path() / "fonts");
    fs::create_symlink(fonts / "DejaVuSans.ttf", resources.path() / "fonts/system.ttf");
    fs::create_symlink(fonts / "DejaVuSans-Bold.ttf", resources.path() / "fonts/system-bold.ttf");
}

void TestFolders::addShippedResources() const {
    const fs::path shipped = buildFolder() / "resources";
    // The iterator gives a folder before its contents, so the folder has been made here by the
    // time its files are linked.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path here = resources.path() / entry.path().lexically_relative(shipped);
        if (fs::is_symlink(here)) {
            // A link made by an earlier start stays; one to anything else, a system font, gives way.
            if (fs::read_symlink(here) == entry.path())
                continue;
            fs::remove(here);
        }
        if (entry.is_directory())
            fs::create_directory(here);
        else if (!fs::exists(here))
            fs::create_symlink(entry.path(), here);
    }
}

void TestFolders::addImage(const std::string& name, PixelSize size, Color color) const {
    Bitmap bitmap{size, {}};
    // Each pixel adds four bytes: red, green, blue, alpha. A channel of 0.5 gives 127.5, which
    // lround makes 128.
    for (int pixel = 0; pixel < size.width * size.height; ++pixel)
        for (const double channel : {color.r, color.g, color.b, color.a})
            bitmap.bytes.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
    bitmap.premultiply();
    resources.write(name, *bitmap.encodePng());
}

TestEngine::TestEngine(const TestFolders& folders, const Options& options)
    : Harness({.device = options.device,
               .folders = {folders.resources.path(),
                           options.saves.empty() ? folders.documents.path()
                                                 : folders.documents.path() / options.saves,
                           folders.temporary.path(), folders.temporary.path() / "caches"},
               .seed = options.seed,
               .now = options.now}),
      printing_(
          engine().console().onLine.connect([this](std::string_view line) { console.emplace_back(line); })),
      failing_(engine().events().listen<UnhandledErrorEvent>(
          [this](const UnhandledErrorEvent& error) { errors.push_back(error.errorMessage); })) {}

TestEngine::~TestEngine() {
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unhandled error: " << error;
}

bool TestEngine::printed(std::string_view words) const {
    return std::any_of(console.begin(), console.end(),
                       [&](const std::string& line) { return text::contains(line, words); });
}

void TestEngine::tapText(std::string_view words) {
    const std::optional<Vec2> place = findText(words);
    // ASSERT_TRUE leaves only this function: the tap is skipped, but the calling test goes on.
    ASSERT_TRUE(place) << "No text on screen contains \"" << words << '"';
    tap(*place);
}

bool TestEngine::waitUntil(const std::function<bool()>& done, Milliseconds limit) {
    // The limit counts kFrameTime for each round, not the real time spent. As done() is asked
    // before the limit is checked, success in the last round still counts, and a limit of zero
    // asks once without running a frame.
    for (Milliseconds waited{}; !done(); waited += kFrameTime) {
        if (waited >= limit)
            return false;
        // Rounds can run much faster than real time, so without this pause the limit could be used
        // up before a server answers.
        if (engine().http().busy())
            std::this_thread::sleep_for(4ms);
        frames();
    }
    return true;
}

Color TestEngine::colorAt(Vec2 point) {
    const Bounds screen = engine().viewport().screen();
    const Bitmap picture = screenshot();
    // Scales the point's share of the screen to the picture: a quarter of the way across, in a
    // picture 800 pixels wide, is column 200. A point at xMax would give 800, one past the last
    // column.
    return picture.pixel(static_cast<int>((point.x - screen.xMin) / screen.width() * picture.size.width),
                         static_cast<int>((point.y - screen.yMin) / screen.height() * picture.size.height));
}

void TestEngine::keepShot(const std::string& name) {
    if (const char* const folder = std::getenv("MOONWARDEN_SHOTS")) {
        fs::create_directories(folder);
        EXPECT_TRUE(screenshot().savePng(fs::path(folder) / (name + ".png")));
    }
}

} // namespace mw::test
