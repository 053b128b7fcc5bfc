/// Adds a loading screen to the scene manager: the launch image, with a small progress bar and a tip.
#pragma once

#include "engine/render/Fonts.h"
#include "engine/scene/SceneManager.h"

namespace mw::zm {

struct StyleServices;

/// It shows one loading screen at a time, on top of the stage; a new one takes the place of the old.
class ZMLoadingScreen {
public:
    struct Params {
        /// The bar's centre; by default 100 units below the screen's.
        std::optional<double> barX;
        std::optional<double> barY;
        Milliseconds loadTime = 5000ms;
        std::string textFont{kSystemFont};
        /// Handed to the target scene.
        std::any sceneParams;
    };

    /// The scene manager must outlive it.
    ZMLoadingScreen(const StyleServices& services, SceneManager& scenes)
        : services_(services), scenes_(scenes) {}
    ZMLoadingScreen(const ZMLoadingScreen&) = delete;
    ZMLoadingScreen& operator=(const ZMLoadingScreen&) = delete;
    ~ZMLoadingScreen() { hideLoadingScreen(); }

    /// Preloads the scene, and enters it when the bar is full. Anywhere but on a phone or tablet it is
    /// entered at once.
    void gotoSceneWithLoading(const std::string& targetScreen, const Params& params);
    /// Stays until it is hidden.
    void showLoadingScreen(const Params& params) { show(params, {}); }
    /// A scene that was being waited for is not entered.
    void hideLoadingScreen();

    [[nodiscard]] bool isShown() const { return !loadingGroup_.expired(); }

private:
    void show(const Params& params, std::function<void()> onFull);
    void addBar(Group& group, const Params& params, std::function<void()> onFull);

    const StyleServices& services_;
    SceneManager& scenes_;
    std::weak_ptr<Group> loadingGroup_;
};

} // namespace mw::zm
