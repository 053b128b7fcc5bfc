#include "engine/render/Renderer.h"

#include "engine/render/Bitmap.h"
#include "engine/render/InkCells.h"
#include "engine/render/PngReader.h"
#include "engine/render/WorkerQueue.h"

// Version 3 for the copy of a picture to the window, where the context has it.
#include <GLES3/gl3.h>
// After it, for the order of channels that a window keeps.
#include <GLES2/gl2ext.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <thread>
#include <vector>

namespace mw {

struct Texture::Uploaded {
    // Spelled out for compilers that can't yet make an aggregate from parentheses.
    Uploaded(GLuint name, std::weak_ptr<std::vector<GLuint>> deadList, bool allOpaque)
        : id(name), deadTextures(std::move(deadList)), opaque(allOpaque) {}
    Uploaded(const Uploaded&) = delete;
    Uploaded& operator=(const Uploaded&) = delete;

    GLuint id = 0;
    std::weak_ptr<std::vector<GLuint>> deadTextures;
    /// Whether every pixel is opaque, so that whatever the picture covers needn't be drawn.
    bool opaque = false;
    /// Sent in the window's own order of channels, so that it is copied to the window as it lies.
    bool forCopies = false;

    ~Uploaded() {
        if (const auto dead = deadTextures.lock())
            dead->push_back(id);
    }
};

namespace {

/// Eight texture units are guaranteed, and one holds the picture. Only the innermost masks count beyond this.
constexpr std::size_t kMaxStencils = 7;
/// The programs linked ahead, one after each frame shown: those of no mask and of one, which nearly every
/// screen draws with. One for masks within masks is linked when a frame first needs it.
constexpr std::size_t kStencilsPreparedAhead = 1;
/// Of the pictures being read for one frame and not yet on the graphics card. Enough for two or three sheets
/// to be read side by side, and little beside the larger sheets that a screen is drawn from.
constexpr std::size_t kMostBytesInReading = std::size_t{8} << 20;
/// A picture as large as this would be held whole beside the driver's copy of it, a sheet the size of the
/// window and more, and is read from its file a band of rows at a time instead: slower to read, so only the
/// few largest are.
constexpr std::size_t kLeastBytesInBands = std::size_t{5} << 20;
constexpr std::size_t kBytesOfABand = std::size_t{256} << 10;

enum Attribute : GLuint { kPosition, kUv, kColor };

std::string vertexSource(std::size_t stencilCount) {
    std::string declarations;
    std::string statements;
    if (stencilCount > 0)
        declarations = fmt::format("uniform vec3 stencilRows[{}];\n", 2 * stencilCount);
    for (std::size_t i = 0; i < stencilCount; ++i) {
        declarations += fmt::format("varying vec2 stencilUv{};\n", i);
        statements += fmt::format("stencilUv{} = vec2(dot(stencilRows[{}], p), dot(stencilRows[{}], p));\n",
                                  i, 2 * i, 2 * i + 1);
    }
    return fmt::format(R"(
        attribute vec2 position; attribute vec2 uv; attribute vec4 color;
        uniform vec3 projection[2];
        varying vec2 pictureUv; varying vec4 tint;
        {}
        void main() {{
            vec3 p = vec3(position, 1.0);
            gl_Position = vec4(dot(projection[0], p), dot(projection[1], p), 0.0, 1.0);
            pictureUv = uv;
            tint = color;
            {}
        }})",
                       declarations, statements);
}

std::string fragmentSource(std::size_t stencilCount) {
    std::string declarations;
    std::string factors;
    for (std::size_t i = 0; i < stencilCount; ++i) {
        declarations += fmt::format("uniform sampler2D stencil{0}; varying vec2 stencilUv{0};\n", i);
        factors += fmt::format(" * texture2D(stencil{0}, stencilUv{0}).r * inside(stencilUv{0})", i);
    }
    return fmt::format(R"(
        precision highp float;
        uniform sampler2D picture;
        varying vec2 pictureUv; varying vec4 tint;
        {}
        float inside(vec2 uv) {{
            vec2 within = step(abs(uv - 0.5), vec2(0.5));
            return within.x * within.y;
        }}
        void main() {{ gl_FragColor = texture2D(picture, pictureUv) * tint{}; }})",
                       declarations, factors);
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(std::size_t stencilCount) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexSource(stencilCount));
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource(stencilCount));
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    // A game links a handful of programs, most at its start, and what the compiler keeps between links would
    // otherwise stay in memory for good: some 6 MiB in Mesa. The next link takes some 6 ms more for it.
    glReleaseShaderCompiler();

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw Error(fmt::format("The graphics driver refused a shader: {}", log.data()));
    }
    return program;
}

