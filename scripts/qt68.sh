#!/usr/bin/env bash
# Qt 6.8 build environment for Korel on hosts whose distro ships an older Qt
# (e.g. Debian 12 has 6.4). A Debian 13 (trixie) root file system with the Qt
# dev packages is created once in a cache dir outside the work tree and
# commands are run inside it with bubblewrap, with the repo bound in at the
# same path, so build trees and paths look identical inside and outside.
#
#   scripts/qt68.sh ensure        create/repair the root (needs root + network once)
#   scripts/qt68.sh run CMD...    run CMD inside the root; exit status is CMD's
#   scripts/qt68.sh path          print the root's directory
#
# Environment:
#   KOREL_CACHE_DIR        cache base (default ${XDG_CACHE_HOME:-$HOME/.cache}/korel)
#   KOREL_DEBIAN_MIRROR    Debian mirror (default http://deb.debian.org/debian)
#   KOREL_QT68_BINDS       extra host dirs to bind in, colon separated
set -euo pipefail

SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
CACHE=${KOREL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/korel}
DIR=$CACHE/trixie-qt68
STAMP=$DIR/.korel-ready
MIRROR=${KOREL_DEBIAN_MIRROR:-http://deb.debian.org/debian}

# Bump when the package list changes: a ready root with an older stamp gets
# the new packages installed on top.
PKG_VERSION=6
# The same packages as on the host (setup.sh), plus what a bare root lacks.
# shellcheck source=setup.sh
source "$SRC/scripts/setup.sh"
# Debian 13 splits the platform and SVG image plugins out of the libraries.
# Qt's documentation index files (in the doc-html packages) let the reference link
# Qt's types and list the members ours inherit; Debian 12 has no such packages.
PACKAGES=("${korel_packages[@]}" "${korel_bench_packages[@]}" ninja-build pkg-config qt6-qpa-plugins qt6-svg-plugins xauth xvfb
          qt6-base-doc-html qt6-declarative-doc-html)

say() { echo "qt68: $*" >&2; }

# bwrap into the root as "root" for package management; the host's resolver
# config is bound so apt can reach the mirror.
in_root() {
    bwrap --bind "$DIR" / --proc /proc --dev /dev --tmpfs /tmp \
          --ro-bind /etc/resolv.conf /etc/resolv.conf \
          --clearenv --setenv PATH /usr/sbin:/usr/bin:/sbin:/bin \
          --setenv HOME /root --setenv LANG C.UTF-8 \
          --setenv DEBIAN_FRONTEND noninteractive \
          --die-with-parent "$@"
}

# apt's download sandbox (setuid to _apt) is pointless here and can fail in a
# namespace, so stay root; recommends would pull in far more than we need.
APT=(apt-get -y -q -o APT::Sandbox::User=root --no-install-recommends)

host_tools() {
    command -v debootstrap >/dev/null && command -v bwrap >/dev/null && return
    [ "$(id -u)" = 0 ] || { say "need debootstrap and bwrap (apt-get install debootstrap bubblewrap)"; exit 1; }
    say "installing debootstrap and bubblewrap on the host with apt"
    # Wait for another apt/dpkg run instead of failing on the lock.
    local a=(apt-get -y -q -o DPkg::Lock::Timeout=600)
    "${a[@]}" install debootstrap bubblewrap >&2 ||
        { "${a[@]}" update >&2 && "${a[@]}" install debootstrap bubblewrap >&2; }
}

install_packages() {
    say "apt-get update inside the root"
    in_root "${APT[@]}" update >&2
    say "installing ${#PACKAGES[@]} packages"
    in_root "${APT[@]}" install "${PACKAGES[@]}" >&2
    in_root apt-get clean
}

# The packages of PACKAGES the root lacks (a root made before one was added).
missing_in_root() {
    local u=(); [ "$(id -u)" = 0 ] || u=(--unshare-user --uid 0 --gid 0)
    bwrap "${u[@]}" --ro-bind "$DIR" / --proc /proc --dev /dev --die-with-parent \
        dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${PACKAGES[@]}" 2>&1 | grep -v '^installed ' || true
}

ensure() {
    [ "$(cat "$STAMP" 2>/dev/null)" = "$PKG_VERSION" ] && [ -z "$(missing_in_root)" ] && return
    host_tools
    mkdir -p "$CACHE"
    # Serialize concurrent ensures (e.g. parallel CI jobs sharing a cache).
    exec 9>"$CACHE/trixie-qt68.lock"
    flock 9
    if [ "$(cat "$STAMP" 2>/dev/null)" != "$PKG_VERSION" ]; then
        build
    elif [ -n "$(missing_in_root)" ]; then
        [ "$(id -u)" = 0 ] || { say "the root lacks packages; run scripts/qt68.sh ensure as root"; exit 1; }
        install_packages
    fi
    exec 9>&-   # don't hold the lock while a command runs
}

build() {
    local t0=$SECONDS
    if [ -f "$STAMP" ]; then
        say "updating package set in $DIR"
    else
        # No stamp means a previous attempt died half way: start over.
        [ -e "$DIR" ] && { say "removing incomplete root $DIR"; rm -rf --one-file-system "$DIR"; }
        say "debootstrap trixie into $DIR"
        debootstrap --variant=minbase trixie "$DIR" "$MIRROR" >&2
    fi
    install_packages
    echo "$PKG_VERSION" >"$STAMP"
    say "root ready ($((SECONDS - t0)) s): $DIR"
}

run() {
    [ $# -gt 0 ] || { say "usage: $0 run CMD..."; exit 2; }
    ensure
    local args=(--bind "$DIR" / --proc /proc --dev /dev --tmpfs /tmp
                --perms 0700 --dir /tmp/xdg-runtime)
    # Bind the repo (and extras) after the /tmp tmpfs, or a tree under /tmp
    # would be hidden by it.
    local d extra binds=("$SRC")
    IFS=: read -ra extra <<<"${KOREL_QT68_BINDS:-}"
    for d in "${extra[@]}"; do
        if [ -n "$d" ]; then binds+=("$(cd "$d" && pwd -P)"); fi
    done
    for d in "${binds[@]}"; do args+=(--bind "$d" "$d"); done
    # Stay in the caller's directory if it is visible inside, else use the repo.
    local cwd ok=; cwd=$(pwd -P)
    for d in "${binds[@]}"; do case "$cwd/" in "$d"/*) ok=1;; esac; done
    [ -n "$ok" ] || cwd=$SRC
    args+=(--chdir "$cwd" --clearenv
           --setenv PATH /usr/lib/qt6/bin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
           --setenv HOME /root --setenv LANG C.UTF-8 --setenv LC_ALL C.UTF-8
           --setenv XDG_RUNTIME_DIR /tmp/xdg-runtime)
    # Pass through terminal, CI and Qt/build knobs the caller set.
    local v
    for v in $(compgen -e); do
        case $v in TERM|CI|QT_*|QML_*|QML2_*|CTEST_*|CMAKE_*|MAKEFLAGS|KOREL_*)
            args+=(--setenv "$v" "${!v}");; esac
    done
    # Unprivileged callers need a user namespace to bind-mount the root.
    [ "$(id -u)" = 0 ] || args=(--unshare-user --uid 0 --gid 0 "${args[@]}")
    exec bwrap "${args[@]}" --die-with-parent -- "$@"
}

case ${1:-} in
    ensure) ensure ;;
    run)    shift; run "$@" ;;
    path)   echo "$DIR" ;;
    *)      sed -n '2,16s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
esac
