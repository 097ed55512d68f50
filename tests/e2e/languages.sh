#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavix developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program speaks the player's language: under LANGUAGE=xx (with a UTF-8 locale) --help
# and the dialog for a theme it does not have (started with no terminal, as from a menu) are in
# that language (its Close button in Qt's own catalogue's). A screenshot of each dialog goes to
# $TAVIX_SHOTS_DIR when it is set (docs/translations/ holds them).
#
#   bash tests/e2e/languages.sh build/default/app/tavix
set -u
source "$(dirname "$0")/lib.sh"
e2e_init languages "${1:-}"
e2e_start_x
export XDG_CONFIG_HOME=$E2E_TMP/config

# language | --help's first line | the dialog's title
cases=(
    "de|Aufruf: tavix [OPTION]...|Tavix: Thema"
    "fr|Utilisation : tavix [OPTION]...|Tavix : thème"
    "es|Uso: tavix [OPCIÓN]...|Tavix: tema"
    "it|Uso: tavix [OPZIONE]...|Tavix: tema"
    "pt_BR|Uso: tavix [OPÇÃO]...|Tavix: tema"
    "pl|Użycie: tavix [OPCJA]...|Tavix: motyw"
    "ru|Использование: tavix [ПАРАМЕТР]...|Tavix: тема"
    "ja|使い方: tavix [オプション]...|Tavix: テーマ"
    "zh_CN|用法：tavix [选项]...|Tavix：主题"
)

# speaking LANGUAGE COMMAND...: the command under the player's language, as a desktop session
# sets it.
speaking() {
    local language=$1
    shift
    env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" "$@"
}

for case in "${cases[@]}"; do
    IFS='|' read -r language usage title <<<"$case"
    first=$(speaking "$language" "$TAVIX" --help | head -n1)
    [[ $first == "$usage" ]] || fail "$language: --help should start '$usage'; it starts '$first'"

    setsid env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" "$TAVIX" --theme plaid </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err" &
    TAVIX_PID=$!
    track_pid "$TAVIX_PID"
    wait_for 10 dialog_or_end || fail "$language: no dialog after 10 s"
    dialog=$(tavix_window)
    [[ -n $dialog ]] || fail "$language: the program ended without a dialog: $(head -c 300 "$E2E_TMP/err")"
    shown=$(xdotool getwindowname "$dialog")
    [[ $shown == "$title" ]] || fail "$language: the dialog's title should be '$title'; it is '$shown'"
    # The line on stderr is in the language too: nothing of the English one is left.
    [[ $(cat "$E2E_TMP/err") == "tavix: "*plaid* && $(cat "$E2E_TMP/err") != *"there is no theme"* ]] ||
        fail "$language: stderr should say it in the language: $(head -c 300 "$E2E_TMP/err")"
    wait_for 3 has_focus "$dialog" || fail "$language: the dialog should have the keyboard focus"
    sleep 0.3 # the first paint
    shot=$E2E_TMP/shots/dialog-$language.png
    import -window "$dialog" "$shot" || fail "$language: no screenshot of the dialog"
    [[ -n ${TAVIX_SHOTS_DIR:-} ]] && cp "$shot" "$TAVIX_SHOTS_DIR/"
    note "$language: '$first', dialog '$shown': $shot"
    xdotool key Return
    wait_exit "$TAVIX_PID" 10 || fail "$language: closing the dialog should end the program"
    [[ $EXIT_STATUS -eq 1 ]] || fail "$language: status $EXIT_STATUS, not 1"
done
note "passed"
