#pragma once

#include "engine/scene/Group.h"

#include <string>

namespace mw {

/// Where a control stands: by its centre where `x` or `y` is given, otherwise by its top left corner.
struct ControlPlacement {
    double left = 0;
    double top = 0;
    std::optional<double> x;
    std::optional<double> y;
};

/// The core of the platform's controls: a group that is anchored on the centre of what it holds.
class Control : public Group {
public:
    [[nodiscard]] const std::string& id() const { return id_; }

    /// Gives up the touch that the control is following, so that a scroll view can take it over.
    virtual void loseFocus() {}

protected:
    explicit Control(std::string id = {}) : id_(std::move(id)) { setAnchorChildren(true); }

    /// To be called once the control has its size.
    void place(const ControlPlacement& placement) {
        setPosition(placement.x.value_or(placement.left + width() / 2),
                    placement.y.value_or(placement.top + height() / 2));
    }

private:
    std::string id_;
};

} // namespace mw
