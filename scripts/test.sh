#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test under CTest; then
# builds the other program, the client of a core (TAVODESK_IDE_ONLY and
# TAVODESK_KNX_BAOS_MODE off), in a build folder beside the first and runs its
# acceptance tests there. GUI tests need a display; the runs go under a
# virtual X server. TAVODESK_JOBS sets the parallel build jobs and tests
# (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
source scripts/jobs.sh
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${TAVODESK_BUILD_DIR:-build}
# Beside the first folder, at the same depth: ccache then compiles every file
# that is the same in both configurations from the first build, and only the
# application shell is compiled again.
client_dir=${TAVODESK_CLIENT_BUILD_DIR:-${build_dir%/}-client}
TAVODESK_BUILD_DIR="$client_dir" bash scripts/build.sh \
  -DTAVODESK_IDE_ONLY=OFF -DTAVODESK_KNX_BAOS_MODE=OFF Tavodesk acceptance

run_tests() {
  (cd "$1" && shift && xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$tavodesk_jobs" --timeout 600 "$@")
}
status=0
# Only the acceptance suites written for that program (label client_config)
# run there; none yet is no failure. They run beside the whole suite of the
# first build, each on a virtual display of its own: most of them walk a
# core's project alone and would otherwise add their time to the whole run.
# Their output comes first, so that the whole suite's summary closes it.
client_log=$(mktemp)
run_tests "$client_dir" -L client_config --no-tests=ignore >"$client_log" 2>&1 &
client_pid=$!
# xvfb-run -a takes the first free display: the first run holds its own before the next looks.
sleep 5
main_log=$(mktemp)
run_tests "$build_dir" >"$main_log" 2>&1 || status=1
wait "$client_pid" || status=1
echo "Acceptance tests of the client configuration ($client_dir)"
cat "$client_log"
echo "Every test of $build_dir"
cat "$main_log"
rm -f "$client_log" "$main_log"
exit $status
