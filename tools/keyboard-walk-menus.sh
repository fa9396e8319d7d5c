# SPDX-License-Identifier: MIT
# Extra keys for tools/keyboard-walk.sh, run after its test: the menus, the
# About dialog, the open-file dialog (Qt's own) and the message for a bank too
# small to load. Sourced by it, so key, shot and $folder are its own.
#
#   LANGUAGE=nl bash tools/keyboard-walk.sh build out tools/keyboard-walk-menus.sh
small_bank() { # file count
  {
    printf 'QuellOrn word list\r\n\r\n\r\nSmall list\r\n\r\n'
    for i in $(seq "$2"); do printf '*\r\nthe house (%s)\r\nhuis\r\n' "$i"; done
    printf 'END OF FILE\r\n'
  } >"$1"
}
small_bank "$folder/five.txt" 5
for menu in b o f l i; do
  key alt+$menu
  shot "09-menu-$menu"
  key Escape
  key Escape
done
key ctrl+a
shot 10-about
key Return
key ctrl+l
shot 11-open-file
xdotool type --delay 20 "$folder/five.txt"
key Return
shot 12-message-too-small
key Return
