#pragma once

#include "engine/scene/Group.h"

#include <any>

namespace mw::zm {

struct CoreServices;

/// Shows one modal pop-up at a time above the whole stage, for a game that keeps no content stack for them.
class ZMPopUp {
public:
    struct PopUp {
        std::shared_ptr<Node> view;
        /// Called before the view is removed.
        std::function<void()> clean;
    };

    /// What the module loader is given under a pop-up's path.
    using Module = std::function<PopUp(const std::any& params)>;

    explicit ZMPopUp(const CoreServices& services) : services_(services) {}
    ZMPopUp(const ZMPopUp&) = delete;
    ZMPopUp& operator=(const ZMPopUp&) = delete;
    /// Removes an open pop-up without calling anything.
    ~ZMPopUp() { removeGroup(); }

    /// Takes the place of one that is open. A path without such a module is an error.
    void openPopUp(std::string_view name, const std::any& params = {});
    /// `runFunction` is called afterwards, whether or not one was open.
    void closePopUp(const std::function<void()>& runFunction = {});
    [[nodiscard]] bool isOpen() const { return !group_.expired(); }

private:
    void removeGroup();

    const CoreServices& services_;
    std::weak_ptr<Group> group_;
    std::function<void()> clean_;
};

} // namespace mw::zm
