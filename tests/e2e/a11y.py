#!/usr/bin/python3
"""What a screen reader finds in the running Tilemate, through AT-SPI. One query per call, printed on one line:

  a11y.py focused          role and name of the object with the keyboard focus
  a11y.py text NAME        the text of the shown object named NAME
  a11y.py value NAME       the value and the description of the shown object named NAME
  a11y.py name NAME        NAME, when a shown object has that name
  a11y.py menu-under NAME  the names of the items of the menu found below the shown object named NAME
  a11y.py counter          the name of the shown label that reads "N of 20"
  a11y.py menubar          the names of the menu bar's menus, joined by |
  a11y.py labels           the names of the shown labels, one a line
"""
import re
import sys

import pyatspi


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in desktop:
        if a is not None and a.name and a.name.lower() == "tilemate":
            return a
    sys.exit("no Tilemate on the accessibility bus")


def shown(obj, depth=0):
    """The objects below obj that are on screen, depth first."""
    if depth > 40:
        return
    for child in obj:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING) and child.getRole() not in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
            continue
        yield child
        yield from shown(child, depth + 1)


def named(name, interface=None):
    """The first shown object of that name; with `interface`, the first that has it (a caption and the box it
    names share a name)."""
    for obj in shown(app()):
        if obj.name == name:
            if interface is None:
                return obj
            try:
                return getattr(obj, interface)()
            except NotImplementedError:
                continue
    sys.exit(f"nothing named {name!r} is shown")


def main():
    what = sys.argv[1]
    if what == "focused":
        for obj in shown(app()):
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                print(f"{obj.getRoleName()}|{obj.name}")
                return
        print("none|")
    elif what == "text":
        text = named(sys.argv[2], "queryText")
        print(text.getText(0, text.characterCount))
    elif what == "name":
        print(named(sys.argv[2]).name)
    elif what == "value":
        value = named(sys.argv[2], "queryValue")
        print(f"{value.currentValue:g}|{named(sys.argv[2]).description}")
    elif what == "menu-under":
        under = named(sys.argv[2])
        for obj in [under] + list(shown(under)):
            for child in obj:
                if child is not None and child.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
                    print(f"{child.getRoleName()}|" + "|".join(item.name for item in child))
                    return
        print("none|")
    elif what == "counter":
        for obj in shown(app()):
            if re.fullmatch(r"\d+ of 20", obj.name or ""):
                print(obj.name)
                return
        print("none")
    elif what == "menubar":
        for obj in shown(app()):
            if obj.getRole() == pyatspi.ROLE_MENU_BAR:
                print("|".join(item.name for item in obj if item is not None))
                return
        print("none")
    elif what == "labels":
        for obj in shown(app()):
            if obj.getRole() == pyatspi.ROLE_LABEL and obj.name:
                print(obj.name)
    else:
        sys.exit(__doc__)


main()
