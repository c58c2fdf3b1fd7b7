# Informational output that cannot be written: --help and --version into a full device end
# with a non-zero status and a word on standard error, not a silent 0; written where they can
# be, they still end with 0 and print nothing on standard error.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

[[ -w /dev/full ]] || e2e_skip "no /dev/full"

for arg in --help --version; do
    "$E2E_PROGRAM" "$arg" </dev/null >/dev/full 2>"$E2E_DIR/err"
    status=$?
    e2e_check "$arg into a full device: exit non-zero, not $status" [ "$status" != 0 ]
    e2e_check "$arg into a full device: says why" \
        grep -qx "keyloom: cannot write to standard output: No space left on device" "$E2E_DIR/err"

    "$E2E_PROGRAM" "$arg" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    status=$?
    e2e_check "$arg: exit 0, not $status" [ "$status" = 0 ]
    e2e_check "$arg: something printed" [ -s "$E2E_DIR/out" ]
    e2e_check "$arg: nothing on standard error" [ ! -s "$E2E_DIR/err" ]
done

e2e_pass