/// A channel rounded to one of `kMost` + 1 values, for each of the sixteen thresholds of the pattern, and
/// shifted to its place in a packed pixel: the channel times the largest value it packs to, plus the
/// threshold between two of those, in 32nds of a step so that the thresholds lie evenly about the middle.
template <unsigned kMost, unsigned kShift>
constexpr std::array<std::array<std::uint16_t, 256>, 16> packedChannel() {
    std::array<std::array<std::uint16_t, 256>, 16> packed{};
    for (unsigned threshold = 0; threshold < 16; ++threshold)
        for (unsigned channel = 0; channel < 256; ++channel)
            packed[threshold][channel] = static_cast<std::uint16_t>(
                (channel * kMost * 32 + (2 * threshold + 1) * 255) / (255 * 32) << kShift);
    return packed;
}

/// Packs a picture whose every pixel is opaque into 16 bits a pixel, in place, and says whether it could:
/// half the memory on the graphics card. The red and blue keep 5 bits and the green 6, so each is rounded
/// up or down after an ordered pattern of thresholds, which keeps the average of every small area and so
/// spares a smooth gradient the bands that plain rounding would draw across it. `firstRow` is where the
/// rows lie in the whole picture, when they are a band of it.
bool packOpaque(std::vector<std::uint8_t>& bytes, PixelSize size, int firstRow = 0) {
    for (std::size_t at = 3; at < bytes.size(); at += 4)
        if (bytes[at] != 255)
            return false;
    constexpr std::array<std::array<unsigned, 4>, 4> kThresholds{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    // Looked up rather than worked out: a picture the size of the window has most of a million pixels.
    static constexpr auto kRed = packedChannel<31, 11>();
    static constexpr auto kGreen = packedChannel<63, 5>();
    static constexpr auto kBlue = packedChannel<31, 0>();
    std::uint8_t* packed = bytes.data();
    const std::uint8_t* pixel = bytes.data();
    for (int y = 0; y < size.height; ++y) {
        const std::array<unsigned, 4>& thresholds = kThresholds[(firstRow + y) % 4];
        for (int x = 0; x < size.width; ++x, pixel += 4, packed += 2) {
            const unsigned threshold = thresholds[x % 4];
            const auto value = static_cast<std::uint16_t>(
                kRed[threshold][pixel[0]] | kGreen[threshold][pixel[1]] | kBlue[threshold][pixel[2]]);
            std::memcpy(packed, &value, sizeof value);
        }
    }
    bytes.resize(bytes.size() / 2);
    return true;
}

/// Whether `packOpaque` has packed the picture, which then holds two bytes a pixel instead of four.
bool isPacked(const Bitmap& picture) {
    return picture.bytes.size() == std::size_t{2} * picture.size.width * picture.size.height;
}

/// The picture at each smaller size down to a pixel, each half the one before, every pixel the mean of the
/// two by two that it covers. Where a size is odd, its last row or column is left out, as the halved size
/// leaves it out; a side of one pixel stays one.
std::vector<Bitmap> smallerLevels(const Bitmap& picture) {
    std::vector<Bitmap> levels;
    for (const Bitmap* above = &picture; above->size.width > 1 || above->size.height > 1;
         above = &levels.back()) {
        const PixelSize from = above->size;
        Bitmap level = Bitmap::blank({std::max(1, from.width / 2), std::max(1, from.height / 2)});
        const auto at = [&](int x, int y) {
            return 4 * (static_cast<std::size_t>(std::min(y, from.height - 1)) * from.width +
                        static_cast<std::size_t>(std::min(x, from.width - 1)));
        };
        std::uint8_t* pixel = level.bytes.data();
        for (int y = 0; y < level.size.height; ++y)
            for (int x = 0; x < level.size.width; ++x, pixel += 4)
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    const unsigned sum = above->bytes[at(2 * x, 2 * y) + channel] +
                                         above->bytes[at(2 * x + 1, 2 * y) + channel] +
                                         above->bytes[at(2 * x, 2 * y + 1) + channel] +
                                         above->bytes[at(2 * x + 1, 2 * y + 1) + channel];
                    pixel[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
        levels.push_back(std::move(level));
    }
    return levels;
}

/// `smaller` holds the levels of its mipmaps, if it has them, in the same packing as `bytes`.
GLuint createTexture(PixelSize size, const std::uint8_t* bytes, bool packed = false,
                     std::span<const Bitmap> smaller = {}) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const auto send = [packed](GLint level, PixelSize levelSize, const std::uint8_t* levelBytes) {
        if (packed)
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, levelSize.width, levelSize.height, 0, GL_RGB,
                         GL_UNSIGNED_SHORT_5_6_5, levelBytes);
        else
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, levelSize.width, levelSize.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, levelBytes);
    };
    send(0, size, bytes);
    for (std::size_t level = 0; level < smaller.size(); ++level)
        send(static_cast<GLint>(level + 1), smaller[level].size, smaller[level].bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smaller.empty() ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    return id;
}

