# Checks the copyright file against the data files a build ships: every file of the installed
# data folder is named by a stanza of its own (a Files pattern other than the bare "*"), and
# each word list's header (its Source, Upstream and License lines, which tools/make_words.py
# writes) agrees with the stanza that names it: the same package and version, the same
# upstream address, the same licence. Prints one line for each disagreement; status 1 if any.
#
#   bash tools/check_copyright.sh DATA_FOLDER [COPYRIGHT_FILE]
#
# DATA_FOLDER is share/keyloom of an installation; the copyright file defaults to
# dist/copyright of this source tree. An installed file is looked up under its source's name:
# data/NAME, data/keyboards/NAME, and data/help.txt for the compiled help pair.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: check_copyright.sh DATA_FOLDER [COPYRIGHT_FILE]}
copyright=${2:-$root/dist/copyright}
[[ -d $data && -r $copyright ]] || { echo "no folder $data or no file $copyright"; exit 1; }

# The stanzas of the copyright file, one a line: fields split by a tab, a field's continuation
# lines joined to it each after a vertical tab ("Files: a<VT> b<TAB>License: X<VT> text...").
stanzas=$(awk '
    /^$/ { if (s != "") print s; s = ""; next }
    /^[ \t]/ { sub(/^[ \t]+/, " "); s = s "\v" $0; next }
    { s = (s == "" ? "" : s "\t") $0 }
    END { if (s != "") print s }' "$copyright")

field() { # field NAME STANZA: the value of one field, continuation lines included
    tr '\t' '\n' <<<"$2" | sed -n "s/^$1: //p" | tr -d '\v'
}
first_line() { # first_line NAME STANZA: the first line of a field (a licence's name)
    tr '\t' '\n' <<<"$2" | sed -n "s/^$1: //p" | cut -d $'\v' -f 1
}

# The last stanza whose Files patterns match the path, as the copyright format reads them.
stanza_of() {
    local path=$1 found="" line pattern
    while IFS= read -r line; do
        [[ $line == Files:* ]] || continue
        for pattern in $(field Files "$line"); do
            # shellcheck disable=SC2053 # the pattern is a glob on purpose
            [[ $pattern != "*" && $path == $pattern ]] && found=$line
        done
    done <<<"$stanzas"
    printf '%s' "$found"
}

problems=0
problem() { echo "$*"; problems=$((problems + 1)); }

set -f # the Files patterns must reach the matching unexpanded
while IFS= read -r -d '' file; do
    name=${file#"$data"/}
    case $name in
    VKLM.HLP | VKLM.HDX) source=data/help.txt ;;
    *) source=data/$name ;;
    esac
    stanza=$(stanza_of "$source" | tr -d '\v')
    if [[ -z $stanza ]]; then
        problem "$name: no stanza of the copyright file names $source"
        continue
    fi
    [[ $name == words.* ]] || continue
    header=$(sed -n '/^#/!q; s/^# //p' "$file")
    package=$(sed -n 's/^Source: .*, Debian package //p' <<<"$header")
    upstream=$(sed -n 's/^Upstream: .*, //p' <<<"$header")
    licence=$(sed -n 's/^License: \(.*\) (.*$/\1/p' <<<"$header")
    [[ -n $package && -n $upstream && -n $licence ]] ||
        { problem "$name: its header names no package, upstream or licence"; continue; }
    [[ $stanza == *"Debian package $package "* ]] ||
        problem "$name: made from $package, which the stanza of $source does not name"
    [[ $stanza == *"$upstream"* ]] ||
        problem "$name: its upstream $upstream is not in the stanza of $source"
    stanza_licence=$(first_line License "$(stanza_of "$source")")
    [[ $stanza_licence == "$licence" ]] ||
        problem "$name: licence $licence, but the stanza of $source says ${stanza_licence:-none}"
done < <(find "$data" -type f -print0 | sort -z)
set +f

((problems == 0)) && echo "every data file is named in $(basename "$copyright"), the word lists as they say"
((problems == 0))
