// Starting a child program the one safe way the layer uses (the shell command, lp jobs):
// posix_spawn with argv only, the inherited environment, an empty signal mask and the default
// actions for the signals the program itself ignores or catches.
#pragma once

#include <spawn.h>
#include <sys/types.h>

namespace platform {

// posix_spawn of path with argv; actions may be null. Answers 0 or posix_spawn's error number.
int SpawnWithDefaultSignals(pid_t& child, const char* path,
                            const posix_spawn_file_actions_t* actions, char* const argv[]);

}  // namespace platform
