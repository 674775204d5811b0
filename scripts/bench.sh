#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them headless; the table goes to stdout.
#   scripts/bench.sh                     on the system's Qt (build dir build-bench/)
#   scripts/bench.sh --qt 6.8            inside the Debian 13 root with Qt 6.8 (build-bench-qt6.8/)
#   scripts/bench.sh --instructions      also instructions per instance under callgrind (the stable figure)
#   scripts/bench.sh --renderer rhi      the RHI's OpenGL renderer on xcb under Xvfb (Mesa's llvmpipe),
#                                        with the render batches of 200 instances per side
#   scripts/bench.sh --quick --only KButton,cold
#   scripts/bench.sh --style-cost        every styled control under Korel.Style against Basic (korel-bench-style:
#                                        instructions, objects and items per instance; --only NAMES, --jobs J, --list)
# Other arguments go to korel-bench (--quick, --reps R, --only NAMES, --no-cold, --instructions,
# --engine application|plain, --jobs J, --renderer software|rhi, --detail, --list, --try NAME=FILE).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = "--qt" ]; then
    [ "${2:-}" = "6.8" ] || { echo "usage: scripts/bench.sh [--qt 6.8] [korel-bench args]" >&2; exit 2; }
    shift 2
    exec "$top/scripts/qt68.sh" run env KOREL_BUILD_DIR="$top/build-bench-qt6.8" \
        "$top/scripts/bench.sh" "$@"
fi

# shellcheck source=setup.sh
source "$top/scripts/setup.sh"
program=korel-bench
if [ "${1:-}" = "--style-cost" ]; then
    shift
    program=korel-bench-style
    korel_install "${korel_bench_packages[@]}"
fi
rhi=
previous=
for arg in "$@"; do
    [ "$arg" = "--instructions" ] && korel_install "${korel_bench_packages[@]}"
    if [ "$arg" = "--renderer=rhi" ] || { [ "$previous" = "--renderer" ] && [ "$arg" = "rhi" ]; }; then
        rhi=1
    fi
    previous=$arg
done

build=${KOREL_BUILD_DIR:-$top/build-bench}
CMAKE_BUILD_TYPE=Release "$top/scripts/build.sh" "$build" \
    -DKOREL_BUILD_BENCH=ON -DKOREL_BUILD_GALLERY=OFF -DKOREL_BUILD_TESTS=OFF >&2

if [ -n "$rhi" ]; then
    korel_install "${korel_window_packages[@]}" libgl1-mesa-dri
    # A screen larger than the benchmark's window, in true colour for OpenGL.
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$build/bench/korel-bench" "$@"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$build/bench/$program" "$@"
