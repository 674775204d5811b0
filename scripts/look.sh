#!/usr/bin/env bash
# The look gate's reference images, tests/look/qt<version>/{pages,types}/*.png.
#   scripts/look.sh --renew              renders every gallery page and type picture on
#                                        the system's Qt and makes them the references
#   scripts/look.sh --renew --qt 6.8     the same on Qt 6.8
# The gate itself runs with the suites (ctest look_pages, look_types, look_style); renew on
# purpose only, after looking at what changed (the failing run prints the actual
# and difference images it wrote into the build directory).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() { echo "usage: scripts/look.sh --renew [--qt 6.8]" >&2; exit 2; }

renew= qt=()
while [ $# -gt 0 ]; do
    case $1 in
        --renew) renew=1; shift ;;
        --qt) [ "${2:-}" = "6.8" ] || usage; qt=(--qt 6.8); shift 2 ;;
        *) usage ;;
    esac
done
[ -n "$renew" ] || usage
export KOREL_LOOK_RENEW=1
exec "$top/scripts/test.sh" "${qt[@]}" -R '^look_'
