#!/bin/sh
# Runs one test program with a fresh, private home, configuration, data and
# temporary folder, so no test reads or writes the real user's files.
set -u
here=$(cd "$(dirname "$0")" && pwd) || exit 1
root=$(mktemp -d "${TMPDIR:-/tmp}/zq-test.XXXXXXXX") || exit 1
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/tmp" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
# The offscreen screen is large enough to hold every window at every scale
# step, so that the windows take the sizes their rules give; the tests of the
# fitting to smaller screens name screens of their own.
export QT_QPA_PLATFORM="${ZQ_TEST_PLATFORM:-offscreen:configfile=$here/support/screens/large.json}"
# The fonts of tests/fonts.conf alone (the Noto CJK faces scripts/deps
# installs), with a font cache of the test's own, whatever fonts the machine
# has; ZQ_TEST_FONTCONFIG names another configuration.
export FONTCONFIG_FILE="${ZQ_TEST_FONTCONFIG:-$here/fonts.conf}"
unset FONTCONFIG_PATH FONTCONFIG_SYSROOT
unset DISPLAY WAYLAND_DISPLAY
"$@"
rc=$?
rm -rf "$root"
exit $rc
