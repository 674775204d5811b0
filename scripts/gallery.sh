#!/usr/bin/env bash
# Builds and opens the gallery.
#   scripts/gallery.sh                    opens the window
#   scripts/gallery.sh --page Buttons     opens one page
#   scripts/gallery.sh --screenshot DIR   renders every page headless to DIR/<page>.png
#   scripts/gallery.sh --type-shots DIR   renders one sample of every type to DIR/<type>.png
#       [--dialog-folder DIR]             with the file dialogs showing DIR (default /usr/share)
#   scripts/gallery.sh --lang de          with the Korel catalogue korel_de.qm
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KOREL_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$build" -DKOREL_BUILD_GALLERY=ON

gallery=("$build/gallery/korel-gallery")
case " $* " in
    *" --screenshot "* | *" --type-shots "*)
        export QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_HOVER_ENABLED=1 ;;
    *)
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            echo "korel: no display; use --screenshot DIR, or run under xvfb-run" >&2
            exit 1
        fi ;;
esac
exec "${gallery[@]}" "$@"
