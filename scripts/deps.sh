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

# Builds one program in build-run, from the checkout this script lies in, and starts it in this
# terminal in place of the calling script, with the arguments that follow. The configure step
# looks for every tool's libraries, so each program needs the packages of all three.
kprog_run_program() {  # program folder [argument ...]
    set -e
    cd "$(dirname "$0")/.."
    kprog_need_packages build-essential cmake libncurses-dev libcrypt-dev
    program=$1
    folder=$2
    shift 2
    cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKPROG_TESTS=OFF -DKPROG_BENCH=OFF >/dev/null
    cmake --build build-run -j "$(kprog_jobs)" --target "$program"
    exec "build-run/$folder/$program" "$@"
}
