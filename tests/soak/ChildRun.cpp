/*
 * Forks a child to run a piece of play under write faults and turns the way it ended into a
 * ChildEnding. Two pipes lead back: one carries whatever the play itself writes, the other a tally
 * of writes sent after the play returns. The parent reads both to their end before it waits for
 * the exit status, which then decides between the three kinds.
 */
#include "soak/ChildRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

namespace mw::test::soak {
namespace {

// Exit code 0 is left for a child that reached the fault and lived on.
constexpr int kFinished = 10;
constexpr int kFailed = 11;

// Returns only once every write end of the pipe is closed, so the parent must close its own copies
// first.
std::string readAll(int file) {
    std::string bytes;
    char chunk[512];
    for (ssize_t count; (count = ::read(file, chunk, sizeof chunk)) != 0;)
        if (count > 0)
            bytes.append(chunk, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    return bytes;
}

} // namespace

ChildEnding runInChild(const TestFolders& folders, const std::function<void(StorageFaults&, int)>& play,
                       Seconds limit) {
    int line[2];
    int tally[2];
    if (::pipe(line) != 0 || ::pipe(tally) != 0)
        throw std::runtime_error("No pipe");
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    // The child inherits this count through the fork, so only failures beyond it are its own.
    const int failedBefore = failures();
    // Whatever waits in a buffer would be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(line[0]);
        ::close(tally[0]);
        ::alarm(static_cast<unsigned>(limit.count()));
        int code = 0;
        {
            // The inner scope destroys the faults before the exit, as _exit runs no destructors.
            StorageFaults faults(folders.documents.path());
            try {
                play(faults, line[1]);
                // With the fault at write 5, 3 writes give kFinished, while 5 give 0.
                code = faults.writes() < faults.faultAt() ? kFinished : 0;
                const long writes = faults.writes();
                std::string tallied(reinterpret_cast<const char*>(&writes), sizeof writes);
                for (const std::string& file : faults.writtenFiles())
                    tallied.append(file).push_back('\n');
                static_cast<void>(::write(tally[1], tallied.data(), tallied.size()));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "The child's play threw: %s\n", error.what());
                code = kFailed;
            }
        }
        if (failures() > failedBefore)
            code = kFailed;
        // _exit flushes no stdio buffers, so messages would be lost without this.
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(line[1]);
    ::close(tally[1]);
    ChildEnding ending{.kind = ChildEnding::Kind::Broke, .told = readAll(line[0])};
    // A child killed during play sends no tally, which leaves `writes` at 0 and `written` empty.
    if (const std::string counted = readAll(tally[0]); counted.size() >= sizeof ending.writes) {
        std::memcpy(&ending.writes, counted.data(), sizeof ending.writes);
        std::istringstream files(counted.substr(sizeof ending.writes));
        for (std::string file; std::getline(files, file);)
            ending.written.push_back(file);
    }
    ::close(line[0]);
    ::close(tally[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Killed at the write, or alive through a full disk.
    const bool faulted = WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0;
    if (faulted)
        ending.kind = ChildEnding::Kind::Faulted;
    else if (WIFSIGNALED(status))
        ending.description =
            WTERMSIG(status) == SIGALRM ? "hung" : std::string("died of ") + strsignal(WTERMSIG(status));
    else if (WEXITSTATUS(status) == kFinished)
        ending.kind = ChildEnding::Kind::Finished;
    else
        ending.description = "failed a check of its own (see above)";
    return ending;
}

} // namespace mw::test::soak
