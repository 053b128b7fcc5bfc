/*
 * Swaps the base that gives a multi-state button its look and actions. A change of state drops the
 * old base and then adopts the new one, which is also stopped and started here if it is a game
 * object.
 */
#include "zmlibrary/controls/buttons/ButtonMultiState.h"

namespace mw::zm {

// Its own actions are empty because `actions()` answers with those of the current base.
ButtonMultiStateCore::ButtonMultiStateCore(const CoreServices& services, Size size,
                                           GameObjectCallbacks callbacks,
                                           GameObjectNotifications notifications)
    : ButtonBase({}), ZMGameObject(services, std::move(callbacks), std::move(notifications)),
      contentGroup_(add<Group>()) {
    setTouchSize(size);
}

void ButtonMultiStateCore::dropCurrent() {
    if (!current_)
        return;
    if (auto* object = dynamic_cast<ZMGameObject*>(current_.get())) {
        gameObject_remove(*object);
        object->gameObject_stop();
    }
    current_->removeSelf();
}

void ButtonMultiStateCore::adopt(std::shared_ptr<ButtonBase> base, const std::string& stateName,
                                 bool isPressed) {
    if (dynamic_cast<Button*>(base.get()))
        throw Error("ERROR : ZMWidget.ButtonMultiState : button state " + stateName +
                    " has a zmbutton field. Did you call i.e. ButtonSkeleton.new() instead of "
                    "ButtonBaseSkeleton.new() ?");
    current_ = contentGroup_->insert(std::move(base));
    if (auto* object = dynamic_cast<ZMGameObject*>(current_.get())) {
        gameObject_insert(*object);
        object->gameObject_start();
    }
    // Comes after the start, since a skeleton base by default shows its released look when it
    // starts, which would replace a pressed one.
    isPressed ? pressed() : released();
}

void ButtonMultiStateCore::finalize() {
    gameObject_stop();
    ButtonBase::finalize();
}

} // namespace mw::zm
