#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

// Mutes standard error for a scope. System libraries chatter there while they probe for devices that may well be
// missing, and the player is owed one plain sentence instead.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace Engine
