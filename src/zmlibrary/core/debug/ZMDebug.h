/// A line in the screen's corner with the build's name, its memory and its frame rate, and keys for the
/// engine's debug drawing. Three quick taps on the line hide and show it.
#pragma once

#include "base/Signal.h"
#include "base/Time.h"

#include <deque>
#include <optional>
#include <string>

namespace mw {
class Group;
enum class DrawMode;
struct FrameEvent;
struct KeyEvent;
} // namespace mw

namespace mw::zm {

struct CoreServices;

/// Can only be switched on in a debug build.
class ZMDebug {
public:
    /// What is absent stays as it is. The size of the line's type is fixed when it is first shown.
    struct DisplayConfig {
        std::optional<bool> showMemoryUsage{};
        /// Otherwise frame times in milliseconds.
        std::optional<bool> showFrameTimeAsFPS{};
        std::optional<int> maxSavedTimes{};
        /// In frames.
        std::optional<int> updateInterval{};
        std::optional<double> fontSize{};
        /// Otherwise three squares, from green at the full rate to red.
        std::optional<bool> textualDisplay{};
    };

    struct KeyMapping {
        std::optional<std::string> wireframe{};
        std::optional<std::string> physicsHybrid{};
    };

    explicit ZMDebug(const CoreServices& services);
    ZMDebug(const ZMDebug&) = delete;
    ZMDebug& operator=(const ZMDebug&) = delete;
    ~ZMDebug();

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return frames_.active(); }
    /// Null until it is first enabled.
    [[nodiscard]] Group* currentDisplayLine() const;

    void setDisplayConfig(const DisplayConfig& config);
    void setKeyMapping(const KeyMapping& mapping);
    /// Each takes the settings and enables.
    void showFPS(const DisplayConfig& config);
    void addDebugToggles(const KeyMapping& mapping);

private:
    class Line;

    void onFrame(const FrameEvent& frame);
    void refresh(Line& line) const;
    bool onKey(const KeyEvent& key);

    const CoreServices& services_;
    bool showMemoryUsage_ = true;
    bool showFrameTimeAsFPS_ = true;
    int maxSavedTimes_;
    int updateInterval_ = 10;
    double fontSize_ = 8;
    bool textualDisplay_;
    std::string wireframeKey_;
    std::string physicsHybridKey_;

    DrawMode drawMode_{};
    std::weak_ptr<Line> line_;
    std::deque<Milliseconds> frameTimes_;
    Milliseconds previousFrame_{};
    std::int64_t frameCount_ = 0;
    Subscription frames_;
    Subscription keys_;
};

} // namespace mw::zm
