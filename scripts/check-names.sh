#!/usr/bin/env bash
# Checks that a name says one thing in src/: no two headers of one file name in
# different folders, and no two classes (or structs) of one name declared at
# namespace scope in headers. Classes nested in another, or local to a .cpp
# file, are named through their owner and are not checked. A duplicate fails
# with every place that declares it.
#   scripts/check-names.sh [ROOT]   (ROOT: the source tree, by default this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
if [ ! -d "$root/src" ]; then
    echo "check-names: no folder $root/src" >&2
    exit 1
fi

failed=0
fail() { echo "check-names: $*" >&2; failed=1; }

# One "KEY PLACE" line per header, or per class declared in one; every KEY
# that has more than one line fails.
duplicates() {
    local what="$1"
    sort -k1,1 -k2,2 | awk -v what="$what" '
        $1 == key { places = places ", " $2; n++; next }
        { if (n > 1) print what " " key " in " places; key = $1; places = $2; n = 1 }
        END { if (n > 1) print what " " key " in " places }'
}

headers="$(find "$root/src" -type f -name '*.h' | sort)"
while read -r line; do
    [ -n "$line" ] && fail "$line"
done < <(while read -r path; do
             [ -n "$path" ] && echo "$(basename "$path") ${path#"$root"/}"
         done <<<"$headers" | duplicates "header")

# "class Name {", "struct Name : Base", "class Name final", a declaration
# carried to the next line; not "class Name;".
while read -r line; do
    [ -n "$line" ] && fail "$line"
done < <(while read -r path; do
             [ -n "$path" ] || continue
             grep -HnE '^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*([[:space:]]+final)?[[:space:]]*([:{].*)?$' "$path" |
                 sed -E "s#^$root/##; s/^([^:]*):([0-9]+):(class|struct)[[:space:]]+([A-Za-z0-9_]+).*/\\4 \\1:\\2/" || true
         done <<<"$headers" | duplicates "class")

exit "$failed"
