/// The least that a game in a window costs: SDL, a window of the asked size with an OpenGL ES 2 context made
/// as the game makes its own, one cleared frame, and then waiting until it is closed.
///
/// With `--quad` it draws one quad over the whole window 60 times a second instead, a picture of the window's
/// size blended over the last frame in a tint that changes each frame: the least that a screen costs on which
/// something moves all the time, drawn as the game draws its pictures.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

/// Binds a program, a picture of `width` by `height` and a quad over the whole view, and answers where the
/// quad's tint is set.
GLint prepareQuad(int width, int height) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, "attribute vec2 position; varying vec2 uv;"
                                                       "void main() { uv = position * 0.5 + 0.5;"
                                                       " gl_Position = vec4(position, 0.0, 1.0); }"));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER,
                                     "precision highp float; uniform sampler2D picture;"
                                     " uniform vec4 tint; varying vec2 uv;"
                                     "void main() { gl_FragColor = texture2D(picture, uv) * tint; }"));
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);

    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    for (std::size_t at = 0; at < pixels.size(); ++at)
        pixels[at] = static_cast<std::uint8_t>(at % 4 == 3 ? 224 : (at / 4 * 7 + at % 4 * 50) % 224);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    static constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    return glGetUniformLocation(program, "tint");
}

/// Draws until the window is closed, one frame each 1/60 s.
void drawQuads(SDL_Window* window, int width, int height) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kStep =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const GLint tint = prepareQuad(width, height);
    Clock::time_point next = Clock::now();
    for (int frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return;
        const float shade = 0.8F + 0.002F * static_cast<float>(frame % 100);
        glUniform4f(tint, shade, shade, shade, shade);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        next = std::max(next + kStep, Clock::now() - kStep);
        std::this_thread::sleep_until(next);
    }
}

/// Shows one cleared frame, again whenever the window is exposed, until it is closed.
void waitForClosing(SDL_Window* window) {
    for (bool open = true, shown = false; open;) {
        if (!shown) {
            glClearColor(0.1F, 0.1F, 0.2F, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
            shown = true;
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) && event.type == SDL_QUIT)
            open = false;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            shown = false;
    }
}

} // namespace

int main(int argc, char** argv) {
    int width = 640;
    int height = 1136;
    bool quad = false;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--quad") == 0) {
            quad = true;
        } else if (std::sscanf(argv[index], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "Usage: moonwarden-bare-window [WIDTHxHEIGHT] [--quad]\n");
            return EXIT_FAILURE;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Cannot reach the display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "Cannot open a window with OpenGL ES 2: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);

    if (quad)
        drawQuads(window, width, height);
    else
        waitForClosing(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
