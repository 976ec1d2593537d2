/*
 * Changes the process's effective rights, or mounts a tmpfs, in a constructor and undoes it in the
 * destructor. dropped_ is kept apart from active_, so that a drop that failed halfway is still put
 * back. HandOver changes the owner only with root's effective rights, so it has to be called
 * before the scope begins.
 */
#include "tests/fakes/unprivileged.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

UNPRIVILEGED_SCOPE::UNPRIVILEGED_SCOPE() {
    if (geteuid() != 0) {
        active_ = true;
        return;
    }
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        groups_.resize(static_cast<std::size_t>(count));
        getgroups(count, groups_.data());
    }
    if (setgroups(0, nullptr) != 0) return;
    dropped_ = true;
    // The group first: once the user is nobody the group can no longer change.
    active_ = setegid(NOBODY) == 0 && seteuid(NOBODY) == 0;
}

UNPRIVILEGED_SCOPE::~UNPRIVILEGED_SCOPE() {
    if (!dropped_) return;
    // The user comes back first, because restoring the group and the supplementary groups needs
    // root's effective rights.
    [[maybe_unused]] int ignored = seteuid(0);
    ignored = setegid(0);
    ignored = setgroups(groups_.size(), groups_.data());
}

bool UNPRIVILEGED_SCOPE::HandOver(const std::string& path) {
    if (geteuid() != 0) return true;
    return chown(path.c_str(), NOBODY, NOBODY) == 0;
}

namespace {

// Once per test process: mounts made afterwards stay inside it.
bool OwnMountNamespace() {
    static const bool made = unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

}  // namespace

READ_ONLY_MEDIUM::READ_ONLY_MEDIUM(std::string directory) : directory_(std::move(directory)) {
    if (geteuid() != 0 || !OwnMountNamespace()) return;
    mounted_ = mount("tmpfs", directory_.c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                     "size=64k,mode=0777") == 0;
}

READ_ONLY_MEDIUM::~READ_ONLY_MEDIUM() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    if (mounted_) umount2(directory_.c_str(), MNT_DETACH);
}
