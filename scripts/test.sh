#!/usr/bin/env bash
# Builds everything and runs every test with ctest.
#   scripts/test.sh                        on the system's Qt (build dir build/)
#   scripts/test.sh --qt 6.8               inside a Debian 13 root with Qt 6.8 (build dir build-qt6.8/)
#   scripts/test.sh [--qt 6.8] --sanitize  the same under AddressSanitizer, UndefinedBehaviorSanitizer
#                                          and LeakSanitizer (build dirs build-asan/, build-qt6.8-asan/)
# Extra arguments go to ctest (for example -R theme).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() { echo "usage: scripts/test.sh [--qt 6.8] [--sanitize] [ctest args]" >&2; exit 2; }

qt=system sanitize= skip=
while [ $# -gt 0 ]; do
    case $1 in
        --qt) [ "${2:-}" = "6.8" ] || usage; qt=6.8; shift 2 ;;
        --sanitize) sanitize=1; shift ;;
        *) break ;;
    esac
done

if [ "$qt" = 6.8 ]; then
    exec "$top/scripts/qt68.sh" run env KOREL_BUILD_DIR="$top/build-qt6.8${sanitize:+-asan}" \
        "$top/scripts/test.sh" ${sanitize:+--sanitize} "$@"
fi

if [ -z "$sanitize" ]; then
    build=${KOREL_BUILD_DIR:-$top/build}
    "$top/scripts/build.sh" "$build" -DKOREL_BUILD_TESTS=ON -DKOREL_BUILD_GALLERY=ON
else
    build=${KOREL_BUILD_DIR:-$top/build-asan}
    # Our code (plugin, its compiled documents, the demo model, the test programs)
    # is instrumented; Qt's libraries are not, so the sanitizers see Qt's memory
    # only where our code touches it, and leaks are reported wherever allocated.
    # Every executable links the runtimes, so nothing needs preloading.
    san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    "$top/scripts/build.sh" "$build" -DKOREL_BUILD_TESTS=ON -DKOREL_BUILD_GALLERY=ON \
        -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" \
        -DCMAKE_SHARED_LINKER_FLAGS="$san" -DCMAKE_MODULE_LINKER_FLAGS="$san"
    supp=$top/tests/sanitizers
    # Any report fails its test: ASan and UBSan stop the program, LSan sets the exit code.
    # Qt is built without frame pointers, so allocation stacks are unwound the slow
    # way: deep enough for the suppressions to see which Qt cache allocated.
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:fast_unwind_on_malloc=0:malloc_context_size=16
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp
    export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
    # The growth test at a tenth of its counts: the full counts run in the plain suites.
    export KOREL_GROWTH_DIVISOR=10
    # Time limits in the tests stretched to match.
    export KOREL_TIME_FACTOR=5
    # Each Qt Quick test runs once, under Basic: the other styles change Qt's
    # documents, which are not instrumented, and run in the plain suites; the
    # static example builds the whole module a second time for code the
    # other tests already run. Both would take most of CI's time on two cores.
    skip='^qml_.*_(Fusion|Korel\.Style)$|^example_static$'
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)" ${skip:+-E "$skip"} "$@"
