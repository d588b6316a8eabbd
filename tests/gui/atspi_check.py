#!/usr/bin/python3
"""What a screen reader gets of the main window through AT-SPI: run by atspi_test.sh
inside its own D-Bus session and X server, with the program already started."""
import sys
import time

import pyatspi


def find(node, wanted, depth=0):
    if node is None or depth > 14:
        return None
    try:
        if wanted(node):
            return node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return None
    for child in children:
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Scorivel":
                return app
        time.sleep(0.1)
    return None


def wait_for(test, what):
    for _ in range(50):
        value = test()
        if value:
            return value
        time.sleep(0.1)
    sys.exit("never seen: " + what)


def check(condition, message):
    if not condition:
        sys.exit(message)


app = application()
check(app is not None, "the program never showed on the accessibility bus")
table = wait_for(lambda: find(app, lambda n: n.getRoleName() == "table"), "a table")
check(table.name.startswith("Classement du championnat Premier League 2011-12"), "table name: " + table.name)
cells = table.queryTable()
check(cells.nRows == 20, "rows: %d" % cells.nRows)
check(cells.nColumns == 10, "columns: %d" % cells.nColumns)
headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
check(headers[1] == "Équipe" and headers[2] == "Points", "headers: %s" % headers)
check(cells.getColumnHeader(2).name == "Points", "the header cell of the points")
first = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)]
check(first[1] == "Man City" and first[2] == "89" and first[9] == "+64", "first row: %s" % first)
check(cells.getRowDescription(0).startswith("Man City, position 1, points 89"),
      "row read whole: " + cells.getRowDescription(0))
check(list(cells.getSelectedRows()) == [], "nothing selected yet")

# The keyboard moves the bar, and the reader's selection with it.
# The reader moves the keyboard to the view; with no window manager the keys go to the
# window under the pointer.
table.queryComponent().grabFocus()
box = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pyatspi.Registry.generateMouseEvent(box.x + 100, box.y + 44, "abs")
time.sleep(0.2)
DOWN = 0xFF54  # the X key symbol
for _ in range(2):
    pyatspi.Registry.generateKeyboardEvent(DOWN, None, pyatspi.KEY_SYM)
    time.sleep(0.2)
selected = wait_for(lambda: list(cells.getSelectedRows()), "a selected row")
check(selected == [1], "selected rows: %s" % selected)
check(cells.getAccessibleAt(1, 1).getState().contains(pyatspi.STATE_SELECTED), "the selected cell's state")

# A chart is a described picture whose figures are a table.
item = find(app, lambda n: n.getRoleName() == "menu item" and n.name == "Course aux points")
check(item is not None, "the menu item of the points race")
item.queryAction().doAction(0)
chart = wait_for(lambda: find(app, lambda n: n.getRoleName() == "chart"), "the chart")
check("Graphique" in chart.description, "chart description: " + chart.description)
figures = chart.queryTable()
check(figures.nRows == 20 and figures.nColumns > 2, "chart table %d x %d" % (figures.nRows, figures.nColumns))
print("accessibility tree as expected")
