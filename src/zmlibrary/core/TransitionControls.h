#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {

/// The animations of one object, filed by id; `Handle` is the engine's transition or the library's tween.
/// When the object goes they end without a callback, so callbacks may capture `this`.
template <class Handle>
class TransitionControls {
public:
    TransitionControls() = default;
    TransitionControls(const TransitionControls&) = delete;
    TransitionControls& operator=(const TransitionControls&) = delete;
    ~TransitionControls() {
        for (Filed& filed : filedTransitions_)
            filed.handle.drop();
    }

    /// An id without a running animation is ignored.
    void pauseTransition(std::string_view id) { find(id).pause(); }
    void resumeTransition(std::string_view id) { find(id).resume(); }
    void cancelTransition(std::string_view id) { find(id).cancel(); }
    [[nodiscard]] bool hasTransition(std::string_view id) const { return find(id).running(); }

    void pauseAllTransitions() { forEach(&Handle::pause); }
    void resumeAllTransitions() { forEach(&Handle::resume); }
    void cancelAllTransitions() { forEach(&Handle::cancel); }

protected:
    /// Cancels the animation of that id, then files the one that `start` makes. An empty id gets a number.
    template <class Start>
    std::string fileTransition(std::string_view wanted, Start start) {
        std::string id = wanted.empty() ? unusedId() : std::string(wanted);
        cancelTransition(id);
        Handle handle = start();
        std::erase_if(filedTransitions_, [](const Filed& filed) { return !filed.handle.running(); });
        // The cancel callback may have taken the id again; that animation stays this object's, under another.
        for (Filed& filed : filedTransitions_)
            if (filed.id == id)
                filed.id = unusedId();
        filedTransitions_.push_back({id, std::move(handle)});
        return id;
    }

private:
    struct Filed {
        std::string id;
        Handle handle;
    };

    [[nodiscard]] Handle find(std::string_view id) const {
        for (const Filed& filed : filedTransitions_)
            if (filed.id == id)
                return filed.handle;
        return {};
    }

    std::string unusedId() { return "#" + std::to_string(++lastNumber_); }

    void forEach(void (Handle::*action)()) {
        for (Filed& filed : std::vector(filedTransitions_))
            (filed.handle.*action)();
    }

    std::vector<Filed> filedTransitions_;
    unsigned lastNumber_ = 0;
};

} // namespace mw::zm
