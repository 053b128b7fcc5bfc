/// Preloaded into a program that draws with SDL and OpenGL ES, it writes a line for each frame shown to the
/// file that MOONWARDEN_PROBE names:
///
///     frame MILLISECONDS RESIDENT_KIB DRAW_CALLS HEAP_PEAK_KIB HEAP_KIB
///
/// The milliseconds count from MOONWARDEN_PROBE_START, nanoseconds of the system's clock taken just before
/// the program was started; the draw calls are those since the frame before. The first line ends with one
/// figure more, PROCESSOR_MS: the processor time that the program ran up to that frame, its main thread's
/// and the most of any other thread's, such as one that read pictures for it or the driver's. With the
/// machine to itself that is about the time on the clock that the way to the first frame takes; a busy
/// machine stretches it far less. The heap's peak is the most
/// that the program held allocated at once since then, and the last figure what it holds as the frame is
/// shown; the graphics driver's own allocations count too, and with a software rasterizer they hold the
/// pictures on the "graphics card". A program that wants the figures of its own frames finds them with
/// `dlsym` as `moonwardenProbeHeapPeakKib` and `moonwardenProbeHeapKib`.
///
/// On SIGUSR1 it saves the next frame shown, as the window has it, to the file that MOONWARDEN_PROBE_SHOT
/// names: a line "WIDTH HEIGHT" and then the pixels, four bytes each, from the bottom row up.
///
/// With MOONWARDEN_PROBE_FIRST_FRAME set, the program ends as soon as its first frame is shown, so that
/// what it does up to it can be counted, as callgrind counts the instructions of all its threads.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

int output = -1;
const char* shotFile = nullptr;
bool endAtFirstFrame = false;
volatile std::sig_atomic_t shotWanted = 0;
long long startNs = 0;
long drawCalls = 0;

/// Bytes allocated now and the most since the last frame shown, and both as they were when it was shown.
std::atomic<long long> heapNow{0};
std::atomic<long long> heapPeak{0};
std::atomic<long long> lastFrameHeap{0};
std::atomic<long long> lastFrameHeapPeak{0};

void counted(void* block) {
    if (!block)
        return;
    const auto size = static_cast<long long>(malloc_usable_size(block));
    const long long now = heapNow.fetch_add(size, std::memory_order_relaxed) + size;
    for (long long peak = heapPeak.load(std::memory_order_relaxed);
         now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed);)
        ;
}

void uncounted(void* block) {
    if (block)
        heapNow.fetch_sub(static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
}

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

/// The nanoseconds that a thread of this program has run, to the nanosecond.
long long threadRunNs(const char* thread) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%s/schedstat", thread);
    long long ran = 0;
    if (FILE* schedstat = std::fopen(path, "r")) {
        if (std::fscanf(schedstat, "%lld", &ran) != 1)
            ran = 0;
        std::fclose(schedstat);
    }
    return ran;
}

/// The main thread's run time and the most that any other thread has run, in ms.
double processorAlongThePathMs() {
    const long long main = getpid();
    long long own = 0;
    long long helper = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const long long ran = threadRunNs(task->d_name);
            if (std::atoll(task->d_name) == main)
                own = ran;
            else
                helper = std::max(helper, ran);
        }
        closedir(tasks);
    }
    return static_cast<double>(own + helper) / 1e6;
}

__attribute__((constructor)) void open() {
    const char* file = std::getenv("MOONWARDEN_PROBE");
    const char* start = std::getenv("MOONWARDEN_PROBE_START");
    if (file)
        output = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    startNs = start ? std::atoll(start) : nowNs();
    shotFile = std::getenv("MOONWARDEN_PROBE_SHOT");
    endAtFirstFrame = std::getenv("MOONWARDEN_PROBE_FIRST_FRAME") != nullptr;
    if (shotFile)
        std::signal(SIGUSR1, [](int) { shotWanted = 1; });
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// What the window is about to show.
void saveShot(void* window) {
    static const auto drawableSize = next<void (*)(void*, int*, int*)>("SDL_GL_GetDrawableSize");
    static const auto readPixels =
        next<void (*)(int, int, int, int, unsigned, unsigned, void*)>("glReadPixels");
    int width = 0;
    int height = 0;
    drawableSize(window, &width, &height);
    const std::size_t bytes =
        std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* const pixels = static_cast<unsigned char*>(__libc_malloc(bytes));
    constexpr unsigned kRgba = 0x1908;
    constexpr unsigned kUnsignedByte = 0x1401;
    readPixels(0, 0, width, height, kRgba, kUnsignedByte, pixels);
    if (FILE* shot = std::fopen(shotFile, "wb")) {
        std::fprintf(shot, "%d %d\n", width, height);
        std::fwrite(pixels, 1, bytes, shot);
        std::fclose(shot);
    }
    __libc_free(pixels);
}

} // namespace

extern "C" {

// The heap is counted by standing in for the allocator's entry points and passing each call on to it.

void* malloc(size_t size) noexcept {
    void* const block = __libc_malloc(size);
    counted(block);
    return block;
}

void* calloc(size_t count, size_t size) noexcept {
    void* const block = __libc_calloc(count, size);
    counted(block);
    return block;
}

void* realloc(void* block, size_t size) noexcept {
    const auto before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void* const moved = __libc_realloc(block, size);
    if (moved || size == 0)
        heapNow.fetch_sub(before, std::memory_order_relaxed);
    counted(moved);
    return moved;
}

void free(void* block) noexcept {
    uncounted(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) noexcept {
    void* const block = __libc_memalign(alignment, size);
    counted(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) noexcept {
    void* const block = memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void* valloc(size_t size) noexcept {
    return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
}

long moonwardenProbeHeapPeakKib() {
    return static_cast<long>(lastFrameHeapPeak.load() / 1024);
}

long moonwardenProbeHeapKib() {
    return static_cast<long>(lastFrameHeap.load() / 1024);
}

void SDL_GL_SwapWindow(void* window) {
    static const auto swap = next<void (*)(void*)>("SDL_GL_SwapWindow");
    if (shotWanted && shotFile) {
        shotWanted = 0;
        saveShot(window);
    }
    swap(window);
    lastFrameHeap = heapNow.load();
    lastFrameHeapPeak = heapPeak.exchange(lastFrameHeap);
    if (output >= 0) {
        static bool first = true;
        char processor[32] = "";
        if (first)
            std::snprintf(processor, sizeof processor, " %.1f", processorAlongThePathMs());
        first = false;
        char line[160];
        const int length = std::snprintf(
            line, sizeof line, "frame %.1f %ld %ld %ld %ld%s\n", static_cast<double>(nowNs() - startNs) / 1e6,
            residentKib(), drawCalls, moonwardenProbeHeapPeakKib(), moonwardenProbeHeapKib(), processor);
        if (length > 0) [[maybe_unused]]
            const ssize_t written = write(output, line, static_cast<size_t>(length));
    }
    drawCalls = 0;
    if (endAtFirstFrame)
        _exit(0);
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
