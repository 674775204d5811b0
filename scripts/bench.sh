#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them headless; the table goes to stdout.
#   scripts/bench.sh                     on the system's Qt (build dir build-bench/)
#   scripts/bench.sh --qt 6.8            inside the Debian 13 root with Qt 6.8 (build-bench-qt6.8/)
#   scripts/bench.sh --instructions      also instructions per instance under callgrind (the stable figure)
#   scripts/bench.sh --quick --only KButton,cold
# Other arguments go to korel-bench (--quick, --reps R, --only NAMES, --no-cold, --instructions,
# --engine application|plain, --jobs J, --detail, --list, --try NAME=FILE).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--qt" ]; then
    [ "${2:-}" = "6.8" ] || { echo "usage: scripts/bench.sh [--qt 6.8] [korel-bench args]" >&2; exit 2; }
    shift 2
    exec "$top/scripts/qt68.sh" run env KOREL_BUILD_DIR="$top/build-bench-qt6.8" \
        "$top/scripts/bench.sh" "$@"
fi

for arg in "$@"; do
    if [ "$arg" = "--instructions" ]; then
        # shellcheck source=setup.sh
        source "$top/scripts/setup.sh"
        korel_install "${korel_bench_packages[@]}"
    fi
done

build=${KOREL_BUILD_DIR:-$top/build-bench}
CMAKE_BUILD_TYPE=Release "$top/scripts/build.sh" "$build" \
    -DKOREL_BUILD_BENCH=ON -DKOREL_BUILD_GALLERY=OFF -DKOREL_BUILD_TESTS=OFF >&2

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$build/bench/korel-bench" "$@"
