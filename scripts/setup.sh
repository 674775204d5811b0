#!/usr/bin/env bash
# Installs, with apt, whatever the build needs and the machine lacks.
# Sourced or run; prints what it installs. Does nothing when all is present.
set -euo pipefail

korel_packages=(
    cmake g++ ninja-build
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-declarative-dev-tools
    # The benchmarks count objects through Qt's private hooks; with only part of the
    # private headers present, Qt's CMake packages point at missing directories.
    qt6-base-private-dev qt6-declarative-private-dev
    qml-qt6
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-templates
    qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
    qml6-module-qtquick-dialogs qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel
    qml6-module-qt-labs-settings qml6-module-qt-labs-qmlmodels qml6-module-qtcore qml6-module-qttest
    fonts-dejavu-core
    # QDoc for the reference; lupdate/lrelease and their CMake package for the catalogues.
    qt6-documentation-tools qt6-l10n-tools qt6-tools-dev
)
# Only needed to look at or capture a real window.
korel_window_packages=(xvfb xauth imagemagick)
# Only needed to count instructions in the benchmarks.
korel_bench_packages=(valgrind)

korel_missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

korel_install() {
    local missing
    missing=$(korel_missing "$@")
    [ -z "$missing" ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "korel: missing packages (install them by hand): $missing" >&2
        return 1
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "korel: installing with apt-get:" $missing >&2
    # Wait for another apt run (a parallel build) instead of failing on its lock.
    local apt=(apt-get -o DPkg::Lock::Timeout=600)
    "${sudo[@]}" "${apt[@]}" update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends $missing >&2
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    korel_install "${korel_packages[@]}"
    if [ "${1:-}" = "--window" ]; then korel_install "${korel_window_packages[@]}"; fi
fi
