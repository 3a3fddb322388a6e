#!/bin/sh
# render_svg.sh RSVG SVG PNG: rasterise at the SVG's own pixel size; a failure names the source file.
rsvg="$1"; src="$2"; out="$3"
mkdir -p "$(dirname "$out")"
if ! "$rsvg" -f png -o "$out.tmp" "$src"; then
    rm -f "$out.tmp"
    echo "error: SVG does not render: $src" >&2
    exit 1
fi
mv -f "$out.tmp" "$out"
