#!/bin/sh
# Interleaved start-up timings: for each core set, ROUNDS rounds of one start
# per program and store choice, so a busy moment of the machine falls on all
# of them alike. Prints one line per start: cores, label, milliseconds.
#
#   DISPLAY=:1 tools/startup/interleaved_starts.sh ROUNDS STARTUP STORE LABEL=PROGRAM...
#
# Each PROGRAM is started without a store file (label-cold) and with a copy
# of STORE (label-warm); a label starting with "minimal" is started once, bare.
# Core sets: 0, 0-1 and every core this shell may use.
set -eu
rounds=$1 startup=$2 store=$3
shift 3
all=$(taskset -pc $$ | sed 's/.*: //')
for cores in 0 0,1 "$all"; do
    round=0
    while [ "$round" -lt "$rounds" ]; do
        for entry in "$@"; do
            label=${entry%%=*} program=${entry#*=}
            case $label in
            minimal*) runs="$label:" ;;
            *) runs="$label-cold: $label-warm:--store=$store" ;;
            esac
            for run in $runs; do
                name=${run%%:*} args=${run#*:}
                ms=$(taskset -c "$cores" "$startup" --program "$program" \
                    ${args:+--store "${args#--store=}"} --runs 1 | sed 's/.*median \([0-9.]*\) ms.*/\1/')
                echo "$cores $name $ms"
            done
        done
        round=$((round + 1))
    done
done
