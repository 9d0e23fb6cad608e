#!/bin/sh
# Takes snapshots of everything a parse shows (tokens of every channel,
# marks, error counts and reports, tree listings) and of the tool's output,
# for both front ends, over a fixed set of inputs; or compares a new set
# with one taken before a change, byte for byte.
#
#   bench/compare_snapshots.sh BUILD DIR          take snapshots into DIR
#   bench/compare_snapshots.sh BUILD DIR BEFORE   take them into DIR and
#                                                 compare with BEFORE,
#                                                 showing the first lines
#                                                 of each file that differs
#
# BUILD is a build directory, with or without the tests, where the targets
# vostrel_snapshot, vostrel_bench and Vostrel are built. The inputs: the
# benchmark scripts, every golden input, deep nesting, and broken variants
# of all the small ones (cut short, a word dropped, a word doubled), made
# here the same way every time.
set -eu

build=$(cd "$1" && pwd)
out=$2
before=${3:-}
src=$(cd "$(dirname "$0")/.." && pwd)
snapshot=$build/bench/vostrel_snapshot
bench=$build/bench/vostrel_bench
tool=$build/driver/Vostrel
for f in "$snapshot" "$bench" "$tool"; do
    [ -x "$f" ] || { echo "missing $f (build vostrel_snapshot vostrel_bench Vostrel)" >&2; exit 1; }
done

rm -rf "$out"
mkdir -p "$out/in/plsql" "$out/in/sql" "$out/tool"
out=$(cd "$out" && pwd)  # the runs below read and write it from other directories

# Variants of one input: cut at three points, one of three words dropped,
# one of two words doubled ("words" are runs of non-blanks).
broken() {
    awk -v dir="$2" -v base="$3" 'BEGIN { RS = "^$" } {
        text = $0; n = length(text)
        cut[1] = int(n / 3); cut[2] = int(n / 2); cut[3] = int(n * 4 / 5)
        for (i = 1; i <= 3; i++) { f = dir "/" base ".cut" i; printf "%s", substr(text, 1, cut[i]) > f; close(f) }
        words = 0; rest = text; pos = 0
        while (match(rest, /[^ \t\r\n]+/)) {
            words++; start[words] = pos + RSTART; len[words] = RLENGTH
            pos += RSTART + RLENGTH - 1; rest = substr(rest, RSTART + RLENGTH)
        }
        if (words < 2) exit
        for (i = 1; i <= 3; i++) {
            w = int(words * i / 4) + 1; if (w > words) w = words
            f = dir "/" base ".drop" i
            printf "%s%s", substr(text, 1, start[w] - 1), substr(text, start[w] + len[w]) > f; close(f)
        }
        for (i = 1; i <= 2; i++) {
            w = int(words * i / 3) + 1; if (w > words) w = words
            word = substr(text, start[w], len[w])
            f = dir "/" base ".dup" i
            printf "%s%s %s", substr(text, 1, start[w] - 1), word, substr(text, start[w]) > f; close(f)
        }
    }' "$1"
}

