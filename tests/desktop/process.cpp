/*
 * Starts a program with fork and exec and keeps its exit status once that is known. exitStatus()
 * polls and wait() blocks, both through collect(), and the destructor ends a program that still
 * runs.
 */
#include "desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace photometer::test {

Process::Process(const std::vector<std::string>& command, const std::string& log) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const std::string output = log + ".out";
    const std::string errors = log + ".err";

    pid_ = fork();
    if (pid_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // should the test itself be killed
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(output.c_str(), 0666), STDOUT_FILENO);
    dup2(creat(errors.c_str(), 0666), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only when execvp fails; 127 is also the shell's status for a command not found.
    _exit(127);
}

Process::~Process() {
    if (!exitStatus()) signal(SIGTERM);
    wait();
}

void Process::signal(int number) const {
    kill(pid_, number);
}

void Process::collect(int options) {
    int status = 0;
    // waitpid hands over a child's status only once, so a status already kept is not asked for
    // again.
    if (status_ || waitpid(pid_, &status, options) != pid_) return;
    // An exit gives 0 to 255, a signal its negative number: SIGKILL gives -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::optional<int> Process::exitStatus() {
    collect(WNOHANG);
    return status_;
}

int Process::wait() {
    collect(0);
    return status_.value_or(-1);
}

}  // namespace photometer::test
