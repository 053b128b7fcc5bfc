#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {

/// What a model and a controller know of the list that they serve.
class ScrollPagesCore : public Group, public ZMGameObject {
public:
    struct Options {
        /// In place of a plain group.
        std::shared_ptr<Group> content;
        GameObjectNotifications gameObjectNotifications;
    };

    /// Holds the pages. Its coordinate on the scroll axis is the negated scroll position.
    [[nodiscard]] Group& content() const { return *content_; }
    [[nodiscard]] Console& console() const { return core().engine.console(); }

protected:
    ScrollPagesCore(const CoreServices& services, Options options)
        : ZMGameObject(services, {}, std::move(options.gameObjectNotifications)),
          content_(options.content ? insert(options.content) : add<Group>()) {}

    void finalize() override {
        gameObject_stop();
        Group::finalize();
    }

private:
    std::shared_ptr<Group> content_;
};

} // namespace mw::zm
