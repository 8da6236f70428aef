#!/bin/bash
# Builds each include probe and holds it to its expected outcome: "builds", or "fails" with the
# compiler's report that the header is not there (so a probe broken in some other way does not
# count as refused). Then no source may reach a header by a relative path, which the compiler
# would resolve from the including file's folder past the include roots.
# Usage: check-include-rules.sh BUILD_DIR SOURCE_DIR TARGET:HEADER:OUTCOME...
build=$1
sources=$2
shift 2
failed=0
for expectation in "$@"; do
    IFS=: read -r target header outcome <<<"$expectation"
    log=$(cmake --build "$build" --target "$target" 2>&1)
    status=$?
    if [ "$outcome" = builds ]; then
        if [ $status -eq 0 ]; then
            echo "ok: $target builds"
        else
            echo "FAILED: $target should build:"
            echo "$log" | tail -20
            failed=1
        fi
    elif [ $status -ne 0 ] && echo "$log" | grep -qE "$header(: No such file or directory|' file not found)"; then
        echo "ok: $target is refused: $header is not found"
    else
        echo "FAILED: $target should fail for want of $header (status $status):"
        echo "$log" | tail -20
        failed=1
    fi
done
relative=$(grep -rnE '^\s*#\s*include\s+"\.\.?/' "$sources")
if [ -n "$relative" ]; then
    echo "FAILED: includes by a relative path:"
    echo "$relative"
    failed=1
else
    echo "ok: no include by a relative path"
fi
exit $failed
