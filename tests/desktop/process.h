#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace photometer::test {

// A program running beside the test, which is ended when this is.
class Process {
public:
    // Its standard output and its error stream go to the files `log`.out and `log`.err.
    Process(const std::vector<std::string>& command, const std::string& log);
    Process(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    // Nothing while it runs.
    std::optional<int> exitStatus();
    int wait();

private:
    void collect(int options);

    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace photometer::test