GLint toGl(Wrap wrap) {
    return wrap == Wrap::Repeat           ? GL_REPEAT
           : wrap == Wrap::MirroredRepeat ? GL_MIRRORED_REPEAT
                                          : GL_CLAMP_TO_EDGE;
}

void applyBlend(Blend blend) {
    glBlendFuncSeparate(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                        blend == Blend::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void applyScissor(const Bounds& pixels) {
    const auto left = static_cast<GLint>(std::lround(pixels.xMin));
    const auto bottom = static_cast<GLint>(std::lround(pixels.yMin));
    glScissor(left, bottom, static_cast<GLint>(std::lround(pixels.xMax)) - left,
              static_cast<GLint>(std::lround(pixels.yMax)) - bottom);
}

void appendRows(std::vector<GLfloat>& rows, const Transform& transform) {
    for (const double value :
         {transform.a, transform.c, transform.tx, transform.b, transform.d, transform.ty})
        rows.push_back(static_cast<GLfloat>(value));
}

/// Takes `from` onto `to`, whose edges may be given in either order.
Transform mapping(const Bounds& from, const Bounds& to) {
    const double xScale = to.width() / from.width();
    const double yScale = to.height() / from.height();
    return {xScale, 0, 0, yScale, to.xMin - from.xMin * xScale, to.yMin - from.yMin * yScale};
}

Bounds boundsOf(const Renderer::Area& area) {
    return {1.0 * area.x, 1.0 * area.y, 1.0 * area.x + area.size.width, 1.0 * area.y + area.size.height};
}

/// From content coordinates to the window's pixels, whose rows count from the bottom.
Transform toWindow(const Batch& batch, const Renderer::Area& area) {
    Bounds upsideDown = boundsOf(area);
    std::swap(upsideDown.yMin, upsideDown.yMax);
    return mapping(batch.view(), upsideDown);
}

/// OpenGL takes an offset into the bound buffer as a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// The last of a call's masks, as many as a shader takes.
std::span<const Batch::Stencil> stencilsOf(const Batch::Call& call) {
    return std::span(call.stencils).last(std::min(call.stencils.size(), kMaxStencils));
}

void clear(GLfloat alpha) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

[[nodiscard]] bool isEmpty(const Bounds& bounds) {
    return !(bounds.width() > 0 && bounds.height() > 0);
}

/// Whole pixels that hold every pixel whose centre lies within `pixels`, and one more on each side for
/// rounding; within `target`.
Bounds wholePixels(const Bounds& pixels, const Bounds& target) {
    return Bounds{std::floor(pixels.xMin) - 1, std::floor(pixels.yMin) - 1, std::ceil(pixels.xMax) + 1,
                  std::ceil(pixels.yMax) + 1}
        .intersected(target);
}

/// The pixels of the target that the call paints over whole, hiding whatever was drawn there before: those
/// of an upright rectangle in one opaque picture, drawn without blending into what lies below. Empty for any
/// other call.
Bounds coveredBy(const Batch& batch, const Batch::Call& call, bool opaqueTexture, const Transform& toPixels,
                 const Bounds& target) {
    constexpr std::uint32_t kQuad = 6;
    if (!opaqueTexture || call.indexCount != kQuad || !call.stencils.empty() ||
        call.material.blend != Blend::Normal)
        return {};
    const auto indices = batch.indices().subspan(call.firstIndex, kQuad);
    Bounds box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const std::uint32_t index : indices) {
        const Batch::Vertex& vertex = batch.vertices()[index];
        if (vertex.color[3] != 255)
            return {};
        box = box.united({vertex.x, vertex.y, vertex.x, vertex.y});
    }
    // Two triangles with their corners at the box's, which together fill it.
    double area = 0;
    for (std::size_t first = 0; first < kQuad; first += 3) {
        const auto corner = [&](std::size_t at) { return batch.vertices()[indices[first + at]]; };
        for (std::size_t at = 0; at < 3; ++at)
            if ((corner(at).x != box.xMin && corner(at).x != box.xMax) ||
                (corner(at).y != box.yMin && corner(at).y != box.yMax))
                return {};
        area += std::abs((corner(1).x - corner(0).x) * (corner(2).y - corner(0).y) -
                         (corner(2).x - corner(0).x) * (corner(1).y - corner(0).y)) /
                2;
    }
    if (area < box.width() * box.height() * (1 - 1e-6))
        return {};
    // Only the pixels whose centres lie well inside, up to the target's edges.
    const Bounds pixels = toPixels.apply(box.intersected(call.clip));
    return {pixels.xMin <= target.xMin ? target.xMin : std::ceil(pixels.xMin) + 1,
            pixels.yMin <= target.yMin ? target.yMin : std::ceil(pixels.yMin) + 1,
            pixels.xMax >= target.xMax ? target.xMax : std::floor(pixels.xMax) - 1,
            pixels.yMax >= target.yMax ? target.yMax : std::floor(pixels.yMax) - 1};
}

bool within(const Bounds& inner, const Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.yMin >= outer.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}

/// Of what the call draws, in the target's pixels.
Bounds drawnBy(const Batch& batch, const Batch::Call& call, const Transform& toPixels) {
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const std::uint32_t index : batch.indices().subspan(call.firstIndex, call.indexCount)) {
        const Batch::Vertex& vertex = batch.vertices()[index];
        bounds = bounds.united({vertex.x, vertex.y, vertex.x, vertex.y});
    }
    return toPixels.apply(bounds.intersected(call.clip));
}

