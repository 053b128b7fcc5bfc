/// Preloaded into a program that draws with SDL and OpenGL ES, it writes a line for each frame shown to the
/// file that MOONWARDEN_PROBE names:
///
///     frame MILLISECONDS RESIDENT_KIB DRAW_CALLS
///
/// The milliseconds count from MOONWARDEN_PROBE_START, nanoseconds of the system's clock taken just before
/// the program was started; the draw calls are those since the frame before.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int output = -1;
long long startNs = 0;
long drawCalls = 0;

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long residentKib() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

__attribute__((constructor)) void open() {
    const char* file = std::getenv("MOONWARDEN_PROBE");
    const char* start = std::getenv("MOONWARDEN_PROBE_START");
    if (file)
        output = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    startNs = start ? std::atoll(start) : nowNs();
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

void SDL_GL_SwapWindow(void* window) {
    static const auto swap = next<void (*)(void*)>("SDL_GL_SwapWindow");
    swap(window);
    if (output >= 0) {
        char line[96];
        const int length = std::snprintf(line, sizeof line, "frame %.1f %ld %ld\n", (nowNs() - startNs) / 1e6,
                                         residentKib(), drawCalls);
        if (length > 0) [[maybe_unused]]
            const ssize_t written = write(output, line, static_cast<size_t>(length));
    }
    drawCalls = 0;
}

void glDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    static const auto draw = next<void (*)(unsigned, int, unsigned, const void*)>("glDrawElements");
    ++drawCalls;
    draw(mode, count, type, indices);
}

void glDrawArrays(unsigned mode, int first, int count) {
    static const auto draw = next<void (*)(unsigned, int, int)>("glDrawArrays");
    ++drawCalls;
    draw(mode, first, count);
}
}
