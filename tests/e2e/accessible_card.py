#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 アンキフダ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's card window through AT-SPI, as a screen reader
# does, and prints what it finds: every push button and check box with its
# name, a line each ("button<TAB>name"), then the card's text
# ("card<TAB>name"), the label that holds the item. Waits at most SECONDS
# for the program to appear on the accessibility bus.
#
# usage: accessible_card.py PROGRAM_NAME SECONDS
import sys
import time

import pyatspi

program, seconds = sys.argv[1], float(sys.argv[2])


def find_program():
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == program:
                if application.childCount > 0:
                    return application
        time.sleep(0.2)
    sys.exit(f"accessible_card: {program} is not on the accessibility bus after {seconds} s")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


buttons = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON)
labels = []
for node in walk(find_program()):
    role = node.getRole()
    if role in buttons:
        print(f"button\t{node.name}")
    elif role == pyatspi.ROLE_LABEL:
        labels.append(node)
# The card's text is the tallest label of the window.
card = max(labels, key=lambda label: label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height)
print(f"card\t{card.name}")
