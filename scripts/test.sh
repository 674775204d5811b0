#!/usr/bin/env bash
# Builds everything and runs every test with ctest.
#   scripts/test.sh             on the system's Qt (build dir build/)
#   scripts/test.sh --qt 6.8    inside a Debian 13 root with Qt 6.8 (build dir build-qt6.8/)
# Extra arguments go to ctest (for example -R theme).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--qt" ]; then
    [ "${2:-}" = "6.8" ] || { echo "usage: scripts/test.sh [--qt 6.8] [ctest args]" >&2; exit 2; }
    shift 2
    exec "$top/scripts/qt68.sh" run env KOREL_BUILD_DIR="$top/build-qt6.8" "$top/scripts/test.sh" "$@"
fi

build=${KOREL_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$build" -DKOREL_BUILD_TESTS=ON -DKOREL_BUILD_GALLERY=ON
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
