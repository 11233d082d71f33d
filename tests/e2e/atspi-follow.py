#!/usr/bin/env python3
"""Follows Tilemate's run the way a screen reader or magnifier does, through AT-SPI: the highlighted tile is the
focused and selected one, and each press of the scan key brings a focus event on the next tile.
Usage: atspi-follow.py WINDOW_ID NAME... (the tiles' names in scan order, at least three)"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window, names = sys.argv[1], sys.argv[2:]
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(seconds, find):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def tilemate():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.name or "").lower() == "tilemate":
            return app
    return None


def tiles(app):
    found = {}
    def walk(node, depth=0):
        if node is None or depth > 12:
            return
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in names:
            found[node.name] = node
        for child in node:
            walk(child, depth + 1)
    walk(app)
    return found if len(found) == len(names) else None


def check_current(found, current):
    for name, node in found.items():
        states = node.getState()
        focused = states.contains(pyatspi.STATE_FOCUSED)
        selected = states.contains(pyatspi.STATE_SELECTED)
        if (focused, selected) != (name == current, name == current):
            fail(f"with the highlight on {current}, {name} is focused={focused} selected={selected}")
        if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SELECTABLE):
            fail(f"{name} is not focusable and selectable")


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        events.append(event.source.name)


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


app = wait_for(20, tilemate) or fail("Tilemate is not on the accessibility bus")
found = wait_for(10, lambda: tiles(app)) or fail(f"the tiles {names} are not all in the accessibility tree")
wait_for(5, lambda: found[names[0]].getState().contains(pyatspi.STATE_FOCUSED))
check_current(found, names[0])
print(f"ok: the first tile, {names[0]}, is focused and selected")

pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
for step in range(1, len(names)):
    time.sleep(0.4)  # past the run's quarter-second input filter
    subprocess.run(["xdotool", "key", "--window", window, "space"], check=True)
    pump(1.0)
    check_current(found, names[step])
if events != names[1:]:
    fail(f"focus events came for {events}, not for {names[1:]}")
print(f"ok: each press moved the focus, with a focus event each: {events}")
