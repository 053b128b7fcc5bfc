/*
 * Builds named views on demand and switches which one is visible. The group owns the views as its
 * children, while the entries and the current scene only point to them weakly.
 */
#include "engine/scene/SceneManager.h"

#include "base/Error.h"

namespace mw {

SceneView& SceneManager::loadScene(const std::string& name, const std::any& params) {
    const auto found = scenes_.find(name);
    if (found == scenes_.end())
        throw Error("ERROR : SceneManager : loadScene - there is no scene " + name);
    Entry& entry = found->second;
    if (entry.view.expired()) {
        const std::shared_ptr<SceneView> view = insert(entry.builder(params));
        view->setVisible(false);
        entry.view = weakNode(*view);
    }
    return *entry.view.lock();
}

void SceneManager::gotoScene(const std::string& name, const std::any& params) {
    // Built first, so that a scene that fails leaves the old one on show.
    SceneView& next = loadScene(name, params);
    // Going to the scene already on show hides it, runs its onExit and then its onEnter again.
    if (const auto leaving = std::exchange(current_, {}).lock()) {
        leaving->setVisible(false);
        leaving->onExit();
    }
    currentName_ = name;
    current_ = weakNode(next);
    next.setVisible(true);
    next.onEnter(params);
}

} // namespace mw
