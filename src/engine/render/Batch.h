/// One frame's drawing as triangles, gathered into as few draw calls as their order allows.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace mw {

enum class Blend { Normal, Add, Multiply, Screen };
enum class Wrap { ClampToEdge, Repeat, MirroredRepeat };

/// What triangles are painted with. Without a texture they show their vertex colours alone.
struct Material {
    TexturePtr texture;
    Blend blend = Blend::Normal;
    Wrap wrapX = Wrap::ClampToEdge;
    Wrap wrapY = Wrap::ClampToEdge;
};

/// What a node inherits from those above it.
struct DrawState {
    /// From the node's own coordinates to content coordinates.
    Transform transform;
    double alpha = 1;
};

class Batch {
public:
    /// All of a texture.
    static constexpr Bounds kWholeTexture{0, 0, 1, 1};

    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };

    /// A mask in force. Without a texture it is a plain rectangle.
    struct Stencil {
        TexturePtr texture;
        /// From content coordinates to the mask's unit square.
        Transform toUnit;

        bool operator==(const Stencil&) const = default;
    };

    struct Call {
        /// Additive drawing is carried by the vertex colours, so its blend here is `Normal`.
        Material material;
        Bounds clip;
        std::vector<Stencil> stencils;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Forgets what was gathered. Whatever falls outside `view`, in content units, is left out from now on.
    void begin(const Bounds& view, double pixelsPerUnit);

    /// Paints the part `uv` of the material's texture over `box`.
    void quad(const Material& material, const DrawState& state, const Bounds& box, const Bounds& uv,
              const Color& color);
    void triangles(const Material& material, const DrawState& state, std::span<const Point> points,
                   std::span<const std::uint32_t> indices);

    /// Confines drawing to `box`, and to the white of `mask` if there is one, until the matching `popClip`.
    void pushClip(const Transform& transform, const Bounds& box, const TexturePtr& mask = nullptr);
    void popClip();
    /// False when nothing drawn inside `box` could be seen; a big node uses it to save its work.
    [[nodiscard]] bool canShow(const Transform& transform, const Bounds& box) const;

    [[nodiscard]] const Bounds& view() const { return clips_.front().bounds; }
    [[nodiscard]] double pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] std::span<const Vertex> vertices() const { return vertices_; }
    [[nodiscard]] std::span<const std::uint32_t> indices() const { return indices_; }
    [[nodiscard]] std::span<const Call> calls() const { return calls_; }
    /// Whether the two would give the same picture.
    [[nodiscard]] bool drawsSameAs(const Batch& other) const;
    /// A few rectangles of content outside which this batch draws the same picture as `before`: none when
    /// the two are the same, and the whole view when they differ too much to be compared or nearly
    /// everywhere. A picture is taken to stay the same while its texture does.
    [[nodiscard]] std::vector<Bounds> changedAreas(const Batch& before) const;

private:
    struct Clip {
        Bounds bounds;
        std::vector<Stencil> stencils;
    };

    Call& callFor(const Material& material);
    /// Draws only the parts of the quad where its picture has ink, and says whether it did: a picture that is
    /// mostly clear, such as a string of lights, then costs what its lights cost, drawn and changed alike.
    bool quadInk(const Material& material, const DrawState& state, const Bounds& box, const Bounds& uv,
                 const Color& color);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Call> calls_;
    std::vector<Clip> clips_{1};
    double pixelsPerUnit_ = 1;
};

} // namespace mw
