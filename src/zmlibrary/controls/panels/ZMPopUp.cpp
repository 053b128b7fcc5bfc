/*
 * Looks up a module by name, closes what is open, has the module build a view, and puts that view
 * above a half-transparent underlay as large as the screen. Underlay and view share one stage
 * group, so removing the group takes both down. The group is held weakly, and whether it still
 * exists is what tells if a pop-up is open.
 */
#include "zmlibrary/controls/panels/ZMPopUp.h"

#include "engine/scene/Shapes.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm {
namespace {

constexpr double kUnderlayAlpha = 0.5;

} // namespace

void ZMPopUp::openPopUp(std::string_view name, const std::any& params) {
    const auto module = services_.modules.require<Module>(name);
    if (!module)
        throw Error("ERROR : ZMPopUp : openPopUp - no pop-up module " + std::string(name));
    closePopUp();

    // Built before the underlay, which would lock the screen for good if the module threw.
    PopUp popUp = (*module)(params);
    // The previous pop-up is already closed here, so a module without a view leaves none open.
    if (!popUp.view)
        return services_.engine.console().print("Module " + std::string(name) +
                                                " must return a table object");

    const auto group = services_.engine.stage().add<Group>();
    const auto underlay =
        group->add<Rect>(Bounds::around(services_.screen.center(), services_.screen.size()));
    underlay->setAlpha(kUnderlayAlpha);
    underlay->swallowInput();
    group->insert(popUp.view);
    group_ = weakNode(*group);
    clean_ = std::move(popUp.clean);
}

void ZMPopUp::closePopUp(const std::function<void()>& runFunction) {
    // Emptied before the call, so a clean function that itself closes the pop-up is not run twice.
    if (const auto clean = std::exchange(clean_, nullptr))
        clean();
    removeGroup();
    if (runFunction)
        runFunction();
}

void ZMPopUp::removeGroup() {
    if (const auto group = group_.lock())
        group->removeSelf();
}

} // namespace mw::zm
