#!/usr/bin/env bash
# Fails when a run of the repository's clang-format over the C++ sources would
# change any of them, and names each such file. The .clang-format files of the
# tree decide the style (clang-format finds the nearest one for each file).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_sources() { git ls-files -z -- '*.cpp' '*.h'; }
else
  list_sources() { find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
unformatted=$(list_sources | xargs -0 -r -n 16 -P 4 sh -c '
  for file in "$@"; do clang-format --style=file "$file" | cmp -s - "$file" || printf "%s\n" "$file"; done' sh | sort)
if [ -n "$unformatted" ]; then
  echo "clang-format would change these files (run clang-format -i on them):" >&2
  printf '%s\n' "$unformatted" | sed 's/^/  /' >&2
  exit 1
fi
