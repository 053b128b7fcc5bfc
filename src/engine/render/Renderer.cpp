#include "engine/render/Renderer.h"

#include "engine/render/Bitmap.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>

namespace mw {

struct Texture::Uploaded {
    // Spelled out for compilers that can't yet make an aggregate from parentheses.
    Uploaded(GLuint id, std::weak_ptr<std::vector<GLuint>> deadTextures)
        : id(id), deadTextures(std::move(deadTextures)) {}
    Uploaded(const Uploaded&) = delete;
    Uploaded& operator=(const Uploaded&) = delete;

    GLuint id = 0;
    std::weak_ptr<std::vector<GLuint>> deadTextures;

    ~Uploaded() {
        if (const auto dead = deadTextures.lock())
            dead->push_back(id);
    }
};

namespace {

/// Eight texture units are guaranteed, and one holds the picture. Only the innermost masks count beyond this.
constexpr std::size_t kMaxStencils = 7;
/// Of the pictures being read for one frame and not yet on the graphics card. Enough for two or three sheets
/// to be read side by side, and little beside the larger sheets that a screen is drawn from.
constexpr std::size_t kMostBytesInReading = std::size_t{8} << 20;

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

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw Error(fmt::format("The graphics driver refused a shader: {}", log.data()));
    }
    return program;
}

GLuint createTexture(PixelSize size, const std::uint8_t* bytes, bool mipmapped) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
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

/// OpenGL takes an offset into the bound buffer as a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void clear(GLfloat alpha) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer()
    : deadTextures_(std::make_shared<std::vector<GLuint>>()), white_({1, 1}, 1, [] {
          return Bitmap{{1, 1}, {255, 255, 255, 255}};
      }) {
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
}

Renderer::~Renderer() {
    glDeleteBuffers(2, buffers_.data());
    for (const auto& [stencilCount, program] : programs_)
        glDeleteProgram(program.id);
}

void Renderer::drawToWindow(const Batch& batch, const Area& area) {
    clear(1);
    Bounds upsideDown = boundsOf(area);
    std::swap(upsideDown.yMin, upsideDown.yMax);
    draw(batch, area, mapping(batch.view(), upsideDown));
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

void Renderer::draw(const Batch& batch, const Area& area, const Transform& toPixels) {
    glDeleteTextures(static_cast<GLsizei>(deadTextures_->size()), deadTextures_->data());
    deadTextures_->clear();

    upload(batch);
    uploadNewTextures(batch);
    glViewport(area.x, area.y, area.size.width, area.size.height);
    glEnable(GL_SCISSOR_TEST);
    const Transform projection = mapping(boundsOf(area), {-1, -1, 1, 1}) * toPixels;
    for (const Batch::Call& call : batch.calls()) {
        if (!(call.clip.width() > 0 && call.clip.height() > 0))
            continue;
        applyScissor(toPixels.apply(call.clip));
        applyMaterial(call, projection);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       bufferOffset(call.firstIndex * sizeof(GLuint)));
    }
}

void Renderer::upload(const Batch& batch) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size_bytes()),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices().size_bytes()),
                 batch.indices().data(), GL_STREAM_DRAW);
}

void Renderer::uploadNewTextures(const Batch& batch) {
    std::vector<const Texture*> textures;
    const auto add = [&](const TexturePtr& texture) {
        if (texture && !texture->uploaded_ && std::ranges::find(textures, texture.get()) == textures.end())
            textures.push_back(texture.get());
    };
    for (const Batch::Call& call : batch.calls()) {
        add(call.material.texture);
        for (const Batch::Stencil& stencil : call.stencils)
            add(stencil.texture);
    }
    // A new screen brings several pictures at once, which are read side by side and each sent to the graphics
    // card as soon as it is read.
    Texture::fetchAll(textures, kMostBytesInReading, [&](std::size_t index, Result<Bitmap> bitmap) {
        upload(*textures[index], std::move(bitmap));
    });
}

void Renderer::upload(const Texture& texture, Result<Bitmap> fetched) {
    // A picture that can't be had has been reported by its source, and is drawn as nothing.
    const Bitmap bitmap = fetched ? *std::move(fetched) : Bitmap::blank({1, 1});
    texture.uploaded_ = std::make_shared<Texture::Uploaded>(
        createTexture(bitmap.size, bitmap.bytes.data(), texture.mipmapped_), deadTextures_);
}

void Renderer::applyMaterial(const Batch::Call& call, const Transform& projection) {
    const auto stencils = std::span(call.stencils).last(std::min(call.stencils.size(), kMaxStencils));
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
