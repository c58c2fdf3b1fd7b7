# Symbolic links planted in the directory where profiles are written, at every name a save of
# Ann may use: the temporary names the program draws (made known in advance by the fixed_random
# preload), the fixed temporary name of earlier versions and Ann.pro itself; dangling, pointing
# at a file outside the directory, and pointing at /dev/null. After a lesson and Quit nothing
# outside the directory has changed, the planted temporary links are still there as they were,
# and Ann.pro is a regular 10216-byte file that the next run loads back.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/faults_common.sh"

fixed_random=$(faults_fixed_random_env) || e2e_fail "the fixed_random preload was not built"
faults_write_lessons
WORK=$E2E_DIR/work
OUTSIDE=$E2E_DIR/outside
OLD_TEMP='Ann.$$$'

# Everything under OUTSIDE: type, size, link target and a checksum of each entry.
outside_state() {
    (cd "$OUTSIDE" && find . -printf '%p %y %s %l\n' | sort &&
        find . -type f -exec md5sum {} + | sort)
}

# The program in WORK (preloaded when PRELOAD is set), its exit status in E2E_DIR/exit-status.
start_in_work() {
    rm -f "$E2E_DIR/exit-status"
    E2E_ENV=${1:-} e2e_start_shell "cd work && \"\$KEYLOOM\"; echo \$? >../exit-status"
}

quit_in_work() {
    faults_quit
    e2e_poll 10 test -s "$E2E_DIR/exit-status" || e2e_fail "$1: the program did not end"
    e2e_check "$1: exit status 0" test "$(cat "$E2E_DIR/exit-status")" = 0
    e2e_stop
}

# Columns: what, the links planted in WORK (name=target words; the names go through eval so
# that $FIXED_TEMP and the rest expand), the greeting at sign-in, the last lesson recorded.
# "@" in a target stands for OUTSIDE. A profile made by profile_make lies at Ann.pro (lesson 0)
# unless Ann.pro is planted, and at @/profile in every case.
CASES=(
    "a dangling link at the temporary name|\$FIXED_TEMP=@/new|Welcome back Ann.|1"
    "a link to a file outside at the temporary name|\$FIXED_TEMP=@/victim|Welcome back Ann.|1"
    "a link to /dev/null at the temporary name|\$FIXED_TEMP=/dev/null|Welcome back Ann.|1"
    "links at the first two temporary names|\$FIXED_TEMP=@/victim \$FIXED_TEMP_NEXT=@/new|Welcome back Ann.|1"
    "links at the old temporary name|\$OLD_TEMP=@/victim|Welcome back Ann.|1"
    "a dangling link at the old temporary name|\$OLD_TEMP=@/new|Welcome back Ann.|1"
    "Ann.pro a link to a profile outside|Ann.pro=@/profile|Welcome back Ann.|1"
    "Ann.pro a dangling link|Ann.pro=@/new|Welcome to Vantorel Keyloom|0"
    "Ann.pro a link to /dev/null|Ann.pro=/dev/null|Welcome to Vantorel Keyloom|0"
)

for row in "${CASES[@]}"; do
    IFS='|' read -r what links greeting lesson <<<"$row"
    rm -rf "${WORK:?}" "${OUTSIDE:?}"
    mkdir "$WORK" "$OUTSIDE"
    cp "$E2E_DIR/VKLM.LSN" "$WORK/"
    echo "not to be touched" >"$OUTSIDE/victim"
    profile_make Ann.pro 0
    cp "$E2E_DIR/Ann.pro" "$OUTSIDE/profile"
    [[ $links == Ann.pro=* ]] || mv "$E2E_DIR/Ann.pro" "$WORK/Ann.pro"
    rm -f "$E2E_DIR/Ann.pro"
    planted=()
    for link in $links; do
        eval "name=${link%%=*}"
        target=${link#*=}
        target=${target/#@/$OUTSIDE}
        ln -s "$target" "$WORK/$name"
        [[ $name == Ann.pro ]] || planted+=("$name=$target")
    done
    before=$(outside_state)

    start_in_work "$fixed_random"
    faults_sign_in Ann "$greeting"
    if ((lesson == 1)); then
        faults_run_lesson_one
    else
        faults_run_tutorial
    fi
    e2e_wait_for " Select this option to run your next lesson"
    quit_in_work "$what"

    e2e_check "$what: nothing outside changed" test "$(outside_state)" = "$before"
    e2e_check "$what: /dev/null is still the null device" test -c /dev/null
    e2e_check "$what: Ann.pro is a regular file" test -f "$WORK/Ann.pro" -a ! -L "$WORK/Ann.pro"
    e2e_check "$what: Ann.pro holds 10216 bytes" test "$(stat -c %s "$WORK/Ann.pro")" = 10216
    e2e_check "$what: lesson $lesson recorded" test "$(profile_lesson work/Ann.pro)" = "$lesson"
    for link in "${planted[@]}"; do
        e2e_check "$what: the link ${link%%=*} left as it was" \
            test "$(readlink "$WORK/${link%%=*}")" = "${link#*=}"
    done

    # The next run, drawing its names at random, greets Ann as known and leaves her as she was.
    cp "$WORK/Ann.pro" "$E2E_DIR/saved"
    start_in_work
    faults_sign_in Ann "Welcome back Ann."
    quit_in_work "$what, loaded back"
    e2e_check "$what, loaded back: the same lesson" \
        test "$(profile_lesson work/Ann.pro)" = "$lesson"
    e2e_check "$what, loaded back: nothing outside changed" test "$(outside_state)" = "$before"
done

e2e_pass
