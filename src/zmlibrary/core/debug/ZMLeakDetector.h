/// Finds objects that live longer than they should.
#pragma once

#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/core/tables/WeakContainers.h"

namespace mw::zm {

struct CoreServices;

/// Holds its objects weakly, so whatever it still lists is held by something else.
class ZMLeakDetector {
public:
    struct Config {
        Milliseconds delay = 500ms;
        /// Writes one object, given its label; the console when empty.
        std::function<void(const std::string&)> print{};
    };

    explicit ZMLeakDetector(const CoreServices& services);

    /// Reports every `delay` until it is stopped. Does nothing while it runs already.
    void start(Config config);
    void stop();

    /// The object is listed by its label, or else by its address.
    void track(const std::weak_ptr<const void>& object, std::string label = {}) {
        tracker_[object] = std::move(label);
    }
    void untrack(const std::weak_ptr<const void>& object) { tracker_.erase(object); }
    void untrackAll() { tracker_.clear(); }

private:
    void report(const Config& config) const;

    const CoreServices& services_;
    ZMTimer timers_;
    WeakDictionary<const void, std::string> tracker_;
};

} // namespace mw::zm
