#!/usr/bin/env bash
# The build's version in each kind of tree a build starts from: a clone on
# a commit tagged with the newest release is that release; on any other
# commit, a development build after it, named by the commit's day and id;
# a source release unpacked inside another repository, the version of its
# commit; a copy of the files alone, the release.
# Usage: check_build_version.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
release=$(newest_release "$1" | cut -d' ' -f1)
version_of() { cmake -P "$1/cmake/BuildVersion.cmake"; }
expect() {
    local got
    got=$(version_of "$2")
    [ "$got" = "$3" ] || fail "$1 builds as $got, not $3"
    echo "ok: $1 builds as $got"
}
git_in() { git -C "$work/clone" -c user.name=tester -c user.email=tester@localhost "$@"; }
archived() {
    mkdir -p "$work/$1"
    git -C "$work/$1" init -q
    git_in archive --format=tar --prefix=tree/ HEAD | tar -x --touch -C "$work/$1"
}

if [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" != "$(realpath "$1")" ]; then
    echo "skip: the trees are made from the project's git repository; $1 is not one"
    exit 77
fi
# A clone, with this tree's files that make the version, committed.
git clone -q --no-hardlinks "$1" "$work/clone"
(cd "$1" && cp --parents -t "$work/clone" .gitattributes app/commit app/releases cmake/BuildVersion.cmake \
    cmake/Releases.cmake)
git_in tag -d "v$release" >/dev/null 2>&1 || true
git_in add -A
# Late on 3 February where it was made, and so 4 February in UTC.
GIT_COMMITTER_DATE=2031-02-03T23:30:00-05:00 git_in commit -q --allow-empty -m "a commit after the release"
development="$release+git20310204.$(git_in rev-parse HEAD | cut -c1-12)"
expect "an untagged commit" "$work/clone" "$development"
archived untagged
expect "its source release, inside another repository" "$work/untagged/tree" "$development"

git_in tag -a "v$release" -m "release $release"
expect "the commit tagged v$release" "$work/clone" "$release"
archived tagged
expect "its source release, inside another repository" "$work/tagged/tree" "$release"
git_in tag -d "v$release" >/dev/null
git_in tag -a "v$release" -m "release $release" HEAD~1
expect "the commit after the one tagged v$release" "$work/clone" "$development"

mkdir "$work/copy"
git_in ls-files -z | (cd "$work/clone" && xargs -0 cp --parents -t "$work/copy")
expect "a copy of the files alone" "$work/copy" "$release"
echo "6 passed, 0 failed"
