#!/usr/bin/env bash
# The console program and the window reach the core only through its face:
# every "descr/..." header that cli/, ui/, forms/ and app/ include must be one
# of the public or shared headers given (as listed in descr/CMakeLists.txt).
#   check_face.sh ROOT HEADER...
set -euo pipefail
root="$1"
shift
allowed=" $* "
status=0
while IFS=: read -r file line include; do
    header="${include#*\"descr/}"
    header="${header%%\"*}"
    if [[ "$allowed" != *" $header "* ]]; then
        echo "$file:$line: includes descr/$header, which is inside the core" >&2
        status=1
    fi
done < <(cd "$root" && grep -rn --include='*.cpp' --include='*.h' '#include "descr/' cli ui forms app || true)
exit $status
