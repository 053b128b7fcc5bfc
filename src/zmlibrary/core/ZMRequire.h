/// The registry of the modules whose path is data: screens, ad networks, storage back ends, old versions.
#pragma once

#include "base/Error.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {
class Console;
class Diagnostics;
} // namespace mw

namespace mw::zm {

/// The pieces between separators, without an empty first or last one.
[[nodiscard]] std::vector<std::string> stringSplit(std::string_view text, char separator);

/// A module is loaded at its first request, once, and then shared. It is asked for by the same type `T` that
/// it was provided as, usually an interface or a factory.
class ZMRequire {
public:
    /// From a short module name to a full path.
    using Redirects = std::map<std::string, std::string, std::less<>>;

    ZMRequire(Console& console, Diagnostics& diagnostics, Redirects redirects = {});
    ZMRequire(const ZMRequire&) = delete;
    ZMRequire& operator=(const ZMRequire&) = delete;
    ~ZMRequire();

    /// `load` fails by throwing. A later module of the same path takes the earlier one's place.
    template <class T>
    void provide(std::string_view path, std::function<std::shared_ptr<std::type_identity_t<T>>()> load) {
        add(path, [load = std::move(load)] { return std::any(load()); });
    }

    template <class T>
    void provideValue(std::string_view path, T value) {
        provide<T>(path, [module = std::make_shared<T>(std::move(value))] { return module; });
    }

    /// Null when the module is missing, fails to load or is no `T`; a failed load is also reported.
    /// A last name such as "ZMFB-v2" is looked for among the superseded modules first, then as it stands,
    /// then without its version. A name without a version may be redirected.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> require(std::string_view path) {
        return as<T>(request(path));
    }

    /// Loads exactly this path, and leaves it to the caller to report a failure.
    template <class T>
    [[nodiscard]] Result<std::shared_ptr<T>> oldRequire(std::string_view path) {
        const Result<std::any> module = load(path);
        if (!module)
            return module.failure();
        return as<T>(*module);
    }

    [[nodiscard]] bool isProvided(std::string_view path) const { return modules_.contains(path); }

    /// Lets go of every module, the last loaded first, while the services that they use still stand.
    void unloadAll();

private:
    struct Module {
        std::function<std::any()> load;
        bool attempted = false;
        std::any value{};
        std::string firstFailure{};
    };

    template <class T>
    static std::shared_ptr<T> as(const std::any& module) {
        const auto* value = std::any_cast<std::shared_ptr<T>>(&module);
        return value ? *value : nullptr;
    }

    void add(std::string_view path, std::function<std::any()> load);
    std::any request(std::string_view path);
    std::any resolve(std::string_view path);
    std::any loadOrReport(std::string_view path);
    Result<std::any> load(std::string_view path);

    Console& console_;
    Diagnostics& diagnostics_;
    Redirects redirects_;
    std::map<std::string, std::shared_ptr<Module>, std::less<>> modules_;
    std::vector<std::shared_ptr<Module>> loaded_;
    std::map<std::string, std::any, std::less<>> results_;
};

} // namespace mw::zm
