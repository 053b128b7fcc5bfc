#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mw::zm {

class Content;
class Route;
class ZMContentStack;

/// Builds a content, not started. The module loader holds one under the path of each screen.
using ContentModule = std::function<std::shared_ptr<Content>(ZMContentStack&, Route)>;

/// The way to a content: its module path and its configuration, a struct of that content's own.
///
/// A route with a configuration is made by `to`, from the content's class, so that the compiler checks that
/// the configuration is the one that the content reads. A route by path alone gives the content its default
/// configuration.
///
/// Copies share the configuration. So a screen can hand its route on as the way back, and what it wrote into
/// its configuration, such as a scroll offset, is there when it is built again.
class Route {
public:
    Route(std::string_view path) : path_(path) {}
    Route(const std::string& path) : path_(path) {}
    Route(const char* path) : path_(path) {}

    /// `Route::to<ContentGarden>({.returnRoute = route()})`: the content's path, with a configuration of the
    /// type that it declares as its `Config`.
    template <class Screen>
    [[nodiscard]] static Route to(typename Screen::Config config) {
        return Route(Screen::kPath, std::move(config));
    }

    /// For the library's own plumbing, which opens a content that it knows only by a path chosen at run time,
    /// such as a prompt named by the remote configuration, with the configuration that all such contents
    /// share. A game names the content's class, with `to`.
    template <class Config>
    [[nodiscard]] static Route byPath(std::string_view path, Config config) {
        return Route(path, std::move(config));
    }

    /// For a content that the loader does not know. Its route has no path.
    [[nodiscard]] static Route toModule(ContentModule module);

    [[nodiscard]] const std::string& path() const { return path_; }
    /// Empty for a route by path.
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
