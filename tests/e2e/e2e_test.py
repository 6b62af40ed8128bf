#!/usr/bin/env python3
"""End-to-end test: lorvane.exe under Wine, used only through the X server.

The program runs in a Wine virtual desktop (one X window in which Wine draws
framed top-level windows, so activation and focus behave as on Windows). Every
top-level window still gets an X child window of the desktop, named after its
caption, which is how the test sees message boxes and the about window come and
go. Input is what a person would give: mouse clicks at the controls' places
(as form_dump reads them from the program's own form descriptions with the
program's own reader, offset by the client area found on the screen), typed
Latin text, Cyrillic text pasted from the X clipboard, Tab and menu keys. Text
is read back the same way: Ctrl+A, Ctrl+C, then the X clipboard.

Usage: e2e_test.py LORVANE_EXE FORM_DUMP_EXE SCREENS_DIR
Environment: WINEPREFIX (required), DISPLAY (an Xvfb is started when it is
unset or unusable).
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

WAIT = 30  # seconds to wait for one window or state
START_WAIT = 90  # seconds for Wine and the program to come up
PREFIX_WAIT = 120  # seconds for another session in the same Wine prefix to end
DEADLINE = 420  # seconds for the whole run; CTest's own timeout is longer

# The scenario's input and the line the program must make of it.
VAR_NAME_1 = "$hero"
VAR_VALUE_1 = "Сэр Артур"  # pasted: Cyrillic
VAR_NAME_2 = "#gold"
VAR_VALUE_2 = "100"
DESCRIPTION = "Рыцарь $hero ищет Меч Короля.\nНаграда: #gold монет.\nКонец ОХОТЫ, ВЕРА и СЕКРЕТ"
# Worked out by hand: lines joined with |n, $hero -> Сэр Артур, #gold -> 100,
# then the 17 look-alikes (а А е о р с Н В М С Х х К О Т Р Е) made Latin.
# Latin letters here: P a p | C p | A p p | e | M e | K o p o | H a p a a |
# o e | K o e | O X O T | B E P A | C E K P E T; all the others stay Cyrillic.
EXPECTED = (
    "P\u044b\u0446ap\u044c C\u044dp Ap\u0442\u0443p \u0438\u0449e\u0442 Me\u0447 Kopo\u043b\u044f."
    "|nHa\u0433pa\u0434a: 100 \u043co\u043de\u0442."
    "|nKo\u043de\u0446 OXOT\u042b, BEPA \u0438 CEKPET"
)

MSG_BOX_CAPTION = "Lorvane"  # every message box of the program
HINT_PANEL = (0x0B, 0x0D, 0x12)  # the result box's hint: the preview page's tooltip panel
HINT_BORDER = (0x8A, 0x7A, 0x4F)
MSG_VALUE_EMPTY = "Значение переменной не может быть пустым!"


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


def shown(text):
    """Text with everything outside ASCII as \\uXXXX, so Latin and Cyrillic look-alikes differ."""
    return text.encode("ascii", "backslashreplace").decode("ascii")


def run(*args, timeout=20, stdin=None):
    try:
        done = subprocess.run(args, input=stdin, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"{args[0]} did not finish in {timeout} s: {' '.join(args)}")
    if done.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.decode(errors='replace').strip()}")
    return done.stdout.decode("utf-8", errors="replace")


def wait_for(what, probe, timeout=WAIT, interval=0.1):
    """Polls probe() until it returns something true; returns that."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Failure as error:  # the state may be between two frames
            last_error = error
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout} s waiting for {what}" + (f" ({last_error})" if last_error else ""))
        time.sleep(interval)


# --- form layouts -----------------------------------------------------------

class Layout:
    """A form's caption, colour and control places, relative to its client area at 96 DPI."""

    def __init__(self, dumped):
        self.caption = dumped["caption"]
        self.color = tuple(dumped["color"]) if dumped["color"] else None
        self.places = {name: tuple(place) for name, place in dumped["places"].items()}