/// The window's pixels that the batch paints, where all that it paints is one picture, upright, untinted and
/// over those pixels one for one, as the launch image is: it can then be copied there as it lies. None for
/// any other batch.
std::optional<Renderer::Area> copiedArea(const Batch& batch, const Transform& toPixels,
                                         const Renderer::Area& area) {
    constexpr std::uint32_t kQuad = 6;
    if (batch.calls().size() != 1)
        return std::nullopt;
    const Batch::Call& call = batch.calls().front();
    const Texture* const texture = call.material.texture.get();
    if (!texture || call.indexCount != kQuad || !call.stencils.empty() ||
        call.material.blend != Blend::Normal)
        return std::nullopt;
    const auto indices = batch.indices().subspan(call.firstIndex, kQuad);
    Bounds box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const std::uint32_t index : indices) {
        const Batch::Vertex& vertex = batch.vertices()[index];
        box = box.united(toPixels.apply(Bounds{vertex.x, vertex.y, vertex.x, vertex.y}));
    }
    const PixelSize pixels = texture->pixels();
    constexpr double kNear = 1e-3;
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < kNear; };
    if (!whole(box.xMin) || !whole(box.yMin) || std::abs(box.width() - pixels.width) > kNear ||
        std::abs(box.height() - pixels.height) > kNear)
        return std::nullopt;
    const Bounds target = boundsOf(area);
    const Bounds clip = toPixels.apply(call.clip);
    for (const Bounds& outer : {target, clip})
        if (box.xMin < outer.xMin - kNear || box.yMin < outer.yMin - kNear || box.xMax > outer.xMax + kNear ||
            box.yMax > outer.yMax + kNear)
            return std::nullopt;
    // Each corner of the two triangles at a corner of the box, with the picture's own corner there: its first
    // row at the top, which is the window's last.
    double covered = 0;
    for (std::size_t first = 0; first < kQuad; first += 3) {
        std::array<Vec2, 3> corners;
        for (std::size_t at = 0; at < 3; ++at) {
            const Batch::Vertex& vertex = batch.vertices()[indices[first + at]];
            const Vec2 pixel = toPixels.apply(Vec2{vertex.x, vertex.y});
            if (vertex.color != std::array<std::uint8_t, 4>{255, 255, 255, 255} ||
                (std::abs(pixel.x - box.xMin) > kNear && std::abs(pixel.x - box.xMax) > kNear) ||
                (std::abs(pixel.y - box.yMin) > kNear && std::abs(pixel.y - box.yMax) > kNear) ||
                std::abs(vertex.u - (pixel.x - box.xMin) / box.width()) > kNear ||
                std::abs(vertex.v - (box.yMax - pixel.y) / box.height()) > kNear)
                return std::nullopt;
            corners[at] = pixel;
        }
        covered += std::abs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                            (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y)) /
                   2;
    }
    if (covered < box.width() * box.height() * (1 - 1e-6))
        return std::nullopt;
    return Renderer::Area{static_cast<int>(std::lround(box.xMin)), static_cast<int>(std::lround(box.yMin)),
                          pixels};
}

