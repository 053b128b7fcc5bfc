#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {
class Node;
}

namespace mw::zm {

/// Records which owners hold something. Each owner counts once, however often it is tracked.
class ZMTracker {
public:
    /// A name holds until it is untracked. A node also lets go when it is removed, and any other object when
    /// its lifetime expires.
    class Owner {
    public:
        Owner(const char* name) : name_(name) {}
        Owner(std::string_view name) : name_(name) {}
        Owner(std::string name) : name_(std::move(name)) {}
        Owner(const Node& node);
        Owner(std::weak_ptr<void> lifetime) : lifetime_(std::move(lifetime)), isObject_(true) {}

        [[nodiscard]] bool isGone() const { return isObject_ && lifetime_.expired(); }
        [[nodiscard]] bool operator==(const Owner& other) const;

    private:
        std::string name_;
        std::weak_ptr<void> lifetime_;
        bool isObject_ = false;
    };

    /// A strict tracker, as debug builds have, throws on an owner that is tracked or untracked twice.
    explicit ZMTracker(bool strict = false) : strict_(strict) {}

    void tracker_track(Owner owner);
    void tracker_untrack(const Owner& owner);
    [[nodiscard]] bool tracker_isTracked() const;
    [[nodiscard]] bool tracker_isTrackedBy(const Owner& owner) const;

private:
    std::vector<Owner> trackers_;
    bool strict_;
};

} // namespace mw::zm
