# The project's CMake conventions, as scripts/lint.sh checks them with
# cmake-lint: lines of up to 120 columns, indented by four.
with section("format"):
    line_width = 120
    tab_size = 4

with section("lint"):
    # Names and comments follow the project's own style (lower-case local
    # names, a comment above each function and command, not in it), and the
    # linter of Debian 12 does not know file(COPY_FILE) and file(CHMOD).
    disabled_codes = ["C0103", "C0111", "C0113", "E1126"]