/// Of four bytes a pixel, in place. Answers whether every pixel is opaque.
bool swapRedAndBlue(std::span<std::uint8_t> bytes) {
    // Four pixels at a time, in one register: a picture the size of the window has most of a million, and
    // this comes before the first frame.
    using Pixels = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::uint32_t kGreenAndAlpha = 0xff00ff00U;
    constexpr std::uint32_t kLowest = 0x000000ffU;
    Pixels everyPixel = ~Pixels{};
    std::uint8_t* at = bytes.data();
    for (std::uint8_t* const end = at + bytes.size() / sizeof(Pixels) * sizeof(Pixels); at != end;
         at += sizeof(Pixels)) {
        Pixels pixels{};
        std::memcpy(&pixels, at, sizeof pixels);
        everyPixel &= pixels;
        pixels = (pixels & kGreenAndAlpha) | (pixels >> 16 & kLowest) | (pixels & kLowest) << 16;
        std::memcpy(at, &pixels, sizeof pixels);
    }
    bool opaque = true;
    for (std::size_t lane = 0; lane < 4; ++lane)
        opaque = opaque && everyPixel[lane] >> 24 == 0xffU;
    for (; at + 4 <= bytes.data() + bytes.size(); at += 4) {
        std::swap(at[0], at[2]);
        opaque = opaque && at[3] == 255;
    }
    return opaque;
}

/// Whether the context can copy between framebuffers, which OpenGL ES 2 can't.
bool canBlit() {
    const auto* const version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

bool hasExtension(std::string_view name) {
    const auto* const extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions)
        return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

} // namespace

Renderer::Renderer()
    : deadTextures_(std::make_shared<std::vector<GLuint>>()),
      white_({1, 1}, 1,
             [] {
                 return Bitmap{{1, 1}, {255, 255, 255, 255}};
             }),
      readers_(std::make_unique<WorkerQueue>(std::max(1U, std::thread::hardware_concurrency()))) {
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);

    using Vertex = Batch::Vertex;
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {kPosition, kUv, kColor})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    // The rows of a packed picture of an odd width end halfway through four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    canCopy_ = canBlit();
    windowOrder_ = hasExtension("GL_EXT_texture_format_BGRA8888");
}

Renderer::~Renderer() {
    glDeleteBuffers(2, buffers_.data());
    for (const auto& [stencilCount, program] : programs_)
        glDeleteProgram(program.id);
}

void Renderer::drawToWindow(const Batch& batch, const Area& area) {
    clear(1);
    const Transform toPixels = toWindow(batch, area);
    if (const std::optional<Area> copied = canCopy_ ? copiedArea(batch, toPixels, area) : std::nullopt)
        if (copyToWindow(*batch.calls().front().material.texture, *copied))
            return;
    draw(batch, area, toPixels);
}

