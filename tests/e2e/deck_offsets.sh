# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: what the program should remember of a
# deck, worked out from the deck's bytes.

# Prints the byte offset from which item `number` (1 = the first) of the deck
# is read when the deck is walked from its start: the offset just past the
# line of the item before it (0 for the first), so any blank or comment lines
# in front of it belong to it. A line is an item unless its first byte is
# TAB, space or ';', or it is empty (CR LF counts as a line end). Fails on a
# deck with fewer items, or with a line too long to be one item, where this
# walk would be wrong.
item_offset() {
  local deck=$1 number=$2
  LC_ALL=C awk -v number="$number" '
    BEGIN { RS = "\n"; offset = 0; items = 0; after_item = 0 }
    {
      line = $0
      sub(/\r$/, "", line)
      if (length(line) + 1 > 999) { print "line " NR " is too long for one item" > "/dev/stderr"; exit 2 }
      first = substr(line, 1, 1)
      if (line != "" && first != "\t" && first != " " && first != ";") {
        if (++items == number) { print after_item; found = 1; exit 0 }
        after_item = offset + length($0) + 1
      }
      offset += length($0) + 1
    }
    END { if (!found) exit 1 }
  ' "$deck"
}
