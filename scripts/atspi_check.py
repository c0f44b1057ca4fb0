#!/usr/bin/python3
"""Reads a running Ledgora's book window through the desktop's accessibility bus (AT-SPI):
finds the book table, presses Up, and checks that the focus moved one line up onto a cell."""
import subprocess
import sys
import time

import pyatspi


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    if test(node):
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), test, depth + 1)
        if found is not None:
            return found
    return None


def application(name, tries=50):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def focused_cell(table):
    cells = table.queryTable()
    for row in range(cells.nRows):
        for column in range(cells.nColumns):
            cell = cells.getAccessibleAt(row, column)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return row, column, cell.name
    return None


def main():
    app = application("ledgora")
    if app is None:
        print("atspi-check: no application named ledgora on the accessibility bus")
        return 1
    table = None
    for _ in range(50):
        table = find(app, lambda node: node.getRole() == pyatspi.ROLE_TABLE)
        if table is not None:
            break
        time.sleep(0.2)
    if table is None:
        print("atspi-check: no book table in the window")
        return 1
    before = focused_cell(table)
    print("rows", table.queryTable().nRows, "columns", table.queryTable().nColumns)
    print("focused before", before)
    subprocess.run(["xdotool", "key", "Up"], check=True)
    time.sleep(1)
    after = focused_cell(table)
    print("focused after Up", after)
    if before is None or after is None or after[0] != before[0] - 1 or after[1] != before[1]:
        print("atspi-check: the focus did not move one line up")
        return 1
    print("atspi-check: ok, the focused cell reads", repr(after[2]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