bool Renderer::copyToWindow(const Texture& texture, const Area& area) {
    // Only a picture sent for copying: one sent to be drawn may be in another order or packed, which the
    // driver would have to convert, as costly as drawing it.
    if (texture.mipmapped_ || (texture.uploaded_ && !texture.uploaded_->forCopies))
        return false;
    if (!texture.uploaded_) {
        Result<Bitmap> fetched = texture.fetch();
        if (!fetched || fetched->size != texture.pixels())
            return false;
        std::vector<std::uint8_t>& bytes = fetched->bytes;
        // A desktop's window keeps blue, green, red and alpha, in the order of the bytes: a picture in any
        // other order would be converted on the way, by drawing it.
        bool opaque = true;
        if (windowOrder_)
            opaque = swapRedAndBlue(bytes);
        else
            for (std::size_t at = 3; at < bytes.size(); at += 4)
                opaque = opaque && bytes[at] == 255;
        const GLenum format = windowOrder_ ? GL_BGRA_EXT : GL_RGBA;
        GLuint id = 0;
        glGenTextures(1, &id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), area.size.width, area.size.height, 0,
                     format, GL_UNSIGNED_BYTE, bytes.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        texture.uploaded_ = std::make_shared<Texture::Uploaded>(id, deadTextures_, opaque);
        texture.uploaded_->forCopies = true;
    }
    // A copy of a picture that is clear anywhere would leave the window clear there, where drawing it leaves
    // the black below.
    if (!texture.uploaded_->opaque)
        return false;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.uploaded_->id,
                           0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glDisable(GL_SCISSOR_TEST);
        // The picture's first row is the framebuffer's first, at its bottom, and goes to the top of the
        // window.
        glBlitFramebuffer(0, 0, area.size.width, area.size.height, area.x, area.y + area.size.height,
                          area.x + area.size.width, area.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

void Renderer::drawChangesToWindow(const Batch& batch, const Area& area, std::span<const Bounds> changed) {
    if (changed.size() == 1 && changed.front() == batch.view())
        return drawToWindow(batch, area);
    const Transform toPixels = toWindow(batch, area);
    std::vector<Bounds> limits;
    for (const Bounds& content : changed)
        if (const Bounds pixels = wholePixels(toPixels.apply(content), boundsOf(area)); !isEmpty(pixels))
            limits.push_back(pixels);
    if (!limits.empty())
        draw(batch, area, toPixels, limits);
}

Bitmap Renderer::drawToBitmap(const Batch& batch, PixelSize size) {
    const GLuint target = createTexture(size, nullptr, false);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    clear(0);
    const Area area{.size = size};
    draw(batch, area, mapping(batch.view(), boundsOf(area)));
    Bitmap bitmap = Bitmap::blank(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    return bitmap;
}

void Renderer::draw(const Batch& batch, const Area& area, const Transform& toPixels,
                    std::span<const Bounds> limits) {
    glDeleteTextures(static_cast<GLsizei>(deadTextures_->size()), deadTextures_->data());
    deadTextures_->clear();

    upload(batch);
    // The first frame of a screen may need a shader as well as pictures, which takes as long as reading one.
    uploadNewTextures(batch, [&] {
        for (const Batch::Call& call : batch.calls())
            static_cast<void>(programFor(stencilsOf(call).size()));
    });
    glViewport(area.x, area.y, area.size.width, area.size.height);
    glEnable(GL_SCISSOR_TEST);
    const Transform projection = mapping(boundsOf(area), {-1, -1, 1, 1}) * toPixels;

    // What each call draws, and whether a later one hides it all.
    const std::span<const Batch::Call> calls = batch.calls();
    std::vector<Bounds> drawn(calls.size());
    std::vector<bool> hidden(calls.size());
    std::vector<Bounds> covers;
    for (std::size_t index = calls.size(); index-- > 0;) {
        const Batch::Call& call = calls[index];
        if (isEmpty(call.clip))
            continue;
        drawn[index] = wholePixels(drawnBy(batch, call, toPixels), boundsOf(area));
        hidden[index] =
            std::ranges::any_of(covers, [&](const Bounds& cover) { return within(drawn[index], cover); });
        const Texture* const texture = call.material.texture.get();
        const bool opaque = texture && texture->uploaded_ && texture->uploaded_->opaque;
        if (const Bounds cover = coveredBy(batch, call, opaque, toPixels, boundsOf(area)); !isEmpty(cover))
            covers.push_back(cover);
    }
    const auto drawCall = [&](const Batch::Call& call, const Bounds& scissor) {
        applyScissor(scissor);
        applyMaterial(call, projection);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       bufferOffset(call.firstIndex * sizeof(GLuint)));
    };
    if (limits.empty()) {
        for (std::size_t index = 0; index < calls.size(); ++index)
            if (!isEmpty(calls[index].clip) && !hidden[index])
                drawCall(calls[index], toPixels.apply(calls[index].clip));
        return;
    }
    // Each rectangle is drawn again whole, with every call that reaches into it, in order.
    for (const Bounds& limit : limits) {
        applyScissor(limit);
        // Where an opaque picture paints over all of the rectangle, such as a screen's background, clearing
        // it first would change nothing.
        if (std::ranges::none_of(covers, [&](const Bounds& cover) { return within(limit, cover); })) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (std::size_t index = 0; index < calls.size(); ++index) {
            const Batch::Call& call = calls[index];
            const Bounds scissor = toPixels.apply(call.clip).intersected(limit);
            if (!isEmpty(call.clip) && !hidden[index] && !isEmpty(scissor) && drawn[index].overlaps(limit))
                drawCall(call, scissor);
        }
    }
}

void Renderer::upload(const Batch& batch) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size_bytes()),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices().size_bytes()),
                 batch.indices().data(), GL_STREAM_DRAW);
}

