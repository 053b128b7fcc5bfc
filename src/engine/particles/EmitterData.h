/// What an emitter file holds; docs/emitters.md explains every member.
#pragma once

#include "base/Color.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/Time.h"
#include "engine/render/Batch.h"

#include <optional>
#include <string>
#include <string_view>

namespace mw {

/// A number that each particle draws for itself, from `value - variance` to `value + variance`.
struct Varied {
    double value = 0;
    double variance = 0;
};

struct EmitterData {
    /// What living particles stay with when the emitter moves.
    enum class Space { Emitter, Parent, Stage };

    std::string configName;
    std::string textureFileName;
    Blend blend = Blend::Normal;
    Space space = Space::Emitter;

    /// Absent for an endless emission.
    std::optional<Seconds> duration;
    double rate = 0;
    std::size_t burst = 0;
    std::size_t maxParticles = 0;
    /// In seconds.
    Varied lifespan;

    Vec2 area;
    Varied radius;
    Varied angle{0, 180};
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied orbit;
    double drag = 0;

    Varied startSize{16};
    /// Absent: each particle keeps its size.
    std::optional<Varied> finishSize;
    Varied rotation;
    Varied spin;
    bool alignToMotion = false;

    Color startColor;
    Color finishColor;
    Color colorVariance = kTransparent;
    double fadeIn = 0;
    double fadeOut = 0;

    [[nodiscard]] Seconds longestLife() const { return Seconds(lifespan.value + lifespan.variance); }
};

/// Reads the text of an emitter file. A failure names `fileName` and the place of the fault.
[[nodiscard]] Result<EmitterData> readEmitter(std::string_view text, const std::string& fileName);

} // namespace mw
