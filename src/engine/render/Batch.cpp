#include "engine/render/Batch.h"

#include <cstring>

namespace mw {
namespace {

std::uint8_t toByte(double share) {
    return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0) * 255 + 0.5 : 0);
}

/// With premultiplied colours, light that covers nothing is simply added; so additive and normal drawing
/// can share a call.
std::array<std::uint8_t, 4> pack(const Color& color, double inheritedAlpha, Blend blend) {
    const double alpha = std::min(color.a * inheritedAlpha, 1.0);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::Add ? 0 : alpha)};
}

Blend blendOfCall(Blend blend) {
    return blend == Blend::Add ? Blend::Normal : blend;
}

bool shareCall(const Material& a, const Material& b) {
    return a.texture == b.texture && blendOfCall(a.blend) == blendOfCall(b.blend) && a.wrapX == b.wrapX &&
           a.wrapY == b.wrapY;
}

Batch::Vertex vertex(Vec2 position, Vec2 uv, std::array<std::uint8_t, 4> color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), color};
}

} // namespace

void Batch::begin(const Bounds& view, double pixelsPerUnit) {
    vertices_.clear();
    indices_.clear();
    calls_.clear();
    clips_.assign(1, {view, {}});
    pixelsPerUnit_ = pixelsPerUnit;
}

void Batch::quad(const Material& material, const DrawState& state, const Bounds& box, const Bounds& uv,
                 const Color& color) {
    const Transform& transform = state.transform;
    if (color.a <= 0 || !canShow(transform, box))
        return;
    callFor(material).indexCount += 6;

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto packed = pack(color, state.alpha, material.blend);
    vertices_.insert(vertices_.end(),
                     {vertex(transform.apply(Vec2{box.xMin, box.yMin}), {uv.xMin, uv.yMin}, packed),
                      vertex(transform.apply(Vec2{box.xMax, box.yMin}), {uv.xMax, uv.yMin}, packed),
                      vertex(transform.apply(Vec2{box.xMax, box.yMax}), {uv.xMax, uv.yMax}, packed),
                      vertex(transform.apply(Vec2{box.xMin, box.yMax}), {uv.xMin, uv.yMax}, packed)});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batch::triangles(const Material& material, const DrawState& state, std::span<const Point> points,
                      std::span<const std::uint32_t> indices) {
    if (indices.empty())
        return;
    callFor(material).indexCount += static_cast<std::uint32_t>(indices.size());

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Point& point : points)
        vertices_.push_back(vertex(state.transform.apply(point.position), point.uv,
                                   pack(point.color, state.alpha, material.blend)));
    for (const std::uint32_t index : indices)
        indices_.push_back(first + index);
}

Batch::Call& Batch::callFor(const Material& material) {
    const Clip& clip = clips_.back();
    if (calls_.empty() || !shareCall(calls_.back().material, material) || calls_.back().clip != clip.bounds ||
        calls_.back().stencils != clip.stencils) {
        calls_.push_back({material, clip.bounds, clip.stencils, static_cast<std::uint32_t>(indices_.size())});
        calls_.back().material.blend = blendOfCall(material.blend);
    }
    return calls_.back();
}

void Batch::pushClip(const Transform& transform, const Bounds& box, const TexturePtr& mask) {
    Clip clip = clips_.back();
    clip.bounds = clip.bounds.intersected(transform.apply(box));
    // An upright rectangle needs no more than its bounds.
    if (mask || transform.b != 0 || transform.c != 0) {
        const Transform fromUnit{box.width(), 0, 0, box.height(), box.xMin, box.yMin};
        clip.stencils.push_back({mask, (transform * fromUnit).inverted()});
    }
    clips_.push_back(std::move(clip));
}

void Batch::popClip() {
    clips_.pop_back();
}

bool Batch::canShow(const Transform& transform, const Bounds& box) const {
    const Bounds shown = clips_.back().bounds.intersected(transform.apply(box));
    return shown.width() > 0 && shown.height() > 0;
}

bool Batch::drawsSameAs(const Batch& other) const {
    const auto sameCall = [](const Call& a, const Call& b) {
        return shareCall(a.material, b.material) && a.clip == b.clip && a.stencils == b.stencils &&
               a.indexCount == b.indexCount;
    };
    return view() == other.view() && indices_ == other.indices_ &&
           vertices_.size() == other.vertices_.size() &&
           std::equal(calls_.begin(), calls_.end(), other.calls_.begin(), other.calls_.end(), sameCall) &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices().size_bytes()) == 0);
}

} // namespace mw