void Renderer::uploadNewTextures(const Batch& batch, const std::function<void()>& meanwhile) {
    std::vector<const Texture*> textures;
    std::vector<const Texture*> inBands;
    const auto add = [&](const TexturePtr& texture) {
        // A picture that was sent to be copied to the window is sent again once it is drawn, packed as any
        // other: it would otherwise hold twice the memory for as long as it is shown.
        if (texture && texture->uploaded_ && texture->uploaded_->forCopies)
            texture->uploaded_.reset();
        if (!texture || texture->uploaded_ || std::ranges::find(textures, texture.get()) != textures.end() ||
            std::ranges::find(inBands, texture.get()) != inBands.end())
            return;
        // Mipmaps are made from the whole picture.
        const bool large =
            !texture->file_.empty() && !texture->mipmapped_ && texture->bytes() >= kLeastBytesInBands;
        (large ? inBands : textures).push_back(texture.get());
    };
    for (const Batch::Call& call : batch.calls()) {
        add(call.material.texture);
        for (const Batch::Stencil& stencil : call.stencils)
            add(stencil.texture);
    }
    // A new screen brings several pictures at once, which are read side by side and each sent to the graphics
    // card as soon as it is read.
    // Each is packed where it is read, side by side with the others and with what `meanwhile` does, rather
    // than one after another here: the launch image alone took some 6 ms to pack before the first frame.
    Texture::fetchAll(
        *readers_, textures, kMostBytesInReading,
        [&](std::size_t index, Result<Bitmap> bitmap) { uploadRead(*textures[index], std::move(bitmap)); },
        meanwhile,
        [](const Texture& texture, Bitmap& bitmap) {
            if (!texture.mipmapped_)
                packOpaque(bitmap.bytes, bitmap.size);
        });
    // The largest come last, one at a time: each then takes little more than its own texture while it is
    // read, and the others, each held whole beside the driver's copy for a moment, came while less was on the
    // graphics card.
    for (const Texture* texture : inBands)
        if (!uploadInBands(*texture))
            upload(*texture, texture->fetch());
    // Reading pictures leaves freed memory all over the heap, of the driver's copying too, which the
    // allocator would otherwise keep in hand.
    if (!textures.empty() || !inBands.empty())
        malloc_trim(0);
}

void Renderer::upload(const Texture& texture, Result<Bitmap> fetched) {
    // A picture that can't be had has been reported by its source, and is drawn as nothing.
    Bitmap bitmap = fetched ? *std::move(fetched) : Bitmap::blank({1, 1});
    // The mipmaps are made here rather than by the driver: Mesa makes them by drawing, and then keeps the
    // pictures sent to it just before until it next makes mipmaps, long after they were let go. A screen's
    // sheets stayed in memory after it had gone, 9 MiB of home's, until a later screen's sparks came.
    std::vector<Bitmap> smaller = texture.mipmapped_ ? smallerLevels(bitmap) : std::vector<Bitmap>{};
    const bool packed = packOpaque(bitmap.bytes, bitmap.size);
    // A mean of opaque pixels is opaque, so every level packs as the picture did.
    if (packed)
        for (Bitmap& level : smaller)
            packOpaque(level.bytes, level.size);
    texture.uploaded_ = std::make_shared<Texture::Uploaded>(
        createTexture(bitmap.size, bitmap.bytes.data(), packed, smaller), deadTextures_, packed);
}

