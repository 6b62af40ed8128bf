#!/usr/bin/env python3
"""Screenshots for the guide, taken from the real lorvane.exe under Wine.

The program is started and used the way the end-to-end test uses it (its
Session: a Wine desktop on a virtual display, clicks at the controls' places
as the program's own form reader gives them, Cyrillic pasted through the X
clipboard). The window is then cut out of the screen once it has stopped
changing and saved as a PNG written here, with no time or other chunk that
would differ between two runs.

usage: guide_screens.py LORVANE_EXE FORM_DUMP_EXE OUT_DIR
Environment: WINEPREFIX (required), DISPLAY (an Xvfb is started when unset).
"""

import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import e2e_test as e2e  # noqa: E402

# The example the guide's window section describes.
VARIABLES = [("$урон", "75"), ("$мана", "90")]
DESCRIPTION = "|cffff8c00Огненный шар|r\nНаносит $урон урона всем врагам в области.\nМана: $мана."
# What the guide says the window makes of it (its lorvane-cli examples give
# the same line): the lines joined with |n, the variables in, the 17 letters
# swapped.
RESULT = "|cffff8c00Oгнeнный шap|r|nHaнocит 75 уpoнa вceм вpaгaм в oблacти.|nMaнa: 90."
LIST_ROW_HEIGHT = 13  # ItemHeight of the variable list, at 96 DPI


def png(width, height, rgb):
    """An 8-bit RGB PNG: the header, the pixels and the end, nothing else."""
    stride = width * 3
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def window_pixels(session, caption):
    """The window from its menu bar down. Wine here draws the caption bar's
    buttons as the letters of a symbol font it lacks, which would only puzzle
    a reader."""
    win = session.window(caption)
    if not win:
        raise e2e.Failure(f"the window {caption!r} is not shown")
    shot = e2e.Screenshot()
    top = win.y + session.frame_top
    height = win.y + win.h - top
    rows = [shot.data[((top + y) * shot.w + win.x) * 3:((top + y) * shot.w + win.x + win.w) * 3]
            for y in range(height)]
    return win.w, height, b"".join(rows)


def save_window(session, caption, path):
    """Saves the window once two looks, half a second apart, show the same pixels."""
    e2e.run("xdotool", "mousemove", "--sync", "0", "0")  # no pointer or hover over the window
    last = None
    for _ in range(40):
        time.sleep(0.5)
        now = window_pixels(session, caption)
        if now == last:
            with open(path, "wb") as f:
                f.write(png(*now))
            e2e.log(f"  saved {path} ({now[0]}x{now[1]})")
            return
        last = now
    raise e2e.Failure(f"the window {caption!r} kept changing")


def fill_main_window(session):
    for name, value in VARIABLES:
        session.click("EditVariableName")
        session.paste_into_focus(name, "the variable name box")
        session.click("EditVariableValue")
        session.type(value)
        session.click("VariableAddButton")
    # The first entry selected, so that «Удалить переменную» is enabled too.
    left, top, width, _ = session.main.places["ListBoxVariableList"]
    session.click_at(session.client[0] + left + width // 2, session.client[1] + top + LIST_ROW_HEIGHT // 2 + 2)
    session.click("DescriptionText")
    session.paste_into_focus(DESCRIPTION, "the description box")
    session.keys("Tab", "space", "Tab", "space")  # both options
    session.click("GenerateDescrBtn")
    if session.window(e2e.MSG_BOX_CAPTION):
        raise e2e.Failure("generating the example ended in a message box")
    session.click("DescrMemo")
    session.expect_text("the result", session.copy_out("the result").rstrip("\r\n"), RESULT)
    # The keyboard back on the button, so that no caret blinks in the picture.
    session.click("GenerateDescrBtn")


def stop_prefix_server():
    """Starts from a prefix with no Wine server, as the end-to-end test does.

    The end-to-end test that runs just before in the same prefix ends by
    killing its processes, Wine's services among them, while their server
    lingers for a few seconds; a program started in that server meanwhile
    may wait a long time for the services that are gone."""
    subprocess.run(["wineserver", "-k"], capture_output=True, timeout=30)
    subprocess.run(["wineserver", "-w"], capture_output=True, timeout=30)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    exe, form_dump, out_dir = sys.argv[1:]
    if not os.environ.get("WINEPREFIX"):
        print("WINEPREFIX is not set", file=sys.stderr)
        return 2
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    session = e2e.Session(exe, form_dump, os.path.join(out_dir, "steps"))
    try:
        stop_prefix_server()
        session.open_program()
        fill_main_window(session)
        save_window(session, session.main_caption, os.path.join(out_dir, "main-window.png"))
    except e2e.Failure as error:
        e2e.log(f"FAIL: {error}")
        return 1
    finally:
        session.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