def read_layouts(form_dump, resources):
    """The forms the program carries, read by form_dump (a Windows program of the project) under Wine.

    It runs without the X display: it opens no window, and Wine's default
    desktop for it would otherwise show on the display the test clicks on."""
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    env.setdefault("WINEDEBUG", "-all")
    try:
        done = subprocess.run(["wine", form_dump, *resources], env=env, capture_output=True, timeout=START_WAIT)
    except subprocess.TimeoutExpired:
        raise Failure(f"form_dump did not finish in {START_WAIT} s")
    if done.returncode != 0:
        raise Failure(f"form_dump failed ({done.returncode}): {done.stderr.decode(errors='replace').strip()}")
    dumped = json.loads(done.stdout.decode("ascii"))
    return [Layout(dumped[resource]) for resource in resources]


# --- the X side ---------------------------------------------------------------

class Geometry:
    def __init__(self, wid, name, x, y, w, h, viewable):
        self.wid, self.name, self.x, self.y, self.w, self.h, self.viewable = wid, name, x, y, w, h, viewable

    def __repr__(self):
        return f"{self.name!r} {self.w}x{self.h}+{self.x}+{self.y}"


def window_info(wid):
    out = run("xwininfo", "-id", wid)
    def num(label):
        return int(re.search(label + r":\s+(-?\d+)", out).group(1))
    # A name may hold line breaks: the hint's holds the lines it shows.
    name = re.search(r'xwininfo: Window id: \S+ (?:"(.*?)"\n\s*\n|\(has no name\))', out, re.S).group(1)
    viewable = "IsViewable" in out
    return Geometry(wid, name, num("Absolute upper-left X"), num("Absolute upper-left Y"),
                    num("Width"), num("Height"), viewable)


def desktop_windows(desktop):
    """The viewable top-level windows Wine shows in the desktop, topmost first."""
    out = run("xwininfo", "-children", "-id", desktop)
    result = []
    for m in re.finditer(r"^\s+(0x[0-9a-f]+) ", out, re.M):
        try:
            info = window_info(m.group(1))
        except Failure:
            continue  # gone meanwhile
        if info.viewable and info.w > 1 and info.h > 1:
            result.append(info)
    return result


def find_window(desktop, name):
    for info in desktop_windows(desktop):
        if info.name == name:
            return info
    return None


