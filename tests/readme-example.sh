#!/bin/bash
# Plays the replay script that README.md shows, as it is written there: the first fenced block of the replay section.
# It must pass as a newcomer would run it, from whatever folder, and save the frames that it asks for.
set -euo pipefail
replay=$1 readme=$2
section="## Walkthroughs and the replay tool"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1"
    exit 1
}

# The block ends at its closing fence; a section that ends first, or has no block, is a fault of the README.
awk -v section="$section" '
    $0 == section { inSection = 1; next }
    inSection && /^## / { exit }
    inSection && /^```/ { if (inBlock) { closed = 1; exit } inBlock = 1; next }
    inBlock { print }
    END { exit !closed }
' "$readme" >"$scratch/example.play" || fail "no whole fenced block under \"$section\" in $readme"
grep -q '[^[:space:]]' "$scratch/example.play" || fail "the example in $readme is empty"

cd "$scratch"
status=0
"$replay" example.play >trace 2>errors || status=$?
if ((status != 0)); then
    cat example.play trace errors
    fail "the example exits with $status"
fi
tail -n 1 trace

while read -r shot; do
    [[ $(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "no picture saved as $shot"
done < <(sed -n 's/#.*//; s/^[[:space:]]*shot[[:space:]]\{1,\}\(.*[^[:space:]]\)[[:space:]]*$/\1/p' example.play)
