"""A difference read as changes of lines, and of words within a changed
line: the words are what names a change the same way in every command it
shows in («больше» -> «сверх»), while the numbers around them differ. Long
lines are shown cut around the place where they change."""

import difflib
import os
import re

from cli_compare.differences import sizes, text_lines

CONTEXT_CHARS = 70
SHOWN_WORD_CHANGES = 8
DIFF_LINES = 40
WORD_DIFF_CHARS = 4000
KEY_WORD_CHARS = 80
WORD = re.compile(r"\w+|\s+|[^\w\s]")


def blocks(difference):
    """(old lines, new lines) of each place where the two texts differ."""
    if difference.kind == "status":
        return [([difference.old.decode()], [difference.new.decode()])]
    old, new = text_lines(difference.old), text_lines(difference.new)
    matcher = difflib.SequenceMatcher(None, old, new, autojunk=False)
    return [(old[i1:i2], new[j1:j2]) for tag, i1, i2, j1, j2 in matcher.get_opcodes() if tag != "equal"]


def word_start(line, at):
    while at > 0 and (line[at - 1].isalnum() or line[at - 1] == "_"):
        at -= 1
    return at


def changed_middle(old_line, new_line):
    """Where the two lines stop being the same from the start and from the
    end, both moved out to whole words: (start, old end, new end)."""
    start = word_start(old_line, len(os.path.commonprefix([old_line, new_line])))
    same_tail = len(os.path.commonprefix([old_line[start:][::-1], new_line[start:][::-1]]))
    old_end, new_end = len(old_line) - same_tail, len(new_line) - same_tail
    while old_end < len(old_line) and (old_line[old_end].isalnum() or old_line[old_end] == "_"):
        old_end, new_end = old_end + 1, new_end + 1
    return start, old_end, new_end


def word_edits(old_line, new_line):
    """(old words, new words, where in old, where in new) of each run of
    words that differs between two lines. Past WORD_DIFF_CHARS of changed
    text the whole changed middle is one edit: comparing word by word costs
    the product of the two lengths."""
    start, old_end, new_end = changed_middle(old_line, new_line)
    if old_end - start + new_end - start > WORD_DIFF_CHARS:
        return [(old_line[start:old_end], new_line[start:new_end], start, start)]
    old, new = WORD.findall(old_line[start:old_end]), WORD.findall(new_line[start:new_end])
    edits = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, old, new, autojunk=False).get_opcodes():
        if tag != "equal":
            edits.append(("".join(old[i1:i2]), "".join(new[j1:j2]),
                          start + len("".join(old[:i1])), start + len("".join(new[:j1]))))
    return edits


def around(line, position):
    """The line, or the part of it around position when it is long."""
    if len(line) <= 2 * CONTEXT_CHARS + 40:
        return line
    start = max(0, min(position - CONTEXT_CHARS, len(line) - 2 * CONTEXT_CHARS))
    end = min(len(line), start + 2 * CONTEXT_CHARS)
    return ("…" if start else "") + line[start:end] + (f"…[{len(line)} characters]" if end < len(line) else "")


def clipped(words):
    return words if len(words) <= KEY_WORD_CHARS else f"{words[:KEY_WORD_CHARS]}…[{len(words)} characters]"


def change_key(difference):
    """What changed, without where: the same change gives the same key in
    every command. Lines changed one for one are named by their changed
    words, other lines whole."""
    if difference.kind == "status":
        return (f"{difference.old.decode()} -> {difference.new.decode()}",)
    if difference.old is None or difference.new is None:
        return (difference.what(),)
    key = []
    for old, new in blocks(difference):
        if len(old) != len(new):
            key += [f"- {around(line, 0)}" for line in old] + [f"+ {around(line, 0)}" for line in new]
            continue
        for old_line, new_line in zip(old, new):
            key += [f"«{clipped(a)}» -> «{clipped(b)}»" for a, b, _, _ in word_edits(old_line, new_line)]
    unique = list(dict.fromkeys(key))
    if len(unique) > SHOWN_WORD_CHANGES:
        unique = unique[:SHOWN_WORD_CHANGES] + [f"… and {len(unique) - SHOWN_WORD_CHANGES} more changes"]
    return tuple(unique)


def example(difference):
    """The first changed lines, cut around their change."""
    old, new = blocks(difference)[0]
    if len(old) == len(new):
        old, new = old[:1], new[:1]
    return shown_block(old[:3], new[:3])


def shown_block(old, new):
    """A changed block as diff lines: lines changed one for one in pairs,
    each cut around its change; otherwise the old lines, then the new."""
    if len(old) != len(new):
        return [f"-{around(line, 0)}" for line in old] + [f"+{around(line, 0)}" for line in new]
    shown = []
    for old_line, new_line in zip(old, new):
        edits = word_edits(old_line, new_line)
        old_at, new_at = (edits[0][2], edits[0][3]) if edits else (0, 0)
        shown += [f"-{around(old_line, old_at)}", f"+{around(new_line, new_at)}"]
    return shown


def unified(difference):
    """A short diff of the difference, block by block."""
    shown = [] if difference.kind == "status" else [sizes(difference)]
    for old, new in blocks(difference):
        shown += shown_block(old, new)
    if len(shown) > DIFF_LINES:
        shown = shown[:DIFF_LINES] + [f"… {len(shown) - DIFF_LINES} more lines"]
    return shown