repeat() { awk -v s="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }

# PL/SQL inputs.
i=0
for f in $(cd "$src" && find tests/plsql/golden -name '*.sql' | LC_ALL=C sort); do
    i=$((i + 1))
    cp "$src/$f" "$out/in/plsql/g$i.sql"
    broken "$src/$f" "$out/in/plsql" "g$i"
done
nest() {  # nest NAME DEPTH OPEN CLOSE: clean, and with an operand missing at the centre
    { printf 'BEGIN X := '; repeat "$3" $2; printf '1'; repeat "$4" $2; printf '; END;\n'; } \
        > "$out/in/plsql/nest_$1_$2.sql"
    { printf 'BEGIN X := '; repeat "$3" $2; printf '1 +'; repeat "$4" $2; printf '; END;\n'; } \
        > "$out/in/plsql/nest_$1_$2_err.sql"
}
for d in 50 300; do
    nest paren $d "(" ")"
    nest call $d "F(" ")"
    nest case $d "CASE WHEN A THEN " " END"
done
"$bench" plsql gen 0.25 > "$out/in/plsql/small.sql"
broken "$out/in/plsql/small.sql" "$out/in/plsql" small

# SQL inputs.
i=0
for f in $(cd "$src" && find tests/sql/golden -name '*.sql' | LC_ALL=C sort); do
    i=$((i + 1))
    cp "$src/$f" "$out/in/sql/g$i.sql"
    broken "$src/$f" "$out/in/sql" "g$i"
done
for d in 50 300; do
    { printf 'SELECT '; repeat "(" $d; printf '1'; repeat ")" $d; printf ' FROM T;\n'; } > "$out/in/sql/nest_p_$d.sql"
    { printf 'SELECT '; repeat "F(" $d; printf '1'; repeat ")" $d; printf ' FROM T;\n'; } > "$out/in/sql/nest_F_$d.sql"
    { printf 'SELECT A FROM T WHERE '; repeat "A IN (SELECT A FROM T WHERE " $d; printf 'A = 1'; repeat ")" $d; printf ';\n'; } \
        > "$out/in/sql/nest_sub_$d.sql"
    { printf 'SELECT '; repeat "(" $d; printf '1 +'; repeat ")" $d; printf ' FROM T;\n'; } > "$out/in/sql/nest_p_${d}_err.sql"
done
"$bench" sql gen 0.25 > "$out/in/sql/small.sql"
broken "$out/in/sql/small.sql" "$out/in/sql" small

# Snapshots: the small inputs in one run per front end, each benchmark
# script in a run of its own.
for fe in plsql sql; do
    (cd "$out/in/$fe" && ls | LC_ALL=C sort > ../$fe.list)
    (cd "$out/in/$fe" && xargs "$snapshot" $fe < ../$fe.list > "$out/$fe.out" 2> "$out/$fe.err")
    "$bench" $fe gen 4 > "$out/bench-$fe.sql"
    (cd "$out" && "$snapshot" $fe bench-$fe.sql > "$out/bench-$fe.out" 2> "$out/bench-$fe.err")
    rm "$out/bench-$fe.sql"
done

# The tool (PL/SQL): its exit status, standard error and "output" file.
"$bench" plsql gen 4 > "$out/in/plsql/bench.sql"
(cd "$out/tool" && for f in $(cat ../in/plsql.list) bench.sql; do
    rm -f output
    set +e; "$tool" "../in/plsql/$f" > stdout 2> stderr; status=$?; set -e
    printf '== %s %s\n' "$f" "$status"
    cat stdout stderr
    if [ -f output ]; then cat output; fi
done > ../tool.out; rm -f output stdout stderr)
rm "$out/in/plsql/bench.sql"

echo "snapshots of $(wc -l < "$out/in/plsql.list") PL/SQL and $(wc -l < "$out/in/sql.list") SQL inputs in $out"
if [ -n "$before" ]; then
    status=0
    # Reports once printed a token's start and stop as addresses, which
    # differ from run to run: against a snapshot that old, they are left
    # out of the comparison.
    addresses='s/[(]Start: -?[0-9]+-Stop: -?[0-9]+[)]//'
    for f in in/plsql.list in/sql.list plsql.out plsql.err sql.out sql.err bench-plsql.out bench-plsql.err \
             bench-sql.out bench-sql.err tool.out; do
        if cmp -s "$before/$f" "$out/$f"; then
            echo "same: $f"
        elif sed -E "$addresses" "$before/$f" > "$out/.before" && sed -E "$addresses" "$out/$f" > "$out/.after" \
             && cmp -s "$out/.before" "$out/.after"; then
            echo "same (addresses aside): $f"
        else
            echo "DIFFERENT: $f"
            # The first differing lines, addresses aside, to see what moved.
            diff "$out/.before" "$out/.after" | head -n 12 | cut -c1-160 | sed 's/^/    /' || true
            status=1
        fi
    done
    rm -f "$out/.before" "$out/.after"
    exit $status
fi
