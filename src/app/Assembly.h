#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace mw {
class Engine;
class Subscription;
} // namespace mw

namespace mw::app {

/// Owns what the start-up builds, and destroys it in the reverse order. Later steps find the parts of earlier
/// ones here by their types; everything else is handed references.
class Assembly {
public:
    explicit Assembly(Engine& engine) : engine_(engine) {}
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    ~Assembly();

    [[nodiscard]] Engine& engine() const { return engine_; }

    template <class Part, class... Args>
    Part& make(Args&&... args) {
        return keep(std::make_shared<Part>(std::forward<Args>(args)...));
    }

    template <class Part>
    Part& keep(std::shared_ptr<Part> part) {
        parts_.push_back({&typeid(Part), part});
        return *part;
    }

    /// Keeps a listener for the whole run.
    void keep(Subscription subscription);

    /// The newest part of exactly this type. Asking for one that has not been made is an error.
    template <class Part>
    [[nodiscard]] Part& get() const {
        return *static_cast<Part*>(require(typeid(Part)));
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> part;
    };

    [[nodiscard]] void* find(const std::type_info& type) const;
    [[nodiscard]] void* require(const std::type_info& type) const;

    Engine& engine_;
    std::vector<Entry> parts_;
};

} // namespace mw::app
