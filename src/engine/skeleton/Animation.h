#pragma once

#include "base/Easing.h"
#include "base/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace mw {

class Skeleton;

/// Something that an animation announces at a moment of its own.
struct KeyedEvent {
    Seconds time{};
    std::string name;
    std::optional<std::string> stringValue;
    double floatValue = 0;

    [[nodiscard]] int intValue() const { return static_cast<int>(floatValue); }
};

/// One number of one bone or slot over time. Its values are final: the setup pose is already worked in.
struct Timeline {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, FlipX, FlipY, Red, Green, Blue, Alpha, Attachment };

    struct Key {
        Seconds time{};
        double value = 0;
        /// Shapes the way from the key before; null holds that key's value until this one.
        easing::Curve easing = nullptr;
    };

    Property property = Property::X;
    /// The index of a bone or of a slot, as the property says.
    std::size_t target = 0;
    /// In order of time, never empty.
    std::vector<Key> keys;

    [[nodiscard]] double valueAt(Seconds time) const;
};

struct DrawOrderKey {
    Seconds time{};
    /// Slot indices, back to front.
    std::vector<std::size_t> order;
};

struct Animation {
    std::string name;
    Seconds duration{};
    std::vector<Timeline> timelines;
    std::vector<DrawOrderKey> drawOrder;
    /// In order of time.
    std::vector<KeyedEvent> events;

    /// Writes the keyed properties, and no others, as they are at `time`. A `weight` below 1 goes only that
    /// share of the way from the present pose; attachments, flips and the draw order switch regardless.
    void pose(Skeleton& skeleton, Seconds time, double weight = 1) const;
    /// True when it poses the same at every moment and announces nothing.
    [[nodiscard]] bool isStill() const;
};

} // namespace mw
