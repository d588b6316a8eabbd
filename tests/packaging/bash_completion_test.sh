#!/usr/bin/env bash
# bash_completion_test.sh COMPLETION EXAMPLES_DIR: the completions offered at each kind of word.
set -uo pipefail
source "$1"
examples=$2
failures=0

# complete WANT WORD...: the words typed so far (the last is being completed) give WANT,
# the completions joined by spaces in the order offered.
complete_words() {
  local want=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _scorivel_cli
  local got="${COMPREPLY[*]}"
  if [ "$got" != "$want" ]; then
    echo "FAIL: ${COMP_WORDS[*]}|"
    echo "  want: $want"
    echo "  got:  $got"
    failures=$((failures + 1))
  fi
}

views="overall home away range attack attack-home attack-away defence defence-home defence-away"
views+=" results-home results-away info info-home info-away summary matchday"
views+=" positions points-race positions-grid outlook check history calendar team-calendar"
views+=" 311 312 313 314 315 3151 3152 316 3161 3162 302 303 321 322 323 331 301 341 342 343 344 345 351 361 362"
export_options="--team --from --to --matchday --serie --settings --rules --what-if --format -o --append"
vrp=$examples/england-1-2011-12.vrp

complete_words "convert import export trace check rules explain history publish fixtures help --version --help" scorivel-cli ""
complete_words "trace" scorivel-cli tr
complete_words "$views" scorivel-cli export x.vrp ""
complete_words "$views" scorivel-cli trace x.vrp --serie 5 ""
complete_words "attack attack-home attack-away" scorivel-cli export x.vrp att
complete_words "315 3151 3152" scorivel-cli export x.vrp 315
complete_words "$export_options" scorivel-cli export x.vrp overall ""
complete_words "--team --from --to --matchday --serie --settings --rules --what-if" scorivel-cli trace x.vrp overall ""
complete_words "svg" scorivel-cli export x.vrp positions --format s
complete_words "--settings --what-if -o" scorivel-cli check x.vrp ""
complete_words "$vrp" scorivel-cli check "$examples/eng"
complete_words "ligue1-2023 ligue1-2025" scorivel-cli export x.vrp overall --rules ligue
complete_words "--rules --from --to --settings" scorivel-cli explain x.vrp ""
complete_words "uefa-groupes-2021" scorivel-cli explain x.vrp --rules uefa
complete_words "$export_options" scorivel-cli export x.vrp -
complete_words "" scorivel-cli export x.vrp range --from ""
complete_words "" scorivel-cli convert a.vrp b.vrp ""
complete_words "" scorivel-cli history a.vrp ""
complete_words "--format --names --rules --deductions --settings" scorivel-cli import x.txt x.vrp ""
complete_words "--deductions" scorivel-cli import x.txt x.vrp --names m.txt --d
complete_words "bundesliga" scorivel-cli import x.txt x.vrp --rules bu
complete_words "bundesliga" scorivel-cli import x.txt x.vrp --rules = bu
complete_words "--format --names --rules --deductions --settings" scorivel-cli import x.txt x.vrp --rules laliga ""

# File names: only the extension that fits the argument, and folders.
complete_words "$vrp" scorivel-cli export "$examples/eng"
complete_words "$vrp" scorivel-cli convert "$examples/eng"
complete_words "$vrp" scorivel-cli history "$examples/eng"
complete_words "$examples/england-1-2011-12.txt" scorivel-cli import "$examples/eng"
complete_words "$vrp" scorivel-cli import x.txt "$examples/eng"
complete_words "$examples" scorivel-cli export "$examples"
complete_words "$examples/england-1-2011-12.txt" scorivel-cli export x.vrp overall -o "$examples/england-1-2011-12.t"
complete_words "" scorivel-cli export x.vrp overall --settings "$examples/eng"
complete_words "$examples/england-1-2011-12.txt" scorivel-cli import x.txt x.vrp --deductions "$examples/england-1-2011-12.t"

# Team names of the file typed, quoted for the command line; both --team forms.
complete_words 'Man\ City Man\ United' scorivel-cli export "$vrp" info --team Man
complete_words 'Man\ City Man\ United' scorivel-cli export "$vrp" info --team = Man
complete_words 'Tottenham' scorivel-cli export "$vrp" info --serie 3 --team Tot
complete_words '' scorivel-cli export missing.vrp info --team ""
teams=$(
  COMP_WORDS=(scorivel-cli export "$vrp" info --team "")
  COMP_CWORD=5
  _scorivel_cli
  echo "${#COMPREPLY[@]}"
)
[ "$teams" = 20 ] || {
  echo "FAIL: --team offered $teams names for a 20-team season"
  failures=$((failures + 1))
}

exit $((failures > 0))
