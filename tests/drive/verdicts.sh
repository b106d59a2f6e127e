#!/usr/bin/env bash
# verdicts.sh DRIVER: the driver fails when it should, says why, and repeats a run exactly.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"
driver=$1

# play "LINE;LINE..." [OPTION...]
play() {
    tr ';' '\n' <<<"$1" | "$driver" "${@:2}" -
}

expect_exit 0 "" play 'set a string "two  words" # a comment;set b bool true;restart;expect a "two  words";expect b true'
expect_exit 1 "-:2: expect a 2" play 'set a int 1;expect a 2'
expect_exit 1 "expected no value, found '1'" play 'set a int 1;restart;expect-absent a'
expect_exit 1 "expected to see 'nothing.png'" play 'launch;tap nothing.png'
expect_exit 1 "expected not to see 'logo.png'" play 'launch;expect-no-node logo.png'
expect_exit 1 "waited in vain for 'nothing.png'" play 'open empty;wait-for nothing.png'
expect_exit 1 "a dead end: no way past Scene" play 'open empty;monkey 10' --size 120x200
expect_exit 1 "has not been launched" play 'wait 1'
expect_exit 1 "found 'fly'" play 'fly'
expect_exit 1 "expected the end of the line" play 'launch now'
expect_exit 2 "usage" play 'launch' --size big

expect_exit 0 "" play 'set a int 7' --data-dir "$scratch/kept"
expect_exit 0 "" play 'expect a 7' --data-dir "$scratch/kept"

run() {
    play 'open salon-free;monkey 8;tree;store' --seed "$1"
}
first=$(run 5)
[ "$first" = "$(run 5)" ] || fail "the same seed gave two different runs"
[ "$first" != "$(run 6)" ] || fail "two seeds gave the same run"
