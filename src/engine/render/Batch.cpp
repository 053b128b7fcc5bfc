#include "engine/render/Batch.h"

#include <cmath>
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

double areaOf(const Bounds& bounds) {
    return bounds.width() * bounds.height();
}

/// Rectangles that together cover all that is added to them, a few at most. Two are joined where drawing
/// their union costs little more than drawing both, so that a moving figure and its shadow become one.
class ChangedAreas {
public:
    /// `pixelsPerUnit` prices what each rectangle costs beside its pixels.
    ChangedAreas(const Bounds& view, double pixelsPerUnit)
        : view_(view), costOfOne_(kPixelsOfOne / (pixelsPerUnit * pixelsPerUnit)) {}

    void add(Bounds area) {
        area = area.intersected(view_);
        if (!(area.width() > 0 && area.height() > 0))
            return;
        for (std::size_t at = 0; at < areas_.size();) {
            if (cheaperJoined(areas_[at], area)) {
                area = area.united(areas_[at]);
                areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(at));
                at = 0;
            } else {
                ++at;
            }
        }
        areas_.push_back(area);
        if (areas_.size() > kMostKept)
            joinCheapestPair();
    }

    [[nodiscard]] std::vector<Bounds> take() && {
        while (areas_.size() > kMost)
            joinCheapestPair();
        double covered = 0;
        for (const Bounds& area : areas_)
            covered += areaOf(area);
        if (covered > kMostShareOfView * areaOf(view_))
            return {view_};
        return std::move(areas_);
    }

private:
    /// Each rectangle is drawn in a pass of its own, which costs about as much as this many more pixels.
    static constexpr double kPixelsOfOne = 64 * 64;
    static constexpr std::size_t kMost = 6;
    static constexpr std::size_t kMostKept = 4 * kMost;
    /// Past this, drawing the whole view once is cheaper than drawing the rectangles one by one.
    static constexpr double kMostShareOfView = 0.7;

    [[nodiscard]] double growth(const Bounds& a, const Bounds& b) const {
        return areaOf(a.united(b)) - areaOf(a) - areaOf(b) - costOfOne_;
    }
    [[nodiscard]] bool cheaperJoined(const Bounds& a, const Bounds& b) const { return growth(a, b) <= 0; }

    void joinCheapestPair() {
        std::size_t first = 0;
        std::size_t second = 1;
        for (std::size_t a = 0; a < areas_.size(); ++a)
            for (std::size_t b = a + 1; b < areas_.size(); ++b)
                if (growth(areas_[a], areas_[b]) < growth(areas_[first], areas_[second])) {
                    first = a;
                    second = b;
                }
        areas_[first] = areas_[first].united(areas_[second]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
    }

    Bounds view_;
    double costOfOne_;
    std::vector<Bounds> areas_;
};

/// Of the triangle whose corners are the three indices from `first`, within the call's clip.
Bounds triangleBounds(const Batch& batch, const Batch::Call& call, std::uint32_t first) {
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (std::uint32_t corner = first; corner < first + 3; ++corner) {
        const Batch::Vertex& vertex = batch.vertices()[batch.indices()[corner]];
        bounds = bounds.united({vertex.x, vertex.y, vertex.x, vertex.y});
    }
    return bounds.intersected(call.clip);
}

bool sameTriangle(const Batch& a, std::uint32_t firstOfA, const Batch& b, std::uint32_t firstOfB) {
    for (std::uint32_t corner = 0; corner < 3; ++corner)
        if (std::memcmp(&a.vertices()[a.indices()[firstOfA + corner]],
                        &b.vertices()[b.indices()[firstOfB + corner]], sizeof(Batch::Vertex)) != 0)
            return false;
    return true;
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

std::vector<Bounds> Batch::changedAreas(const Batch& before) const {
    if (view() != before.view() || pixelsPerUnit_ != before.pixelsPerUnit_ ||
        calls_.size() != before.calls_.size())
        return {view()};
    // Outside the triangles that differ, the same fragments are blended in the same order, so the pixels
    // there come out the same.
    ChangedAreas changed(view(), pixelsPerUnit_);
    const auto addAll = [&changed](const Batch& batch, const Call& call) {
        for (std::uint32_t first = call.firstIndex; first < call.firstIndex + call.indexCount; first += 3)
            changed.add(triangleBounds(batch, call, first));
    };
    for (std::size_t index = 0; index < calls_.size(); ++index) {
        const Call& now = calls_[index];
        const Call& then = before.calls_[index];
        if (!shareCall(now.material, then.material) || now.clip != then.clip ||
            now.stencils != then.stencils || now.indexCount != then.indexCount) {
            addAll(*this, now);
            addAll(before, then);
            continue;
        }
        for (std::uint32_t offset = 0; offset < now.indexCount; offset += 3)
            if (!sameTriangle(*this, now.firstIndex + offset, before, then.firstIndex + offset)) {
                changed.add(triangleBounds(*this, now, now.firstIndex + offset));
                changed.add(triangleBounds(before, then, then.firstIndex + offset));
            }
    }
    return std::move(changed).take();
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
