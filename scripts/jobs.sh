# shellcheck shell=bash
# Sourced by the build and test scripts: the number of parallel jobs, from
# TAVODESK_JOBS (a positive whole number) or every core of the machine.
tavodesk_jobs=${TAVODESK_JOBS:-$(nproc)}
if ! [[ "$tavodesk_jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "TAVODESK_JOBS must be a positive whole number, not \"$tavodesk_jobs\"" >&2
  exit 2
fi
