#!/usr/bin/env bash
# scripts/check-layers.sh on small source trees: what it lets pass, what it stops.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
source "$(dirname "$0")/script-cases.sh"

# A tree of three modules: base, mid on base, top on mid and base, each file
# including what its module links. $1 replaces the module calls, $2 (optional)
# is one more line in src/mid/Mid.cpp.
tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree/src/base" "$work/tree/src/mid" "$work/tree/src/top"
    printf '%s\n' "$1" > "$work/tree/CMakeLists.txt"
    printf '#pragma once\n' > "$work/tree/src/base/Base.h"
    printf '#include "mid/Mid.h"\n#include "base/Base.h"\n%s\n' "${2:-}" > "$work/tree/src/mid/Mid.cpp"
    printf '#pragma once\n#include <string>\n' > "$work/tree/src/mid/Mid.h"
    printf '#include "top/Top.h"\n#include "mid/Mid.h"\n#  include "base/Base.h"\n' > "$work/tree/src/top/Top.cpp"
    printf '#pragma once\n' > "$work/tree/src/top/Top.h"
}

good='quillbay_add_module(base)
quillbay_add_module(mid DEPS base)
# quillbay_add_module(top DEPS nothing)  a comment is not a module
quillbay_add_module(top
  DEPS mid base Qt6::Widgets)'

tree "$good"
expect PASS "links equal to includes, a call over two lines, a library from outside"

tree "$good" '#include "top/Top.h"'
expect FAIL "an include upward" 'src/mid/Mid.cpp:3: mid includes top/, which it does not link'

tree "${good/mid base/mid}"
expect FAIL "an include of a module not linked" 'src/top/Top.cpp:3: top includes base/, which it does not link'

tree "${good/DEPS base/DEPS base top}"
expect FAIL "a link upward" 'mid links top, which is not a module declared before it'

tree "$good" && printf '#pragma once\n' > "$work/tree/src/mid/Mid.cpp"
expect FAIL "a link to a module not included" 'mid links base but includes nothing of it'

# A module in a folder inside another's: base/low, below base.
low='quillbay_add_module(low FOLDER base/low)
quillbay_add_module(base DEPS low)
quillbay_add_module(mid DEPS base)
quillbay_add_module(top DEPS mid base)'
lowtree() {
    tree "$low" "${1:-}"
    mkdir -p "$work/tree/src/base/low" && printf '#pragma once\n' > "$work/tree/src/base/low/Low.h"
    printf '#pragma once\n#include "base/low/Low.h"\n' > "$work/tree/src/base/Base.h"
}
lowtree
expect PASS "a module in another's folder, included by its path"
lowtree '#include "base/low/Low.h"'
expect FAIL "an include of the inner module not linked" 'src/mid/Mid.cpp:3: mid includes base/low/, which it does not link'

tree 'project(nothing)'
expect FAIL "no module at all" 'no quillbay_add_module'

finish
