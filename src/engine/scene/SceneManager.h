/// Shows one of several named scenes at a time.
#pragma once

#include "engine/scene/Group.h"

#include <any>
#include <map>
#include <string>

namespace mw {

/// What a scene shows. It is built once, and kept hidden while another scene is on.
class SceneView : public Group {
public:
    virtual void onEnter(const std::any& /*params*/) {}
    virtual void onExit() {}
};

/// The scenes lie in this group. `params` is whatever the caller and the scene have agreed on.
/// A name that was never defined is an error.
class SceneManager final : public Group {
public:
    using Builder = std::function<std::shared_ptr<SceneView>(const std::any& params)>;

    void defineScene(const std::string& name, Builder builder) { scenes_[name] = {std::move(builder)}; }

    /// Builds the scene ahead of its use, hidden. One that is built already stays as it is.
    SceneView& loadScene(const std::string& name, const std::any& params = {});
    void gotoScene(const std::string& name, const std::any& params = {});

    /// Empty before the first change.
    [[nodiscard]] const std::string& currentSceneName() const { return currentName_; }

private:
    struct Entry {
        Builder builder;
        /// A view that has removed itself is built again.
        std::weak_ptr<SceneView> view;
    };

    std::map<std::string, Entry> scenes_;
    std::string currentName_;
    std::weak_ptr<SceneView> current_;
};

} // namespace mw
