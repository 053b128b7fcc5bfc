#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mw::zm {

class Content;
class Route;
class ZMContentStack;

/// Builds a content, not started. The module loader holds one under the path of each screen.
using ContentModule = std::function<std::shared_ptr<Content>(ZMContentStack&, Route)>;

/// Every content says whether it can be shown without a configuration of its own: one that can't, such as
/// a day of the diary, says `static constexpr bool kNeedsConfig = true;`, and any other says false. So a
/// content that says nothing can't be routed to, nor made known to the loader.
template <class Screen>
concept SaysWhetherItNeedsConfig = requires {
    { Screen::kNeedsConfig } -> std::convertible_to<bool>;
};

/// A content that can be shown with the default configuration.
template <class Screen>
concept DefaultConfigured = SaysWhetherItNeedsConfig<Screen> && !Screen::kNeedsConfig;

/// The way to a content: its module path and its configuration, a struct of that content's own.
///
/// A route names the content's class, `Route::to<ContentGarden>()`, so that the compiler checks that the
/// content exists and that a configuration given to it is the one that it reads. A route given no
/// configuration gives the content its default one, and only a content that is `DefaultConfigured`.
///
/// Copies share the configuration. So a screen can hand its route on as the way back, and what it wrote into
/// its configuration, such as a scroll offset, is there when it is built again.
class Route {
public:
    /// `Route::to<ContentHome>()`: the content's path, with its default configuration.
    template <DefaultConfigured Screen>
    [[nodiscard]] static Route to() {
        return Route(Screen::kPath);
    }

    /// `Route::to<ContentGarden>({.returnRoute = route()})`: the content's path, with a configuration of the
    /// type that it declares as its `Config`.
    template <SaysWhetherItNeedsConfig Screen>
    [[nodiscard]] static Route to(typename Screen::Config config) {
        return Route(Screen::kPath, std::move(config));
    }

    /// For a path that comes from outside the code, such as a prompt named by the remote configuration or a
    /// screen named by a message: the route to whichever of `Screens` has that path, with `config`, which
    /// is the configuration that they all read. None for any other path.
    template <class... Screens, class Config>
    [[nodiscard]] static std::optional<Route> toOneOf(std::string_view path, const Config& config) {
        static_assert((std::same_as<typename Screens::Config, Config> && ...),
                      "each content must read the configuration given");
        std::optional<Route> route;
        ((path == Screens::kPath ? void(route = to<Screens>(config)) : void()), ...);
        return route;
    }

    /// For a content that the loader does not know. Its route has no path.
    [[nodiscard]] static Route toModule(ContentModule module);

    [[nodiscard]] const std::string& path() const { return path_; }
    /// Empty for a route to a content that the loader knows.
    [[nodiscard]] const ContentModule& module() const { return module_; }

    /// A route that was given no configuration gets the default one. Asking for another type than the one it
    /// has is an error.
    template <class Config>
    [[nodiscard]] Config& config() const {
        if (!config_->has_value())
            config_->emplace<Config>();
        auto* const config = std::any_cast<Config>(config_.get());
        if (!config)
            failOnConfig();
        return *config;
    }

private:
    explicit Route(std::string_view path) : path_(path) {}
    template <class Config>
    Route(std::string_view path, Config config) : path_(path) {
        config_->emplace<Config>(std::move(config));
    }

    [[noreturn]] void failOnConfig() const;

    std::string path_;
    ContentModule module_;
    std::shared_ptr<std::any> config_ = std::make_shared<std::any>();
};

} // namespace mw::zm
