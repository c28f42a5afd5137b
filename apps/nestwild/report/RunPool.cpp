/*
 * Runs jobs as child processes, a limited number at a time, and passes on their standard output
 * line by line. Run is the one loop: it fills free places through Start, polls the pipes, lets
 * Drain read those that are ready, and collects a child's status with Wait once its output has
 * ended. The handlers are called from that loop, so a slow one holds up the reading.
 */
#include "RunPool.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace report {

namespace {

// The longest sleep in poll, so that onTick still comes round while the children print nothing.
constexpr int TickMilliseconds = 250;

// Runs in the child between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeJob(const std::string& program, const std::vector<char*>& argv, int output,
                            const char* errorPath) {
    const int input = open("/dev/null", O_RDONLY);
    const int errors = open(errorPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The descriptors made by dup2 do not inherit close-on-exec, so the job keeps its standard
    // streams while both original pipe ends close at exec.
    if (input < 0 || errors < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0) {
        // _exit, not exit: the parent's exit handlers and copied output buffers must not run or be
        // flushed a second time in the child.
        _exit(127);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

bool RunPool::Start(const Job& job, std::size_t index, Running& running) const {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return false;
    }
    // Built before the fork: the child must not allocate.
    std::vector<char*> argv;
    argv.reserve(job.arguments.size() + 1);
    for (const std::string& argument : job.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        BecomeJob(_program, argv, pipeEnds[1], job.errorPath.c_str());
    }
    // The parent must give up its write end, or read would never report the end of the output.
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return false;
    }
    running = Running{index, pid, pipeEnds[0], {}};
    return true;
}

bool RunPool::Drain(Running& running, const LineHandler& onLine) {
    char buffer[4096];
    const ssize_t count = read(running.output, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
        return true;
    }
    if (count <= 0) {
        // A last line without a newline is still delivered.
        if (!running.pending.empty()) {
            onLine(running.job, running.pending);
        }
        return false;
    }
    // A read can end in the middle of a line; the rest waits in `pending` for the next one.
    running.pending.append(buffer, static_cast<std::size_t>(count));
    std::size_t end = 0;
    while ((end = running.pending.find('\n')) != std::string::npos) {
        onLine(running.job, running.pending.substr(0, end));
        running.pending.erase(0, end + 1);
    }
    return true;
}

int RunPool::Wait(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return 127;
        }
    }
    if (WIFSIGNALED(status)) {
        // The shell's convention: a run killed by signal 9 gives 137.
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

std::vector<int> RunPool::Run(const std::vector<Job>& jobs, const LineHandler& onLine, const DoneHandler& onDone,
                              const TickHandler& onTick) {
    // 127 stands until a job has been waited for, so one that could not be started reports it too.
    std::vector<int> statuses(jobs.size(), 127);
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < _parallel) {
            Running started;
            if (Start(jobs[next], next, started)) {
                running.push_back(std::move(started));
            } else {
                onDone(next, statuses[next]);
            }
            ++next;
        }
        std::vector<pollfd> watched;
        watched.reserve(running.size());
        for (const Running& job : running) {
            watched.push_back({job.output, POLLIN, 0});
        }
        if (!watched.empty() && poll(watched.data(), watched.size(), TickMilliseconds) > 0) {
            // Backwards, because erasing entry i shifts the later ones: the indexes still to come
            // keep matching `watched`.
            for (std::size_t i = running.size(); i-- > 0;) {
                if (watched[i].revents == 0 || Drain(running[i], onLine)) {
                    continue;
                }
                close(running[i].output);
                statuses[running[i].job] = Wait(running[i].pid);
                onDone(running[i].job, statuses[running[i].job]);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        onTick();
    }
    return statuses;
}

} // namespace report
