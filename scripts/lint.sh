#!/usr/bin/env bash
# Checks what a reviewer would otherwise point out by hand: C and C++ in
# the format .clang-format describes, shell scripts clean under shellcheck
# (.shellcheckrc), and no trailing white space or missing last newline in
# the project's text files but the fuzzers' seeds (.editorconfig). Changes
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0

mapfile -t sources < <(git ls-files '*.c' '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}" || { echo "FAIL: clang-format would change the files above"; failed=1; }

mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck "${scripts[@]}" || { echo "FAIL: shellcheck"; failed=1; }

mapfile -t texts < <(git ls-files | grep -vE '\.(png|ico)$|^tests/fuzz/(corpus|form_corpus)/')
if trailing=$(grep -InE '[[:space:]]+$' "${texts[@]}"); then
    echo "$trailing"
    echo "FAIL: trailing white space"
    failed=1
fi
for file in "${texts[@]}"; do
    if [ -s "$file" ] && [ -n "$(tail -c 1 "$file")" ]; then
        echo "FAIL: $file does not end with a newline"
        failed=1
    fi
done

[ "$failed" -eq 0 ] && echo "ok: format, shell scripts and white space"
exit "$failed"
