#include "engine/render/Batch.h"

#include "engine/render/InkCells.h"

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
        std::vector<Bounds> areas = std::move(*this).apart();
        double covered = 0;
        for (const Bounds& area : areas)
            covered += areaOf(area);
        if (covered > kMostShareOfView * areaOf(view_))
            return {view_};
        return areas;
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

    /// The rectangles, each less what the ones before it hold where they overlap by more than a rectangle's
    /// own cost: each is drawn again whole, so what two share would be drawn twice.
    [[nodiscard]] std::vector<Bounds> apart() && {
        std::vector<Bounds> parted;
        std::vector<Bounds> pieces;
        std::vector<Bounds> next;
        for (const Bounds& area : areas_) {
            pieces.assign(1, area);
            const std::size_t before = parted.size();
            for (std::size_t at = 0; at < before; ++at) {
                next.clear();
                for (const Bounds& piece : pieces) {
                    const Bounds shared = piece.intersected(parted[at]);
                    if (!(shared.width() > 0 && shared.height() > 0) || areaOf(shared) <= costOfOne_) {
                        next.push_back(piece);
                        continue;
                    }
                    // Above and below what is shared, across the piece, and beside it in between.
                    const auto keep = [&next](const Bounds& part) {
                        if (part.width() > 0 && part.height() > 0)
                            next.push_back(part);
                    };
                    keep({piece.xMin, piece.yMin, piece.xMax, shared.yMin});
                    keep({piece.xMin, shared.yMax, piece.xMax, piece.yMax});
                    keep({piece.xMin, shared.yMin, shared.xMin, shared.yMax});
                    keep({shared.xMax, shared.yMin, piece.xMax, shared.yMax});
                }
                std::swap(pieces, next);
            }
            parted.insert(parted.end(), pieces.begin(), pieces.end());
        }
        return parted;
    }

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
    // Bit for bit: a vertex that differs only as -0 from 0 counts as changed, which costs a redraw, never a
    // stale pixel. The vertex holds no padding.
    for (std::uint32_t corner = 0; corner < 3; ++corner)
        if (std::memcmp( // NOLINT(bugprone-suspicious-memory-comparison)
                &a.vertices()[a.indices()[firstOfA + corner]], &b.vertices()[b.indices()[firstOfB + corner]],
                sizeof(Batch::Vertex)) != 0)
            return false;
    return true;
}

/// The squares of ink that a part of a picture shows, as few upright rectangles of whole squares clipped to
/// the part, in pixels of the picture.
struct InkedParts {
    std::vector<Bounds> parts;
    /// Of the squares that the part reaches into.
    double inkedShare = 0;
};

