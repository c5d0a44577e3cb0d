#!/usr/bin/env bash
# scripts/check-names.sh on small source trees: what it lets pass, what it stops.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-names.sh"
source "$(dirname "$0")/script-cases.sh"

# Two modules whose names differ; a struct nested in a class, one local to a
# .cpp file and a forward declaration share names with classes of the other.
tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree/src/one" "$work/tree/src/two/window"
    printf '#pragma once\nnamespace one {\nstruct Entry {\n    int n;\n};\nclass Window final : public Base {};\n}\n' \
        > "$work/tree/src/one/Entry.h"
    printf '#pragma once\nnamespace two {\nclass Entry;\nclass List {\n    struct Entry {};\n};\n}\n' \
        > "$work/tree/src/two/List.h"
    printf 'namespace {\nstruct Window {};\n}\n' > "$work/tree/src/two/List.cpp"
    printf '#pragma once\nclass Session\n    : public Base {};\n' > "$work/tree/src/two/window/Session.h"
}

tree
expect PASS "nested, file-local and forward-declared classes of names used elsewhere"

tree && printf '#pragma once\n' > "$work/tree/src/two/Entry.h"
expect FAIL "two headers of one name" 'header Entry.h in src/one/Entry.h, src/two/Entry.h'

tree && printf '#pragma once\n' > "$work/tree/src/two/window/List.h"
expect FAIL "two headers of one name, one in a subfolder" 'header List.h in src/two/List.h, src/two/window/List.h'

tree && printf '#pragma once\nnamespace two {\nclass Window : public Base {\n};\n}\n' > "$work/tree/src/two/Frame.h"
expect FAIL "a class of a name another module declares" 'class Window in src/one/Entry.h:6, src/two/Frame.h:3'

tree && printf '#pragma once\nstruct Session {};\nstruct Entry\n{\n};\n' > "$work/tree/src/one/Parts.h"
expect FAIL "a struct of a name declared in a subfolder" 'class Session in src/one/Parts.h:2, src/two/window/Session.h:2'
expect FAIL "a struct whose brace is on the next line" 'class Entry in src/one/Entry.h:3, src/one/Parts.h:3'

rm -rf "$work/tree" && mkdir -p "$work/tree"
expect FAIL "no source folder" 'no folder'

finish
