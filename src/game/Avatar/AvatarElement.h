/// The nodes of an avatar's tree. Each fills a named slot of its parent, and a slot holds one element at a
/// time: that one rule is all there is to changing clothes.
#pragma once

#include "base/Color.h"

#include <map>
#include <memory>
#include <string>

namespace mw {
class Group;
class Node;
} // namespace mw

namespace mw::game {

class AvatarElement {
public:
    AvatarElement() = default;
    AvatarElement(const AvatarElement&) = delete;
    AvatarElement& operator=(const AvatarElement&) = delete;
    virtual ~AvatarElement() = default;

    /// Takes the place of whatever fills the child's slot.
    virtual void insertElement(std::shared_ptr<AvatarElement> /*child*/) {}
    /// Does nothing when the child is not held.
    virtual void removeElement(const AvatarElement& /*child*/) {}

    /// Shows the element on a node: a colour tints it, and a drawing goes into it if it is a group.
    virtual void placeIn(Node& object) = 0;
    /// What the element holds stays held.
    virtual void destroyView() {}

    int id = 0;
    std::string slot;
};

class AvatarColor final : public AvatarElement {
public:
    explicit AvatarColor(const Color& color) : colorConfig(color) {}

    void placeIn(Node& object) override;

    const Color colorConfig;
};

/// A container's children by slot.
class AvatarElementManager {
public:
    using Elements = std::map<std::string, std::shared_ptr<AvatarElement>, std::less<>>;

    void insertElement(const std::string& slotName, std::shared_ptr<AvatarElement> element) {
        elements_[slotName] = std::move(element);
    }
    void removeElementFromSlot(const std::string& slotName) { elements_.erase(slotName); }
    /// Null for an empty slot.
    [[nodiscard]] std::shared_ptr<AvatarElement> getElementFromSlot(std::string_view slotName) const;
    [[nodiscard]] const Elements& getElements() const { return elements_; }

private:
    Elements elements_;
};

/// An element with a drawing and children. The drawing belongs to the group that it is placed in and may go
/// at any time, as when a skeleton changes a slot's attachment; the next `createView` then draws it anew.
class AvatarContainer : public AvatarElement {
public:
    void insertElement(std::shared_ptr<AvatarElement> child) final;
    void removeElement(const AvatarElement& child) final;
    void placeIn(Node& object) final;
    void destroyView() final;

    /// The drawing that there is, or else a new one.
    [[nodiscard]] std::shared_ptr<Group> createView();
    [[nodiscard]] const AvatarElementManager& slots() const { return slots_; }

protected:
    /// Draws the element itself.
    virtual void fillView(Group& view) = 0;
    /// Draws a child, if there is a place for it. Only called while there is a view.
    virtual void show(AvatarElement& child, Group& view) = 0;

private:
    AvatarElementManager slots_;
    std::weak_ptr<Group> view_;
};

} // namespace mw::game
