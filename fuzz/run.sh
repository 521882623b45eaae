#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds on its seeds from the tree and on what earlier
# runs found (kept in the work folder); an input that fails is left in the work folder's
# artifacts/, ready to become a seed of the tree.
#   run.sh <fuzz binary> <seeds folder> <work folder> <seconds>
set -euo pipefail
binary=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus" "$work/artifacts" "$seeds"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
     -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