void Renderer::uploadRead(const Texture& texture, Result<Bitmap> read) {
    if (!read || texture.mipmapped_)
        return upload(texture, std::move(read));
    const bool packed = isPacked(*read);
    texture.uploaded_ = std::make_shared<Texture::Uploaded>(
        createTexture(read->size, read->bytes.data(), packed), deadTextures_, packed);
}

bool Renderer::uploadInBands(const Texture& texture) {
    // Only a shipped file is named, which nothing changes while the game runs.
    const MappedFile file(texture.file_);
    std::optional<PngBands> bands = PngBands::open(file.bytes());
    if (!bands)
        return false;
    const PixelSize size = bands->size();
    // A picture with an alpha channel stays in 32 bits a pixel even where every pixel turns out opaque, which
    // is only known once it is all read.
    const bool packed = !bands->hasAlpha();
    const GLuint id = createTexture(size, nullptr, packed);
    const int rows = std::max(1, static_cast<int>(kBytesOfABand / (std::size_t{4} * size.width)));
    // Found as the bands go by, as `Texture::fetchAll` finds it in a whole picture; an opaque one has ink
    // everywhere.
    std::optional<InkCells::Finder> ink;
    if (!packed)
        ink.emplace(size);
    std::vector<std::uint8_t> pixels;
    while (bands->rowsRead() < size.height) {
        const int first = bands->rowsRead();
        if (!bands->read(rows, pixels)) {
            glDeleteTextures(1, &id);
            return false;
        }
        const int count = bands->rowsRead() - first;
        if (ink)
            ink->add(std::span(pixels).first(std::size_t{4} * size.width * count));
        if (packed)
            packOpaque(pixels, {size.width, count}, first);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.width, count, packed ? GL_RGB : GL_RGBA,
                        packed ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, pixels.data());
    }
    texture.uploaded_ = std::make_shared<Texture::Uploaded>(id, deadTextures_, packed);
    if (ink)
        texture.ink_ = std::move(*ink).take();
    return true;
}

void Renderer::applyMaterial(const Batch::Call& call, const Transform& projection) {
    const auto stencils = stencilsOf(call);
    const Program& program = programFor(stencils.size());
    glUseProgram(program.id);

    std::vector<GLfloat> rows;
    appendRows(rows, projection);
    glUniform3fv(program.projection, 2, rows.data());

    rows.clear();
    unsigned unit = 0;
    for (const Batch::Stencil& stencil : stencils) {
        bind(stencil.texture.get(), ++unit, Wrap::ClampToEdge, Wrap::ClampToEdge);
        appendRows(rows, stencil.toUnit);
    }
    if (!stencils.empty())
        glUniform3fv(program.stencilRows, static_cast<GLsizei>(2 * stencils.size()), rows.data());

    bind(call.material.texture.get(), 0, call.material.wrapX, call.material.wrapY);
    applyBlend(call.material.blend);
}

void Renderer::prepareAhead() {
    for (std::size_t stencilCount = 0; stencilCount <= kStencilsPreparedAhead; ++stencilCount)
        if (!programs_.contains(stencilCount)) {
            static_cast<void>(programFor(stencilCount));
            return;
        }
}

const Renderer::Program& Renderer::programFor(std::size_t stencilCount) {
    Program& program = programs_[stencilCount];
    if (program.id == 0) {
        const GLuint id = linkProgram(stencilCount);
        program = {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "stencilRows")};
        glUseProgram(id);
        for (std::size_t i = 0; i < stencilCount; ++i)
            glUniform1i(glGetUniformLocation(id, fmt::format("stencil{}", i).c_str()),
                        static_cast<GLint>(i + 1));
    }
    return program;
}

void Renderer::bind(const Texture* texture, unsigned unit, Wrap wrapX, Wrap wrapY) {
    if (!texture)
        texture = &white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture->uploaded_)
        upload(*texture, texture->fetch());
    glBindTexture(GL_TEXTURE_2D, texture->uploaded_->id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(wrapY));
}

} // namespace mw
