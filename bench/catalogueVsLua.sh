#!/bin/bash
# Loads the level catalogue with atelier and, as a yardstick, with Lua 5.4 and LuaJIT loading the
# same level-spec files (each compiled once, the file list given up front), side by side.
#
#   bench/catalogueVsLua.sh [--rounds N] [--content DIR] ATELIER [CATALOGUE_BENCH] [-- ATELIER2 [CATALOGUE_BENCH2]]
#
# Whole processes: `ATELIER levels` against `lua catalogueLoad.lua`, the commands taking turns
# round after round, so a busy machine slows them alike; wall time is the median over the
# rounds, CPU time (user + system) the mean. In process: the CPU time of one catalogue load, the
# median of CATALOGUE_BENCH's BM_LoadLevelCatalogue against the median of Lua's own load loop,
# and BM_ReadLevelSpecFiles: opening and reading the same files with nothing compiled.
# A second atelier (after `--`) is measured in the same rounds, for before-and-after figures.
# Lua and LuaJIT are installed with apt-get when missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/wholeProcess.sh"
rounds=40
content="$here/../content"
readOptions "$@"
set -- "${args[@]}"
[[ $# -ge 1 ]] || { sed -n 2,13p "$0" >&2; exit 2; }
atelier=("$1"); bench=("${2:-}")
shift; [[ $# -gt 0 && $1 != -- ]] && shift
if [[ $# -gt 0 && $1 == -- ]]; then
    shift
    atelier+=("$1"); bench+=("${2:-}")
fi

if ! command -v lua5.4 >/dev/null || ! command -v luajit >/dev/null; then
    sudo=""; [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get install -y lua5.4 luajit >/dev/null || { $sudo apt-get update >/dev/null && $sudo apt-get install -y lua5.4 luajit >/dev/null; }
fi

content=$(cd "$content" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list="$work/files.txt"
(cd "$content" && find chapters -path '*/level[0-9][0-9]*/level.tbl' | sort) > "$list"
specs=$(wc -l < "$list")

names=(); cmds=()
label() { [[ ${#atelier[@]} -eq 1 ]] && echo atelier || echo "atelier-$(($1 + 1))"; }
for i in "${!atelier[@]}"; do
    names+=("$(label "$i")"); cmds+=("${atelier[$i]} --content $content levels")
done
names+=(lua5.4 luajit)
cmds+=("lua5.4 $here/catalogueLoad.lua $content $list" "luajit $here/catalogueLoad.lua $content $list")

# Each command once first, so files and binaries are in memory, and each must succeed.
for c in "${cmds[@]}"; do $c > /dev/null; done

for n in "${names[@]}"; do : > "$work/$n.wall"; : > "$work/$n.cpu"; done
TIMEFORMAT='%3U %3S'
for ((r = 0; r < rounds; ++r)); do
    for i in "${!cmds[@]}"; do
        start=$EPOCHREALTIME
        { time ${cmds[$i]} > /dev/null; } 2>> "$work/${names[$i]}.cpu"
        end=$EPOCHREALTIME
        echo "$start $end" >> "$work/${names[$i]}.wall"
    done
done
for n in "${names[@]}"; do
    awk '{ printf "%.3f\n", ($2 - $1) * 1000 }' "$work/$n.wall" > "$work/$n.ms"
done

echo "catalogue: $specs level-spec files from $content, $rounds rounds"
echo "whole process (atelier levels; lua catalogueLoad.lua):"
declare -A wall
for n in "${names[@]}"; do
    wall[$n]=$(median "$work/$n.ms")
    printf "  %-10s wall %8.2f ms (median)  cpu %8.2f ms (mean)\n" "$n" "${wall[$n]}" "$(awk '{ s += ($1 + $2) * 1000 } END { print s / NR }' "$work/$n.cpu")"
done
for n in "${names[@]}"; do
    [[ $n == atelier* ]] || continue
    awk -v n="$n" -v a="${wall[$n]}" -v l="${wall[lua5.4]}" -v j="${wall[luajit]}" \
        'BEGIN { printf "  %s / lua5.4 %.2f   %s / luajit %.2f\n", n, a / l, n, a / j }'
done

echo "in process (CPU time of one load of the $specs files, median):"
luaIn=$(lua5.4 "$here/catalogueLoad.lua" "$content" "$list" 21)
jitIn=$(luajit "$here/catalogueLoad.lua" "$content" "$list" 21)
printf "  %-10s %8.3f ms\n  %-10s %8.3f ms\n" lua5.4 "$luaIn" luajit "$jitIn"
medianOf() {
    "$1" --benchmark_filter="$2" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null | awk -F, '/_median"?,/ { print $4 }'
}
for i in "${!bench[@]}"; do
    [[ -n ${bench[$i]} ]] || continue
    ms=$(medianOf "${bench[$i]}" 'BM_LoadLevelCatalogue$')
    n=$(label "$i")
    awk -v n="$n" -v a="$ms" -v l="$luaIn" -v j="$jitIn" \
        'BEGIN { printf "  %-10s %8.3f ms   lua5.4 / %s %.2f   luajit / %s %.2f\n", n, a, n, l / a, n, j / a }'
done
# What the system alone takes of any load of these files: listing, opening and reading them.
if [[ -n ${bench[0]} ]]; then
    reads=$(medianOf "${bench[0]}" 'BM_ReadLevelSpecFiles$')
    awk -v r="$reads" -v l="$luaIn" \
        'BEGIN { printf "  reading the files alone %8.3f ms   lua5.4 / reading %.2f\n", r, l / r }'
fi