InkedParts inkedParts(const InkCells& ink, const Bounds& texels) {
    constexpr int kSide = InkCells::kSide;
    const int firstColumn = std::max(0, static_cast<int>(std::floor(texels.xMin / kSide)));
    const int endColumn = std::min(ink.columns(), static_cast<int>(std::ceil(texels.xMax / kSide)));
    const int firstRow = std::max(0, static_cast<int>(std::floor(texels.yMin / kSide)));
    const int endRow = std::min(ink.rows(), static_cast<int>(std::ceil(texels.yMax / kSide)));
    InkedParts inked;
    // Runs of inked squares along each row, those of the same columns joined down the rows.
    struct Run {
        int first, end;
        std::size_t part;
    };
    std::vector<Run> above;
    std::vector<Run> runs;
    double squares = 0;
    const auto x = [&](int column) { return std::clamp(1.0 * column * kSide, texels.xMin, texels.xMax); };
    const auto y = [&](int row) { return std::clamp(1.0 * row * kSide, texels.yMin, texels.yMax); };
    for (int row = firstRow; row < endRow; ++row) {
        runs.clear();
        for (int column = firstColumn; column < endColumn;) {
            if (!ink.inked(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < endColumn && ink.inked(column, row))
                ++column;
            squares += column - first;
            const auto same = std::ranges::find_if(
                above, [&](const Run& run) { return run.first == first && run.end == column; });
            if (same != above.end()) {
                inked.parts[same->part].yMax = y(row + 1);
                runs.push_back({first, column, same->part});
            } else {
                inked.parts.push_back({x(first), y(row), x(column), y(row + 1)});
                runs.push_back({first, column, inked.parts.size() - 1});
            }
        }
        std::swap(above, runs);
    }
    const double all = 1.0 * std::max(0, endColumn - firstColumn) * std::max(0, endRow - firstRow);
    inked.inkedShare = all > 0 ? squares / all : 1;
    return inked;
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
    if (quadInk(material, state, box, uv, color))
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

bool Batch::quadInk(const Material& material, const DrawState& state, const Bounds& box, const Bounds& uv,
                    const Color& color) {
    // Where the parts of an upright quad meet, their corners are the same numbers, so that no pixel along a
    // seam is drawn twice or left out.
    const Texture* const texture = material.texture.get();
    const Transform& transform = state.transform;
    // A wrapped picture is sampled across its edges, where the square beside a clear one may be far away.
    if (!texture || !texture->ink() || transform.b != 0 || transform.c != 0 ||
        material.wrapX != Wrap::ClampToEdge || material.wrapY != Wrap::ClampToEdge)
        return false;
    const auto inUnit = [](double value) { return value >= 0 && value <= 1; };
    if (!inUnit(uv.xMin) || !inUnit(uv.xMax) || !inUnit(uv.yMin) || !inUnit(uv.yMax))
        return false;
    const PixelSize pixels = texture->pixels();
    const Bounds texels{std::min(uv.xMin, uv.xMax) * pixels.width, std::min(uv.yMin, uv.yMax) * pixels.height,
                        std::max(uv.xMin, uv.xMax) * pixels.width,
                        std::max(uv.yMin, uv.yMax) * pixels.height};
    // A small picture, or one mostly inked, is cheaper drawn whole than in parts.
    constexpr double kLeastSquares = 16;
    constexpr double kMostInkedShare = 0.8;
    constexpr std::size_t kMostParts = 48;
    const double side = InkCells::kSide;
    if (texels.width() * texels.height() < kLeastSquares * side * side)
        return false;
    const InkedParts inked = inkedParts(*texture->ink(), texels);
    if (inked.inkedShare > kMostInkedShare || inked.parts.size() > kMostParts)
        return false;

    // From the picture's pixels to the box, the part's edges that are the whole's mapped exactly onto the
    // box's.
    const auto along = [](double texel, double lowTexel, double highTexel, double uvFrom, double uvTo,
                          double from, double to, double size) {
        const double uvValue = texel <= lowTexel    ? std::min(uvFrom, uvTo)
                               : texel >= highTexel ? std::max(uvFrom, uvTo)
                                                    : texel / size;
        const double share = (uvValue - uvFrom) / (uvTo - uvFrom);
        return std::pair{uvValue, share <= 0 ? from : share >= 1 ? to : from + share * (to - from)};
    };
    const auto packed = pack(color, state.alpha, material.blend);
    for (const Bounds& part : inked.parts) {
        const auto [u0, x0] =
            along(part.xMin, texels.xMin, texels.xMax, uv.xMin, uv.xMax, box.xMin, box.xMax, pixels.width);
        const auto [u1, x1] =
            along(part.xMax, texels.xMin, texels.xMax, uv.xMin, uv.xMax, box.xMin, box.xMax, pixels.width);
        const auto [v0, y0] =
            along(part.yMin, texels.yMin, texels.yMax, uv.yMin, uv.yMax, box.yMin, box.yMax, pixels.height);
        const auto [v1, y1] =
            along(part.yMax, texels.yMin, texels.yMax, uv.yMin, uv.yMax, box.yMin, box.yMax, pixels.height);
        callFor(material).indexCount += 6;
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), {vertex(transform.apply(Vec2{x0, y0}), {u0, v0}, packed),
                                           vertex(transform.apply(Vec2{x1, y0}), {u1, v0}, packed),
                                           vertex(transform.apply(Vec2{x1, y1}), {u1, v1}, packed),
                                           vertex(transform.apply(Vec2{x0, y1}), {u0, v1}, packed)});
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return true;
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
