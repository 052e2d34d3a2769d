#!/usr/bin/python3
"""The game as a screen reader finds it, read through the real accessibility bus.

Run inside a D-Bus session (dbus-run-session); the game runs on its own Xvfb in an empty folder.
Usage: screen_reader_test.py KELMORA
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

# pyatspi itself still calls the older libatspi functions.
warnings.filterwarnings("ignore", category=DeprecationWarning)

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

GAME = os.path.abspath(sys.argv.pop(1))
HANG = 10.0  # seconds: only a game that hangs takes this long
PROBLEM = re.compile(r"^(\d+) : (\d) = ?$")


def wait_for(done, limit=HANG):
    """Calls done() until it gives something true, delivering the bus's events meanwhile."""
    end = time.monotonic() + limit
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        value = done()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.01)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{node.name!r} has no press action, only {names}"
    action.doAction(names.index("Press"))


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        read, write = os.pipe()
        cls.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            os.environ["DISPLAY"] = ":" + display.readline().strip()

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.terminate()
        cls.xvfb.wait()
        cls.work.cleanup()

    def setUp(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        self.game = subprocess.Popen([GAME], cwd=self.work.name, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop_game)
        self.frame = wait_for(self.find_frame)
        self.assertIsNotNone(self.frame, "the game never showed up on the accessibility bus")
        self.panel = wait_for(self.problem_panel)
        self.assertIsNotNone(self.panel, "no label reads out a problem")

    def stop_game(self):
        self.game.terminate()
        self.game.wait()

    def find_frame(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.game.pid and app.childCount > 0:
                frame = app.getChildAtIndex(0)
                if frame.getRole() == pyatspi.ROLE_FRAME:
                    return frame
        return None

    def on_show(self, role=None):
        return [o for o in descendants(self.frame) if showing(o) and (role is None or o.getRole() == role)]

    def problem_panel(self):
        panels = [o for o in self.on_show(pyatspi.ROLE_LABEL) if PROBLEM.match(o.name)]
        return panels[0] if len(panels) == 1 else None

    def button(self, name):
        buttons = [o for o in self.on_show(pyatspi.ROLE_PUSH_BUTTON) if o.name == name]
        return buttons[0] if buttons else None

    def answer(self):
        dividend, divisor = PROBLEM.match(self.panel.name).groups()
        return str(int(dividend) // int(divisor))

    def test_a_first_round_is_played_with_the_press_action_alone(self):
        renamed = []
        listener = lambda event: renamed.append((event.source, event.source.name))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener,
                        "object:property-change:accessible-name")
        heard = []
        for n in range(1, 10):
            problem = self.panel.name
            heard.append(problem)
            answer = self.answer()
            tile = self.button(answer)
            self.assertIsNotNone(tile, f"no tile on show is named {answer!r} for {problem!r}")
            press(tile)
            if n == 9:
                break  # the ninth problem stays on the panel
            spoken = wait_for(lambda: [name for source, name in renamed if source == self.panel])
            self.assertTrue(spoken, f"no name change of the panel after the right answer to {problem!r}")
            self.assertNotEqual(spoken[-1], problem)
            renamed.clear()
        self.assertEqual(heard[-1], "16 : 2 = ", "the first round asks 16 : 2 last")
        self.assertEqual(len(set(heard)), 9)
        # A perfect round: the praise names the next divisor, and the Go button deals it.
        praise = wait_for(lambda: [o.name for o in self.on_show(pyatspi.ROLE_LABEL) if "Умница" in o.name])
        self.assertEqual(praise, ["Умница! Без единой ошибки!\nПереходим к делению на 3"])
        press(self.button("Перейти"))
        self.assertTrue(wait_for(lambda: self.panel.name.endswith(": 3 = ")), self.panel.name)

    def test_what_is_read_out_at_start_up(self):
        self.assertEqual(self.frame.name, "Kelmora")
        buttons = sorted(o.name for o in self.on_show(pyatspi.ROLE_PUSH_BUTTON))
        self.assertEqual(buttons, [str(n) for n in range(1, 10)] + ["Перейти"], "blank tiles are not read out")
        labels = [o.name for o in self.on_show(pyatspi.ROLE_LABEL)]
        for level in [":2", ":3", ":4", ":5", ":6", ":7", ":8", ":9", "Финал"]:
            self.assertIn(level, labels)
        nameless = [o.getRoleName() for o in self.on_show() if not o.name
                    and o.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_MENU_BAR)]
        self.assertEqual(nameless, [], "every control on show that is read out has a name")

    def gauges(self):
        bars = self.on_show(pyatspi.ROLE_PROGRESS_BAR)
        return [(b.name, b.queryValue().currentValue, b.queryValue().maximumValue) for b in bars]

    def test_the_gauges_and_counters_follow_the_answers_and_the_language(self):
        self.assertEqual(self.gauges(), [("Неправильные ответы", 0, 9), ("Правильные ответы", 0, 9)])
        wrong = next(n for n in range(1, 10) if str(n) != self.answer())
        press(self.button(str(wrong)))
        self.assertTrue(wait_for(lambda: self.gauges()[0] == ("Неправильные ответы", 1, 9)), self.gauges())
        counters = [(o.name, o.description) for o in self.on_show(pyatspi.ROLE_LABEL) if o.description]
        self.assertEqual(counters, [("1", "Неправильные ответы"), ("0", "Правильные ответы")])
        english = next(o for o in descendants(self.frame) if o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == "English")
        press(english)
        self.assertTrue(wait_for(lambda: self.frame.name == "Kelmora 1.0"), self.frame.name)
        self.assertEqual(self.gauges(), [("Wrong answers", 1, 9), ("Right answers", 0, 9)])
        self.assertIsNotNone(self.button("Next"))


if __name__ == "__main__":
    unittest.main()
