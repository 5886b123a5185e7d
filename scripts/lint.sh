#!/usr/bin/env bash
# Checks what a reviewer would otherwise point out by hand: C and C++ in
# the format .clang-format describes, shell scripts clean under shellcheck
# (.shellcheckrc), Python under pyflakes, JavaScript that Node.js can parse
# (Debian 12's eslint cannot read the syntax the tree uses), CMake under
# cmake-lint (.cmake-format.py), and no trailing white space or missing last
# newline in the project's text files but the fuzzers' seeds
# (.editorconfig). Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0

mapfile -t sources < <(git ls-files '*.c' '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}" || { echo "FAIL: clang-format would change the files above"; failed=1; }

mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
shellcheck "${scripts[@]}" || { echo "FAIL: shellcheck"; failed=1; }

mapfile -t pythons < <(git ls-files '*.py' ':!.cmake-format.py')  # the last is cmake-lint's settings
pyflakes3 "${pythons[@]}" || { echo "FAIL: pyflakes"; failed=1; }

while read -r file; do
    node --check "$file" || { echo "FAIL: $file is not JavaScript that Node.js can parse"; failed=1; }
done < <(git ls-files '*.js' '*.mjs')

mapfile -t cmakes < <(git ls-files CMakeLists.txt '*/CMakeLists.txt' '*.cmake')
cmake-lint --suppress-decorations "${cmakes[@]}" -c .cmake-format.py >/dev/null || {
    cmake-lint "${cmakes[@]}" -c .cmake-format.py
    echo "FAIL: cmake-lint"
    failed=1
}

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

[ "$failed" -eq 0 ] && echo "ok: format, shell scripts, Python, JavaScript, CMake and white space"
exit "$failed"
