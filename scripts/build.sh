#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/) with the given CMake options.
# Usage: scripts/build.sh [BUILD_DIR] [-DOPTION=VALUE ...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=setup.sh
source "$top/scripts/setup.sh"
korel_install "${korel_packages[@]}"

build=${1:-$top/build}
shift || true
# Ninja where the build directory is new: its no-op builds really do nothing.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$top" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
