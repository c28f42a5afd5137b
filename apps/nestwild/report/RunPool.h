#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace report {

// Child processes, at most so many at once. Each runs `program` with its
// arguments; its standard output comes back line by line, its error output
// goes to a file of its own, its input is empty.
class RunPool {
public:
    struct Job {
        std::vector<std::string> arguments;
        std::string errorPath;
    };
    // A line a job printed; the job is its index in the list.
    using LineHandler = std::function<void(std::size_t job, const std::string& line)>;
    using DoneHandler = std::function<void(std::size_t job, int status)>;
    // Called a few times a second while jobs run, also when none prints anything.
    using TickHandler = std::function<void()>;

    RunPool(std::string program, int parallel) : _program(std::move(program)), _parallel(parallel) {}

    // Every job's exit status, in the jobs' order: 0 for success, 128 + the
    // signal for a job killed by one, 127 for one that could not be started.
    std::vector<int> Run(const std::vector<Job>& jobs, const LineHandler& onLine, const DoneHandler& onDone,
                         const TickHandler& onTick);

private:
    struct Running {
        std::size_t job = 0;
        int pid = -1;
        int output = -1;
        std::string pending;
    };

    bool Start(const Job& job, std::size_t index, Running& running) const;
    // False once the job's output has closed.
    static bool Drain(Running& running, const LineHandler& onLine);
    static int Wait(int pid);

    std::string _program;
    int _parallel = 1;
};

} // namespace report
