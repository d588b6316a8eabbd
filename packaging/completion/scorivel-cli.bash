# bash completion for scorivel-cli                                     -*- shell-script -*-

_scorivel_cli_rules="classique premier-league ligue1-2023 ligue1-2025 bundesliga serie-a laliga
uefa-groupes-2021 coupe-du-monde goal-average fff-amateur euro points-par-match"

_scorivel_cli_views="overall home away range attack attack-home attack-away defence
defence-home defence-away results-home results-away info info-home info-away summary matchday
positions points-race positions-grid outlook check history calendar team-calendar
311 312 313 314 315 3151 3152 316 3161 3162 302 303 321 322 323 331 301 341 342 343 344 345 351 361 362"

# Files ending in .$1, and folders to walk into.
_scorivel_cli_files()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    if [[ -n ${1:-} ]]; then
        local extension
        for extension in "$@"; do
            COMPREPLY+=($(compgen -f -X "!*.$extension" -- "$cur"))
        done
        COMPREPLY+=($(compgen -d -- "$cur"))
    else
        COMPREPLY+=($(compgen -f -- "$cur"))
    fi
}

# The team names of championship file $1, taken from the list that an unknown team name
# makes scorivel-cli print.
_scorivel_cli_teams()
{
    local file=$1 message name IFS=
    [[ -r $file ]] || return
    message=$(scorivel-cli export "$file" info --team= 2>&1 >/dev/null)
    [[ $message == *"(teams: "*")" ]] || return
    message=${message#*"(teams: "}
    message=${message%")"}
    local prefix=${cur#[\"\']}
    while [[ -n $message ]]; do
        name=${message%%", "*}
        [[ $message == *", "* ]] && message=${message#*", "} || message=
        [[ $name == "$prefix"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
    done
}

_scorivel_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "convert import export trace check rules explain history publish fixtures help --version --help" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[1]}

    # bash splits --team=NAME at the "=".
    local option=
    if [[ $prev == "=" ]]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == "=" ]]; then
        option=$prev
        cur=
    elif [[ $prev == -* ]]; then
        option=$prev
    fi

    # The positional arguments before the word being completed.
    local -a positional=()
    local i word
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --team | --from | --to | --matchday | --serie | --settings | --rules | -o | --what-if | --format | --names | --deductions | --title | --base-url | --date)
                [[ ${COMP_WORDS[i + 1]} == "=" ]] && ((i++))
                ((i++))
                ;;
            -*) ;;
            "=") ;;
            *) positional+=("$word") ;;
        esac
    done

    case $command in
        convert)
            ((${#positional[@]} < 2)) && _scorivel_cli_files vrp
            ;;
        history)
            ((${#positional[@]} < 1)) && _scorivel_cli_files vrp
            ;;
        publish)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--title --base-url --date --bulletin-only" -- "$cur"))
            elif [[ -z $option || $option == --bulletin-only ]]; then
                if ((${#positional[@]} < 1)); then
                    _scorivel_cli_files vrp
                elif ((${#positional[@]} < 2)); then
                    COMPREPLY=($(compgen -d -- "$cur"))
                fi
            fi
            ;;
        import)
            case $option in
                --format)
                    COMPREPLY=($(compgen -W "auto season footballtxt csv json" -- "$cur"))
                    return
                    ;;
                --rules)
                    COMPREPLY=($(compgen -W "$_scorivel_cli_rules" -- "$cur"))
                    return
                    ;;
                --names | --deductions | --settings)
                    COMPREPLY=($(compgen -f -- "$cur"))
                    return
                    ;;
            esac
            case ${#positional[@]} in
                0) _scorivel_cli_files txt csv json ;;
                1) _scorivel_cli_files vrp ;;
                *) COMPREPLY=($(compgen -W "--format --names --rules --deductions --settings" -- "$cur")) ;;
            esac
            ;;
        check)
            case $option in
                --settings)
                    _scorivel_cli_files ini
                    return
                    ;;
                --what-if)
                    _scorivel_cli_files txt
                    return
                    ;;
                -o)
                    _scorivel_cli_files
                    return
                    ;;
            esac
            if [[ $cur == -* ]] || ((${#positional[@]} >= 1)); then
                COMPREPLY=($(compgen -W "--settings --what-if -o" -- "$cur"))
            else
                _scorivel_cli_files vrp
            fi
            ;;
        explain)
            case $option in
                --rules)
                    COMPREPLY=($(compgen -W "$_scorivel_cli_rules" -- "$cur"))
                    return
                    ;;
                --from | --to) return ;;
                --settings)
                    _scorivel_cli_files ini
                    return
                    ;;
            esac
            if [[ $cur == -* ]] || ((${#positional[@]} >= 1)); then
                COMPREPLY=($(compgen -W "--rules --from --to --settings" -- "$cur"))
            else
                _scorivel_cli_files vrp
            fi
            ;;
        export | trace)
            case $option in
                --rules)
                    COMPREPLY=($(compgen -W "$_scorivel_cli_rules" -- "$cur"))
                    return
                    ;;
                --team)
                    _scorivel_cli_teams "${positional[0]}"
                    return
                    ;;
                --from | --to | --matchday | --serie) return ;;
                --format)
                    COMPREPLY=($(compgen -W "text csv json html ics svg png" -- "$cur"))
                    return
                    ;;
                --settings)
                    _scorivel_cli_files ini
                    return
                    ;;
                --what-if)
                    _scorivel_cli_files txt
                    return
                    ;;
                -o)
                    _scorivel_cli_files
                    return
                    ;;
            esac
            local options="--team --from --to --matchday --serie --settings --rules --what-if"
            [[ $command == export ]] && options+=" --format -o --append"
            if [[ $cur == -* ]] || ((${#positional[@]} >= 2)); then
                COMPREPLY=($(compgen -W "$options" -- "$cur"))
            elif ((${#positional[@]} == 0)); then
                _scorivel_cli_files vrp
            else
                COMPREPLY=($(compgen -W "$_scorivel_cli_views" -- "$cur"))
            fi
            ;;
    esac
}
complete -F _scorivel_cli scorivel-cli
