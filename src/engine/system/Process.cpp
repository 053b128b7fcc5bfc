/*
 * Launches a program detached from the game and watches it briefly. start() has spawn() create the
 * child, then leaves a detached thread waiting in endsWell(), whose verdict comes back through a
 * future if it arrives in time.
 */
#include "engine/system/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <future>
#include <optional>
#include <thread>

namespace mw::process {
namespace {

// Takes its own copy of the arguments, as posix_spawnp() wants writable, null-terminated strings.
// There must be at least one, which start() checks.
std::optional<pid_t> spawn(std::vector<std::string> arguments) {
    std::vector<char*> vector;
    for (std::string& argument : arguments) {
        if (argument.find('\0') != std::string::npos)
            return std::nullopt;
        vector.push_back(argument.data());
    }
    vector.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // In a session of its own the program outlives the game's terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    // A signal mask is inherited, so without this the program would start with the calling
    // thread's signals blocked.
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    // The error is the return value, not errno.
    const int error = posix_spawnp(&child, vector.front(), &files, &attributes, vector.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool endsWell(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A program killed by a signal counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool start(const std::vector<std::string>& arguments, std::chrono::milliseconds patience) {
    const auto child = arguments.empty() ? std::nullopt : spawn(arguments);
    if (!child)
        return false;
    // The thread shares nothing with the game; it is there so that no dead child lingers.
    std::packaged_task<bool()> wait([id = *child] { return endsWell(id); });
    auto outcome = wait.get_future();
    std::thread(std::move(wait)).detach();
    // get() would block while the program runs, so the timeout is tested first. Dropping a
    // packaged_task's future doesn't wait, unlike one from std::async.
    return outcome.wait_for(patience) == std::future_status::timeout || outcome.get();
}

} // namespace mw::process
