#!/usr/bin/env bash
# Measures how often the screen-reader test fails: runs it N times in a build folder (build/
# by default; build-sanitize for the sanitizers' build) and prints how many runs failed. The
# output of each failed run is kept in that folder as screen-reader-failed-K.log, and every
# run's speech is checked by the test itself. The folder of a CMake preset is tested through
# that preset, as make test and make hostile test it: the sanitizers' preset sets their options
# and the environment the program runs in. Run by hand, not in CI.
# Usage: screen-reader-runs.sh N [BUILD]
set -euo pipefail
runs=${1:?usage: screen-reader-runs.sh N [BUILD]}
build=$(realpath "${2:-build}")
top=$(realpath "$(dirname "$0")/..")
case $build in
  "$top/build") ctest=(ctest --preset release) ;;
  "$top/build-sanitize") ctest=(ctest --preset sanitize) ;;
  *) ctest=(ctest --test-dir "$build") ;;
esac
failed=0
for run in $(seq "$runs"); do
  log=$build/screen-reader-run.log
  if (cd "$top" && "${ctest[@]}" -R '^ScreenReader\.' --output-on-failure) >"$log" 2>&1 &&
     grep -q '100% tests passed' "$log" && ! grep -q '(Skipped)' "$log"; then
    echo "run $run: passed"
  else
    failed=$((failed + 1))
    mv "$log" "$build/screen-reader-failed-$run.log"
    echo "run $run: FAILED ($build/screen-reader-failed-$run.log)"
  fi
done
echo "screen-reader-runs.sh: $failed of $runs runs failed"
[ "$failed" -eq 0 ]
