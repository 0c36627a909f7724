#!/usr/bin/env bash
# check_install_cli.sh SOURCE_DIR WORK_DIR [BUILD_DIR]: scripts/install-cli into a fresh
# prefix puts both tools and both manual pages where a user and man look for them, and the
# installed tools find a town with no data file anywhere near them. The script builds in
# BUILD_DIR when given (an optimised build of this source that already holds the tools:
# the test run's own, so that the tools are not compiled twice), else in a fresh one.
set -eu
top=$1
work=$2
build=${3:-$work/build}
rm -rf "$work"
mkdir -p "$work/empty"
fail() { echo "install-cli: $*" >&2; exit 1; }

# An empty prefix is refused at once, with the usage, and installs nothing anywhere.
status=0
HOME="$work/home" INSTALL_CLI_BUILD="$work/build" "$top/scripts/install-cli" "" >"$work/log" 2>&1 || status=$?
[ "$status" = 2 ] || { cat "$work/log"; fail "an empty prefix gave status $status, not 2"; }
grep -q "usage: scripts/install-cli" "$work/log" || fail "an empty prefix is refused without the usage"
[ ! -e "$work/home" ] && [ ! -e "$work/build" ] || fail "an empty prefix built or installed something"

INSTALL_CLI_BUILD="$build" JOBS=2 "$top/scripts/install-cli" "$work/prefix" >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the script failed"; }
for tool in dovenar-cli varkel-cli; do
  [ -x "$work/prefix/bin/$tool" ] || fail "no bin/$tool"
  cmp -s "$top/man/$tool.1" "$work/prefix/share/man/man1/$tool.1" || fail "share/man/man1/$tool.1 is not man/$tool.1"
  [ "$(MANPATH="$work/prefix/share/man" man -w "$tool")" = "$work/prefix/share/man/man1/$tool.1" ] ||
    fail "man does not find $tool"
done

cd "$work/empty"
[ "$("$work/prefix/bin/dovenar-cli" day --town london --tz 0 --date 2024-06-21 | head -n 1)" = \
  "fajr 1.2357069724478813" ] || fail "dovenar-cli day --town london gives other times"
[ "$("$work/prefix/bin/varkel-cli" qiblah --town 'mecca')" = "$("$work/prefix/bin/varkel-cli" qiblah --lat 21.43 --lon 39.83)" ] ||
  fail "varkel-cli qiblah --town mecca is not Mecca's"
echo "install-cli: both tools and their pages installed and working"
