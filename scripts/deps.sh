# Sourced by the set-up scripts: makes sure the Debian packages named in $@ are installed.
# As root it installs what is missing; otherwise it prints the apt-get line and stops.
kprog_need_packages() {
    missing=""
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing:$missing"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing || exit 1
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
}

kprog_jobs() { nproc 2>/dev/null || echo 2; }
