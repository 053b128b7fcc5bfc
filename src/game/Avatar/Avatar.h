#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class AvatarElement;
class AvatarFactory;

/// A drawn figure: a base element, and the elements that have been put into its slots. One whose base is a
/// skeleton shows nothing until it is started.
class Avatar : public Group, public zm::ZMGameObject {
public:
    Avatar(const AvatarFactory& factory, int elementId, const std::vector<int>& childElements = {});

    /// Builds a new copy of the element, which displaces whatever fills its slot.
    void insertElement(int elementId);
    /// Takes out the oldest copy, if there is one.
    void removeElement(int elementId);

    [[nodiscard]] AvatarElement& baseElement() const { return *baseElement_; }
    /// Those inserted here, oldest first, displaced ones included.
    [[nodiscard]] const std::vector<std::shared_ptr<AvatarElement>>& elements() const { return elements_; }

private:
    const AvatarFactory& factory_;
    std::shared_ptr<AvatarElement> baseElement_;
    std::vector<std::shared_ptr<AvatarElement>> elements_;
};

} // namespace mw::game
