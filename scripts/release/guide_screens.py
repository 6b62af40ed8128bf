#!/usr/bin/env python3
"""Screenshots for the guide, taken from the real lorvane.exe under Wine.

The program is started and used the way the end-to-end test uses it (its
Session: a Wine desktop on a virtual display, clicks at the controls' places
as the program's own form reader gives them, Cyrillic pasted through the X
clipboard). The window is then cut out of the screen, frame and title bar
included, once it has stopped changing and saved as a PNG written here, with
no time or other chunk that would differ between two runs. The result box of
the same window is saved again on its own, each pixel made four, so that its
small text reads at the guide's width.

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
# The hint's example: the same description with the colour of its last line
# written without its alpha pair, a mistake the game shows as text.
DESCRIPTION_WITH_MISTAKE = "|cffff8c00Огненный шар|r\nНаносит $урон урона всем врагам в области.\n|c3399ffМана: $мана.|r"
RESULT_WITH_MISTAKE = "|cffff8c00Oгнeнный шap|r|nHaнocит 75 уpoнa вceм вpaгaм в oблacти.|n|c3399ffMaнa: 90.|r"
# A desktop with room for the hint below the result box, where it leaves the
# box's caption in sight.
DESKTOP_SIZE = (1280, 1024)


def png(width, height, rgb):
    """An 8-bit RGB PNG: the header, the pixels and the end, nothing else."""
    stride = width * 3
    raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def window_pixels(session, caption):
    """The whole window: its frame, its title bar with the caption the guide
    quotes, its menu and its controls."""
    win = session.window(caption)
    if not win:
        raise e2e.Failure(f"the window {caption!r} is not shown")
    return area_pixels(win.x, win.y, win.x + win.w, win.y + win.h)


def enlarged(width, height, rgb, factor):
    """The picture with each pixel made a square of factor × factor: larger,
    and as sharp as the screen showed it."""
    stride = width * 3
    rows = []
    for y in range(height):
        row = b"".join(rgb[i:i + 3] * factor for i in range(y * stride, (y + 1) * stride, 3))
        rows.extend([row] * factor)
    return width * factor, height * factor, b"".join(rows)


def area_pixels(left, top, right, bottom):
    shot = e2e.Screenshot()
    rows = [shot.data[(y * shot.w + left) * 3:(y * shot.w + right) * 3] for y in range(top, bottom)]
    return right - left, bottom - top, b"".join(rows)


def save_steady(path, what, look):
    """Saves what `look` gives once two looks, half a second apart, show the same pixels."""
    last = None
    for _ in range(40):
        time.sleep(0.5)
        now = look()
        if now == last:
            with open(path, "wb") as f:
                f.write(png(*now))
            e2e.log(f"  saved {path} ({now[0]}x{now[1]})")
            return
        last = now
    raise e2e.Failure(f"{what} kept changing")


def save_window(session, caption, path):
    e2e.run("xdotool", "mousemove", "--sync", "0", "0")  # no pointer or hover over the window
    save_steady(path, f"the window {caption!r}", lambda: window_pixels(session, caption))


RESULT_ZOOM = 2


def save_result(session, path):
    """The box «Готовое описание» of the window just saved, its caption with
    the size included, enlarged."""
    left, top, width, height = session.main.places["BoxTotalDescr"]
    x, y = session.client[0] + left, session.client[1] + top
    save_steady(path, "the result box", lambda: enlarged(*area_pixels(x, y, x + width, y + height), RESULT_ZOOM))


def save_hint(session, path):
    """The result box with the hint the pointer resting on it brings, and the
    box's caption, which counts the problems."""
    session.click("DescriptionText")
    session.paste_into_focus(DESCRIPTION_WITH_MISTAKE, "the description box")
    session.click("GenerateDescrBtn")
    session.click("DescrMemo")
    session.expect_text("the result", session.copy_out("the result").rstrip("\r\n"), RESULT_WITH_MISTAKE)
    session.click("GenerateDescrBtn")
    box_left, box_top, box_width, box_height = session.main.places["BoxTotalDescr"]
    memo_left, memo_top, _, memo_height = session.main.places["DescrMemo"]
    before = {win.wid for win in e2e.desktop_windows(session.desktop)}
    e2e.run("xdotool", "mousemove", "--sync", str(session.client[0] + memo_left + 40),
            str(session.client[1] + memo_top + memo_height // 2))
    hint = e2e.wait_for("the hint over the result box", lambda: next(
        (win for win in e2e.desktop_windows(session.desktop) if win.wid not in before), None))
    e2e.wait_for("the hint to be painted", lambda: session.painted_hint(hint))
    margin = 8
    left = min(session.client[0] + box_left, hint.x) - margin
    top = min(session.client[1] + box_top, hint.y) - margin
    right = max(session.client[0] + box_left + box_width, hint.x + hint.w) + margin
    bottom = max(session.client[1] + box_top + box_height, hint.y + hint.h) + margin
    save_steady(path, "the hint", lambda: area_pixels(left, top, right, bottom))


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


# Wine's own symbol font, from which it draws the title bar's buttons. Debian
# installs it beside Wine, where this Wine does not look for it, and a prefix
# made by wineboot lacks it: the buttons then show as the letters «0 1 r».
WINE_MARLETT = "/usr/share/wine/fonts/marlett.ttf"


def give_prefix_marlett(prefix):
    """Puts Wine's Marlett into the prefix's font folder, once, so that the
    window's title bar looks as it does on Windows."""
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    target = os.path.join(fonts, "marlett.ttf")
    if os.path.isfile(target):
        return
    if not os.path.isfile(WINE_MARLETT):
        raise e2e.Failure(f"Wine's symbol font is not at {WINE_MARLETT} (Debian's package fonts-wine); "
                          f"without it the title bar's buttons would show as letters")
    os.makedirs(fonts, exist_ok=True)
    shutil.copyfile(WINE_MARLETT, target)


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
    session.desktop_size = DESKTOP_SIZE
    try:
        stop_prefix_server()
        give_prefix_marlett(os.environ["WINEPREFIX"])
        session.open_program()
        fill_main_window(session)
        save_window(session, session.main_caption, os.path.join(out_dir, "main-window.png"))
        save_result(session, os.path.join(out_dir, "result.png"))
        save_hint(session, os.path.join(out_dir, "hint.png"))
    except e2e.Failure as error:
        e2e.log(f"FAIL: {error}")
        return 1
    finally:
        session.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
