#!/bin/bash
# Runs every fuzz program of a build for the seconds given and sums up inputs and findings.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS [JOBS]
set -u
build=${1:-build}
seconds=${2:-60}
jobs=${3:-1}
programs=()
for program in "$build"/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
done
if [ ${#programs[@]} = 0 ]; then
    echo "no fuzz programs in $build/fuzz" >&2
    exit 2
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export QT_QPA_PLATFORM=offscreen
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} sh -c \
    'name=$(basename "$1"); "$1" --seconds "$2" --findings "$3/fuzz/findings/$name" > "$4/$name.log" 2> "$4/$name.err"; echo $? > "$4/$name.rc"; head -n 1 "$4/$name.log"' \
    _ {} "$seconds" "$build" "$logs"
echo
echo "fuzz summary ($seconds s per target):"
status=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    cat "$logs/$name.log"
    rc=$(cat "$logs/$name.rc" 2>/dev/null || echo 2)
    if [ "$rc" != 0 ]; then
        status=1
        # The sanitizer's or the crash handler's report of each finding.
        tail -n 40 "$logs/$name.err"
    fi
done
exit $status