class Screenshot:
    """The root window as RGB pixels."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True, timeout=20).stdout
        fields = []
        pos = 0
        while len(fields) < 4:  # P6, width, height, maxval
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format")
        self.w, self.h = int(fields[1]), int(fields[2])
        self.data = data[pos + 1:]

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])


class Session:
    def __init__(self, exe, form_dump, screens):
        self.exe = exe
        self.form_dump = form_dump
        self.main = None
        self.about = None
        self.screens = screens
        self.shot_no = 0
        self.xvfb = None
        self.wine = None
        self.clip_owners = []
        self.desktop = None
        self.desktop_name = f"LorvaneE2E{os.getpid()}"
        self.desktop_size = (1024, 768)  # at most; the display's size when it is smaller

    # processes

    def ensure_display(self):
        if os.environ.get("DISPLAY") and subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0:
            return
        n = 99
        while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            n += 1
        self.xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = f":{n}"
        wait_for("Xvfb", lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, timeout=10)
        log(f"started Xvfb on :{n}")

    def foreign_wine_processes(self):
        """Wine processes of this prefix that run on another X display.

        Wine bridges its clipboard to X in the prefix's desktop process, and the
        prefix's service processes outlive a session by a few seconds. Joining
        them while they belong to another display would paste that display's
        clipboard here, so the test waits until they are gone."""
        prefix = os.path.realpath(os.environ["WINEPREFIX"])
        display = os.environ["DISPLAY"]
        found = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                exe = os.readlink(f"/proc/{entry}/exe")
                if "/wine" not in exe or os.path.basename(exe).startswith("wineserver"):
                    continue  # not a Windows program under Wine
                with open(f"/proc/{entry}/environ", "rb") as f:
                    env = dict(v.split(b"=", 1) for v in f.read().split(b"\0") if b"=" in v)
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            their_prefix = env.get(b"WINEPREFIX", b"").decode(errors="replace")
            if their_prefix and os.path.realpath(their_prefix) == prefix and env.get(b"DISPLAY", b"").decode() != display:
                found[int(entry)] = cmd
        return found

    def wait_for_prefix(self):
        others = self.foreign_wine_processes()
        if not others:
            return
        log(f"waiting for another Wine session in this prefix to end: {others}")
        wait_for("the other Wine session in this prefix to end", lambda: not self.foreign_wine_processes(),
                 timeout=PREFIX_WAIT, interval=0.5)

    def start_program(self):
        self.wait_for_prefix()
        out = run("xdpyinfo")
        sw, sh = (int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", out).groups())
        size = f"{min(sw, self.desktop_size[0])}x{min(sh, self.desktop_size[1])}"
        env = dict(os.environ)
        env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
        env.setdefault("WINEDEBUG", "-all")
        # A session of its own: Wine's launcher, the desktop's explorer and
        # lorvane.exe share its process group, so cleaning up ends exactly them.
        self.wine = subprocess.Popen(
            ["wine", "explorer", f"/desktop={self.desktop_name},{size}", self.exe],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        log(f"started wine explorer /desktop={self.desktop_name},{size} {self.exe} (process group {self.wine.pid})")
        self.desktop = wait_for(
            "the Wine desktop window",
            lambda: run("xdotool", "search", "--name", f"^{self.desktop_name} - Wine desktop$").split()[0:1],
            timeout=START_WAIT)[0]

    def group_processes(self):
        """Live processes of the group started for Wine: pid -> command line."""
        if not self.wine:
            return {}
        found = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                if int(fields[2]) != self.wine.pid or fields[0] == "Z":
                    continue
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    found[int(entry)] = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except (OSError, IndexError, ValueError):
                continue
        return found

    def program_running(self):
        return any(cmd.endswith("lorvane.exe") for cmd in self.group_processes().values())

    def cleanup(self):
        for owner in self.clip_owners:
            if owner.poll() is None:
                owner.kill()
            owner.wait()
        if self.wine:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                if not self.group_processes():
                    break
                try:
                    os.killpg(self.wine.pid, sig)
                except ProcessLookupError:
                    break
                end = time.monotonic() + 5
                while self.group_processes() and time.monotonic() < end:
                    time.sleep(0.1)
            if self.wine.poll() is None:
                self.wine.kill()
            self.wine.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()

    # looking

    def screenshot(self, step):
        self.shot_no += 1
        path = os.path.join(self.screens, f"{self.shot_no:02d}-{step}.png")
        run("import", "-window", "root", path)
        log(f"  screenshot: {path}")

    def window(self, name):
        return find_window(self.desktop, name)

    def wait_shown(self, name, what):
        info = wait_for(f"{what} (window {name!r}) to appear", lambda: self.window(name))
        log(f"  {what} is shown: {info}")
        return info

    def wait_gone(self, name, what):
        wait_for(f"{what} (window {name!r}) to close", lambda: self.window(name) is None)
        log(f"  {what} is closed")

    def find_client_area(self):
        """Where the main window's client area begins on the screen.

        The window's X geometry includes the frame, caption and menu bar Wine
        draws. The client area is the first run of the form's own colour: to the
        right of the left border, below the menu bar."""
        win = self.window(self.main_caption)
        if not win:
            raise Failure("the main window is not shown")
        shot = Screenshot()
        color = self.main.color
        # A row near the bottom, below the lowest group box: form colour from the border on.
        y = win.y + win.h - 6
        left = next((x for x in range(win.x, win.x + 40) if shot.pixel(x, y) == color), None)
        if left is None:
            raise Failure(f"no {color} pixel at the main window's left edge")
        top = next((yy for yy in range(win.y, win.y + 120) if shot.pixel(left + 2, yy) == color), None)
        if top is None:
            raise Failure(f"no {color} pixel below the main window's menu bar")
        menu_color = shot.pixel(left + 2, top - 1)
        menu_top = top - 1
        while menu_top > win.y and shot.pixel(left + 2, menu_top - 1) == menu_color:
            menu_top -= 1
        if top - menu_top < 10:
            raise Failure(f"no menu bar above the client area (only {top - menu_top} rows)")
        return win, left, top, menu_top, menu_color, shot

    def calibrate(self):
        win, left, top, menu_top, menu_color, shot = wait_for("the main window to be drawn", self.find_client_area)
        self.client = (left, top)
        # The frame Wine draws around every framed window: used for the about window too.
        self.frame_left = left - win.x
        self.frame_top = menu_top - win.y
        self.menu_rows = (menu_top, top)
        log(f"  main window {win}: client area at ({left}, {top}), menu bar {top - menu_top} rows, "
            f"frame {self.frame_left} px left, {self.frame_top} px above")
        self.menu_items = self.find_menu_items(shot, win, menu_color)

    def find_menu_items(self, shot, win, menu_color):
        """Horizontal extents of the menu bar's item captions, left to right."""
        menu_top, top = self.menu_rows
        left = self.client[0]
        ink = [any(shot.pixel(x, y) != menu_color for y in range(menu_top + 2, top - 2))
               for x in range(left, win.x + win.w - self.frame_left)]
        items = []
        for i, dark in enumerate(ink):
            if not dark:
                continue
            if items and i - items[-1][1] <= 6:  # letters of one caption
                items[-1][1] = i
            else:
                items.append([i, i])
        return [(left + a, left + b) for a, b in items]

    # acting

    def click_at(self, x, y):
        run("xdotool", "mousemove", "--sync", str(x), str(y))
        run("xdotool", "click", "1")

    def click(self, control):
        l, t, w, h = self.main.places[control]
        self.click_at(self.client[0] + l + w // 2, self.client[1] + t + h // 2)
        time.sleep(0.15)

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "80", *keys)
        time.sleep(0.15)

    def type(self, text):
        run("xdotool", "type", "--delay", "60", text)
        time.sleep(0.15)

    def clipboard(self):
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
        return done.stdout.decode("utf-8", errors="replace") if done.returncode == 0 else None

    def set_clipboard(self, text):
        """Puts text on the X clipboard; xclip keeps serving it until someone else takes the clipboard."""
        owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.clip_owners.append(owner)
        owner.stdin.write(text.encode("utf-8"))
        owner.stdin.close()
        wait_for("the X clipboard to hold the text", lambda: self.clipboard() == text)

    def paste_into_focus(self, text, what):
        """Replaces the focused box's text by pasting, and reads it back.

        Wine takes a new X clipboard over asynchronously: a Ctrl+V during that
        may paste the previous contents or nothing, and a Wine-side copy made
        during it may be overlaid by the X contents (so Wine never takes the X
        clipboard back). Then it is pasted again, as a person would."""
        got = None
        for attempt in range(1, 5):
            self.set_clipboard(text)
            time.sleep(0.3 * attempt)  # let Wine see the new X clipboard
            self.keys("ctrl+a", "ctrl+v")
            try:
                got = self.copy_out(what, timeout=8)
            except Failure as error:  # an empty box copies nothing
                log(f"  paste {attempt} into {what}: {error}; pasting again")
                continue
            if got == text:
                return got
            log(f"  paste {attempt} into {what} gave {shown(got)}; pasting again")
        raise Failure(f"pasting into {what} did not work in 4 attempts; last read back: {got!r}")

    def copy_out(self, what, timeout=WAIT):
        """Ctrl+A, Ctrl+C in the focused box; returns its text as the X clipboard then has it.

        The copy has arrived when Wine has taken the X clipboard from xclip
        (which then ends) or, when Wine held it already, once its contents
        change. Nothing is put on the clipboard beforehand to tell the two
        apart: Wine may take such a change over late and lay it over the copy."""
        ours = [owner for owner in self.clip_owners if owner.poll() is None]
        before = None if ours else self.clipboard()
        self.keys("ctrl+a", "ctrl+c")

        def copied():
            if ours:
                return None if any(owner.poll() is None for owner in ours) else self.clipboard()
            text = self.clipboard()
            return text if text is not None and text != before else None

        text = wait_for(f"{what} to reach the clipboard", copied, timeout=timeout)
        return text.replace("\r\n", "\n")

    def expect_text(self, what, actual, expected):
        if actual != expected:
            raise Failure(f"{what}: expected\n    {shown(expected)}\n  got\n    {shown(actual)}")
        log(f"  {what}: {shown(actual)}")

    # the about window

    def about_by_mouse(self):
        first, last = self.menu_items[2]  # Файл, Правка, Справка
        before = {w.wid for w in desktop_windows(self.desktop)}
        self.click_at((first + last) // 2, (self.menu_rows[0] + self.menu_rows[1]) // 2)
        popup = wait_for("the Справка menu to drop down",
                         lambda: next((w for w in desktop_windows(self.desktop)
                                       if w.wid not in before and w.name is None), None))
        log(f"  menu dropped down: {popup.w}x{popup.h}+{popup.x}+{popup.y}")
        self.click_at(popup.x + popup.w // 2, popup.y + 11)  # its first and only item, О программе
        return self.wait_shown(self.about_caption, "the about window")

    def about_by_keys(self):
        self.keys("F10", "Right", "Right", "Down", "Return")
        return self.wait_shown(self.about_caption, "the about window")

    def press_about_ok(self, about):
        l, t, w, h = self.about.places["Button1"]
        self.click_at(about.x + self.frame_left + l + w // 2, about.y + self.frame_top + t + h // 2)

    def click_close_box(self, win):
        # The rightmost caption button, in the middle of the caption bar.
        self.click_at(win.x + win.w - self.frame_left - 9, win.y + (self.frame_top + self.frame_left) // 2)

    # the result box's hint

    def hint_by_pointer(self):
        l, t, w, h = self.main.places["DescrMemo"]
        x, y = self.client[0] + l + w // 2, self.client[1] + t + h // 2
        # On a busy machine the pointer may already have rested on the box
        # long enough for the hint to show before the copy's keys came: a
        # window already shown and painted as the hint is the hint.
        shot = Screenshot()
        before = {win.wid for win in desktop_windows(self.desktop) if not self.painted_hint(win, shot)}
        # The copy's keys took away a hint already shown: the pointer moves
        # and rests again, as a person's does.
        run("xdotool", "mousemove", "--sync", str(x + 12), str(y))
        hint = wait_for("the hint over the result box",
                        lambda: next((win for win in desktop_windows(self.desktop) if win.wid not in before), None))
        log(f"  the hint is shown: {hint.w}x{hint.h}+{hint.x}+{hint.y}")
        # The panel of the preview page: its background and border, and the
        # line's light text on it.
        wait_for("the hint to be painted", lambda: self.painted_hint(hint))
        if hint.y <= y + 2 < hint.y + hint.h and hint.x <= x + 12 < hint.x + hint.w:
            raise Failure(f"the hint {hint} covers the pointer at ({x + 12}, {y})")
        self.screenshot("hint")
        l, t, w, h = self.main.places["DescriptionText"]
        run("xdotool", "mousemove", "--sync", str(self.client[0] + l + w // 2), str(self.client[1] + t + h // 2))
        wait_for("the hint to go when the pointer left the result box",
                 lambda: all(win.wid != hint.wid for win in desktop_windows(self.desktop)))
        log("  the hint is gone")

    def painted_hint(self, hint, shot=None):
        shot = shot or Screenshot()
        pixels = [shot.pixel(hint.x + dx, hint.y + dy) for dy in range(hint.h) for dx in range(hint.w)]
        panel = pixels.count(HINT_PANEL)
        border = pixels.count(HINT_BORDER)
        text = sum(1 for r, g, b in pixels if r > 200 and g > 195 and b > 180)
        return shot if panel > hint.w * hint.h // 2 and border > hint.w and text > 20 else None

    # the scenario

    def open_program(self):
        """Starts the program and learns where its window and controls are on the screen."""
        self.ensure_display()
        self.start_program()
        # While it comes up: where its controls are, from its own descriptions.
        self.main, self.about = read_layouts(self.form_dump, ["UNIT1", "UNIT2"])
        self.main_caption = self.main.caption
        self.about_caption = self.about.caption
        log(f"  read {len(self.main.places)} controls of {self.main_caption!r} and {len(self.about.places)} of "
            f"{self.about_caption!r}")
        self.wait_shown(self.main_caption, "the main window")
        self.calibrate()

    def scenario(self):
        log("step: start the program")
        self.open_program()
        if len(self.menu_items) != 3:
            raise Failure(f"expected 3 menu bar items, found {len(self.menu_items)}: {self.menu_items}")
        self.screenshot("started")

        log("step: a variable without a value is rejected")
        self.click("EditVariableName")
        self.type(VAR_NAME_1)
        self.click("VariableAddButton")
        # Wine's message box gives its text to neither X nor the clipboard: the
        # caption and place are checked here, the text in the screenshot.
        box = self.wait_shown(MSG_BOX_CAPTION, f"the message box (to read: {MSG_VALUE_EMPTY})")
        main = self.window(self.main_caption)
        if not (main.x <= box.x and box.x + box.w <= main.x + main.w and main.y <= box.y and box.y + box.h <= main.y + main.h):
            raise Failure(f"the message box {box} is not over the main window {main}")
        self.screenshot("value-empty-rejected")
        self.keys("Return")
        self.wait_gone(MSG_BOX_CAPTION, "the message box")
        self.screenshot("message-closed")

        log("step: the value is given (pasted Cyrillic) and the variable added")
        self.click("EditVariableValue")
        self.expect_text("the value box after pasting", self.paste_into_focus(VAR_VALUE_1, "the value box"), VAR_VALUE_1)
        self.click("EditVariableName")
        self.expect_text("the name box kept after the rejection", self.copy_out("the name"), VAR_NAME_1)
        self.click("VariableAddButton")
        self.screenshot("first-variable-added")

        log("step: a second variable, by keyboard (Tab order: name, button, value)")
        self.click("EditVariableName")
        self.type(VAR_NAME_2)
        self.keys("Tab", "Tab")
        self.type(VAR_VALUE_2)
        self.keys("shift+Tab", "space")
        if self.window(MSG_BOX_CAPTION):
            raise Failure("adding the second variable was rejected with a message box")
        self.screenshot("second-variable-added")

        log("step: the three lines of the description are pasted")
        self.click("DescriptionText")
        self.expect_text("the description box", self.paste_into_focus(DESCRIPTION, "the description box"), DESCRIPTION)
        self.screenshot("description-entered")

        log("step: both options are ticked by keyboard (Tab from the description, Space)")
        self.keys("Tab", "space", "Tab", "space")
        self.screenshot("options-ticked")

        log("step: Создать описание")
        self.click("GenerateDescrBtn")
        if self.window(MSG_BOX_CAPTION):
            raise Failure("generating the description ended in a message box")
        self.screenshot("description-generated")

        log("step: the result is copied out of the result box")
        self.click("DescrMemo")
        result = self.copy_out("the result").rstrip("\r\n")
        self.screenshot("result-copied")
        self.expect_text("the result line", result, EXPECTED)

        log("step: the pointer rests on the result box: the hint shows the line; it goes when the pointer leaves")
        self.hint_by_pointer()

        log("step: Справка -> О программе by mouse, closed with ОК")
        about = self.about_by_mouse()
        self.screenshot("about-by-mouse")
        self.press_about_ok(about)
        self.wait_gone(self.about_caption, "the about window")
        self.screenshot("about-closed-by-ok")

        log("step: F10, Right, Right, Down, Enter opens it; Esc closes it")
        self.about_by_keys()
        self.screenshot("about-by-keys")
        self.keys("Escape")
        self.wait_gone(self.about_caption, "the about window")
        self.screenshot("about-closed-by-esc")

        log("step: opened by mouse again, closed with its close box")
        about = self.about_by_mouse()
        self.screenshot("about-again")
        self.click_close_box(about)
        self.wait_gone(self.about_caption, "the about window")
        self.screenshot("about-closed-by-close-box")

        log("step: the main window's close box ends the program")
        self.click_close_box(self.window(self.main_caption))
        self.wait_gone(self.main_caption, "the main window")
        wait_for("lorvane.exe to exit", lambda: not self.program_running())
        self.screenshot("program-closed")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    exe, form_dump, screens = sys.argv[1:]
    if not os.environ.get("WINEPREFIX"):
        print("WINEPREFIX is not set", file=sys.stderr)
        return 2
    for tool in ("wine", "xdotool", "xclip", "xwininfo", "xdpyinfo", "import"):
        if not shutil.which(tool):
            print(f"{tool} is not installed", file=sys.stderr)
            return 2
    shutil.rmtree(screens, ignore_errors=True)
    os.makedirs(screens)

    def on_signal(signum, frame):
        raise Failure(f"stopped by signal {signum}")

    def on_alarm(signum, frame):
        raise Failure(f"the whole run took over {DEADLINE} s")

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(DEADLINE)

    session = Session(exe, form_dump, screens)
    status = 0
    try:
        session.scenario()
        log("PASS")
    except Failure as error:
        log(f"FAIL: {error}")
        try:
            session.screenshot("failure")
        except Exception as shot_error:  # the display may be the thing that failed
            log(f"  no screenshot of the failure: {shot_error}")
        status = 1
    finally:
        signal.alarm(0)
        session.cleanup()
    return status


if __name__ == "__main__":
    sys.exit(main())
