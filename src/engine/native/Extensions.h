#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace mw {

/// The native extensions that are present, each known by the interface that it implements.
/// The desktop has none; a port or a test installs its own before the game starts.
class Extensions {
public:
    template <class Interface>
    void install(std::shared_ptr<Interface> extension) {
        installed_[typeid(Interface)] = std::move(extension);
    }

    /// Null when the extension is absent.
    template <class Interface>
    [[nodiscard]] Interface* find() const {
        const auto found = installed_.find(typeid(Interface));
        return found == installed_.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> installed_;
};

} // namespace mw
