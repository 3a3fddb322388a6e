#!/bin/sh
# run_recipe.sh SOX RECIPE OUT: runs a sound recipe in a scratch folder; a failure names the recipe.
sox="$1"; recipe="$2"; out="$3"
mkdir -p "$(dirname "$out")"
work="$out.work"
rm -rf "$work"; mkdir -p "$work"
if ! (cd "$work" && SOX="$sox" sh "$recipe" "$out.tmp.ogg") || [ ! -s "$out.tmp.ogg" ]; then
    rm -rf "$work" "$out.tmp.ogg"
    echo "error: sound recipe failed: $recipe" >&2
    exit 1
fi
rm -rf "$work"
mv -f "$out.tmp.ogg" "$out"
