# What the whole-process comparisons share; sourced by catalogueVsLua.sh and shiftVsRealTime.sh.

# Reads the leading options (--rounds N, --content DIR, --level LEVEL) into rounds, content and
# level, leaving the other arguments in `args`.
readOptions() {
    args=()
    while [[ $# -gt 0 ]]; do
        case $1 in
            --rounds | --content | --level) printf -v "${1#--}" '%s' "$2"; shift 2 ;;
            *) args=("$@"); return ;;
        esac
    done
}

# The median of the numbers in a file, one a line.
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
