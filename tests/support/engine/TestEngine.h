#pragma once

#include "engine/desktop/Harness.h"
#include "engine/system/EventBus.h"
#include "support/base/Folders.h"

namespace mw::test {

/// The folders of a test's device. Keep one across two `TestEngine`s to test a restart.
struct TestFolders {
    /// Holds only the system fonts until the test writes its own files.
    ScratchFolder resources;
    ScratchFolder documents;
    ScratchFolder temporary;

    TestFolders();

    /// Makes the game's built resources appear in `resources`; files that the test has written there stay.
    void addShippedResources() const;
    /// Writes a PNG of one colour among the resources.
    void addImage(const std::string& name, PixelSize size, Color color = kWhite) const;
};

/// A harness on scratch folders. It fails the test over any unhandled error that is left in `errors`.
class TestEngine : public Harness {
public:
    struct Options {
        Device device;
        std::optional<WallTime> now;
        std::uint64_t seed = 1;
        /// Where in the documents' scratch folder the saves lie, such as a folder with a long name.
        std::filesystem::path saves{};
    };

    explicit TestEngine(const TestFolders& folders) : TestEngine(folders, Options{}) {}
    TestEngine(const TestFolders& folders, const Options& options);
    ~TestEngine();

    /// Whether a line of the console contains `words`.
    [[nodiscard]] bool printed(std::string_view words) const;
    /// Taps the topmost text that contains `words`; fails the test when there is none.
    void tapText(std::string_view words);
    /// Runs frames until `done`, giving real servers time to answer. False when `limit` passed first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, Milliseconds limit = 30s);
    /// The colour on screen at a point; takes a screenshot each time.
    [[nodiscard]] Color colorAt(Vec2 point);
    /// Saves "<name>.png" in the folder that MOONWARDEN_SHOTS names, for looking at; does nothing without it.
    void keepShot(const std::string& name);

    std::vector<std::string> console;
    std::vector<std::string> errors;

private:
    Subscription printing_;
    Subscription failing_;
};

} // namespace mw::test
