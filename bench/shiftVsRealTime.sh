#!/bin/bash
# How much faster than real time `atelier play LEVEL` plays a shift, as a whole process.
#
#   bench/shiftVsRealTime.sh [--rounds N] [--level LEVEL] ATELIER [ATELIER2]
#
# The shift's own length is the time of its `levelDone` line in `--log`; the process's wall time
# is the median over the rounds of `atelier play LEVEL` without `--log`. With two programs
# (before and after a change) they take turns round after round, so a busy machine slows both
# alike, and the ratio of their medians is given too.
set -euo pipefail

rounds=40
level=1.4
while [[ $# -gt 0 ]]; do
    case $1 in
        --rounds) rounds=$2; shift 2 ;;
        --level) level=$2; shift 2 ;;
        *) break ;;
    esac
done
[[ $# -ge 1 ]] || { sed -n 2,9p "$0" >&2; exit 2; }
programs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in "${!programs[@]}"; do
    shiftMs[$i]=$("${programs[$i]}" play "$level" --log | awk '$3 == "levelDone" { t = $1 } END { print t }')
    [[ -n ${shiftMs[$i]} ]] || { echo "${programs[$i]}: level $level gave no result" >&2; exit 1; }
    : > "$work/$i"
done
for ((r = 0; r < rounds; ++r)); do
    for i in "${!programs[@]}"; do
        start=$EPOCHREALTIME
        "${programs[$i]}" play "$level" > /dev/null
        end=$EPOCHREALTIME
        awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }' >> "$work/$i"
    done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "atelier play $level, $rounds rounds"
for i in "${!programs[@]}"; do
    wall[$i]=$(median "$work/$i")
    awk -v p="${programs[$i]}" -v s="${shiftMs[$i]}" -v w="${wall[$i]}" \
        'BEGIN { printf "  %s\n    shift %.1f s, process %.2f ms (median): %.0f times real time\n", p, s / 1000, w, s / w }'
done
if [[ ${#programs[@]} -eq 2 ]]; then
    awk -v a="${wall[0]}" -v b="${wall[1]}" 'BEGIN { printf "  the second takes %.2f times as long as the first\n", b / a }'
fi
