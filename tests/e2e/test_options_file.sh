# Something at the name of the options file that is no plain file, in a real terminal: a FIFO,
# a link to /dev/null and a link to nothing at Ann.opt. The student is told once, after the
# greeting, that the options cannot be kept; an option turned on with F3 and F2 holds for the
# run without another word, and after the session the name holds exactly what it held.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# NAME made of KIND: fifo, null (a link to /dev/null) or nowhere (a link to nothing).
plant() {
    case $2 in
    fifo) mkfifo "$1" ;;
    null) ln -s /dev/null "$1" ;;
    nowhere) ln -s nowhere "$1" ;;
    esac
}

# What NAME is: fifo, or link:TARGET, or something else.
what_is() {
    if [[ -L "$1" ]]; then
        echo "link:$(readlink "$1")"
    elif [[ -p "$1" ]]; then
        echo fifo
    else
        echo other
    fi
}

# F2 has done its work: the window is gone, or a box names the file over it.
settled() { e2e_has_text "Ann.opt" || e2e_lacks_text "Show errors as you type"; }

for kind in fifo null nowhere; do
    dir=$E2E_DIR/$kind
    mkdir "$dir"
    plant "$dir/Ann.opt" "$kind"
    before=$(what_is "$dir/Ann.opt")
    e2e_start --dir "$dir"
    e2e_wait_for "Enter your first name or nickname"
    e2e_send_text Ann
    e2e_send Enter
    e2e_wait_for "Welcome to Vantorel Keyloom"
    e2e_send Space
    e2e_wait_for "Ann.opt is not a plain file:"
    e2e_check "$kind: what to do about it" e2e_has_text "Remove or rename it to keep your options"
    e2e_send Space
    e2e_wait_for " Select this option to run your next lesson"
    e2e_send F3
    e2e_wait_for "Show errors as you type ............ No"
    e2e_press_until Space "Show errors as you type ............ Yes"
    e2e_send F2
    e2e_poll 10 settled || e2e_fail "$kind: the window stays after F2"
    e2e_check "$kind: told once, no box after F2" e2e_lacks_text "Ann.opt"
    e2e_wait_gone "Show errors as you type"
    e2e_send F3
    e2e_wait_for "Show errors as you type ............ Yes"
    e2e_send Escape
    e2e_wait_gone "Show errors as you type"
    e2e_quit
    e2e_expect_exit 0
    e2e_stop
    e2e_check "$kind: Ann.opt is as it was ($before)" test "$(what_is "$dir/Ann.opt")" = "$before"
    e2e_check "$kind: nothing left beside it" \
        test "$(cd "$dir" && ls -A | sort | tr '\n' ' ')" = "Ann.opt Ann.pro VKLM.LCK "
done

e2e_pass
