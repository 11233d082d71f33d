#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process that cannot make any file larger than `bytes`, as a full disk would stop it:
// a write past the limit fails instead of ending the process. True when the child's body returned true; the
// parent then looks at what the child left on disk.
inline bool inChildWithFileSizeLimit(rlim_t bytes, const std::function<bool()>& body)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
