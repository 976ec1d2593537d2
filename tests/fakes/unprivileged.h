// Root may write any file, so a test of a refused write would pass for the wrong reason when the
// suite runs as root. UNPRIVILEGED_SCOPE takes nobody's user and group (and no supplementary
// groups) as the effective rights for its lifetime when the tests run as root, and changes
// nothing for an ordinary user. ReadOnlyMedium mounts an empty read-only file system, which
// refuses root too, in a mount namespace of the test process's own.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class UNPRIVILEGED_SCOPE {
  public:
    static constexpr uid_t NOBODY = 65534;

    UNPRIVILEGED_SCOPE();
    ~UNPRIVILEGED_SCOPE();
    UNPRIVILEGED_SCOPE(const UNPRIVILEGED_SCOPE&) = delete;
    UNPRIVILEGED_SCOPE& operator=(const UNPRIVILEGED_SCOPE&) = delete;

    // False when root's rights could not be given up; the test should then skip.
    bool Active() const { return active_; }

    // Makes a path the unprivileged user's own (when the tests run as root), so that the scope
    // may write there; true when done or not needed.
    static bool HandOver(const std::string& path);

  private:
    bool dropped_ = false;
    bool active_ = false;
    std::vector<gid_t> groups_;
};

// An empty read-only file system (tmpfs) mounted on directory, which must exist and stay empty
// meanwhile; unmounted at the end of the scope. Mounted() is false where mounting is not
// permitted (no mount rights, no namespace), and the test should skip.
class READ_ONLY_MEDIUM {
  public:
    explicit READ_ONLY_MEDIUM(std::string directory);
    ~READ_ONLY_MEDIUM();
    READ_ONLY_MEDIUM(const READ_ONLY_MEDIUM&) = delete;
    READ_ONLY_MEDIUM& operator=(const READ_ONLY_MEDIUM&) = delete;

    bool Mounted() const { return mounted_; }

  private:
    std::string directory_;
    bool mounted_ = false;
};
