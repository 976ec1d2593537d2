#include "platform/spawn.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace platform {

int SpawnWithDefaultSignals(pid_t& child, const char* path,
                            const posix_spawn_file_actions_t* actions, char* const argv[]) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The program ignores SIGINT, SIGQUIT, SIGPIPE and SIGXFSZ at times and catches the rest; a
    // child must not inherit either, nor a blocked mask.
    sigset_t defaults, empty;
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGCHLD, SIGPIPE, SIGXFSZ}) {
        sigaddset(&defaults, s);
    }
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const int err = posix_spawn(&child, path, actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return err;
}

}  // namespace platform
