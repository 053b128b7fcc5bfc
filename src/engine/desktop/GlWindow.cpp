#include "engine/desktop/GlWindow.h"

#include "engine/render/Renderer.h"

#include <EGL/egl.h>
#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals. Were it unloaded, they would be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace mw {
namespace {

SDL_Window* createWindow(const std::string& title, PixelSize size, std::uint32_t flags) {
    // Through EGL the window's picture can be kept from one frame to the next (`keepsPicture`).
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const auto create = [&] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags | SDL_WINDOW_OPENGL);
    };
    if (SDL_Window* const window = create())
        return window;
    // A system without EGL may still have its own way to OpenGL ES.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    return create();
}

/// Asks that the current context's window keep what was drawn in it after each swap, which a driver may
/// refuse.
bool keepPicture() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace

VideoSystem::VideoSystem(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        // Without a window to close, nobody would hear the quit events that signals are turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("Cannot reach the display: ") + SDL_GetError());
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const VideoSystem&, const std::string& title, PixelSize size, std::uint32_t flags)
    : window_(createWindow(title, size, flags), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_)
        throw Error(std::string("Cannot open a window with OpenGL ES 2: ") + SDL_GetError());
    keepsPicture_ = keepPicture();
    renderer_ = std::make_unique<Renderer>();
}

GlWindow::~GlWindow() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

Renderer& GlWindow::renderer() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    return *renderer_;
}

} // namespace mw
