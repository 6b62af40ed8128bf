"""What differs between two builds' outcomes of one command, and each
output as text lines: decoded by its mark (or as Windows-1251 when it is not
UTF-8), its encoding named on a first line of its own so that a change of
encoding shows, CR shown as \\r."""

from typing import NamedTuple, Optional


class Difference(NamedTuple):
    kind: str  # "status", "stdout", "stderr" or "file NAME"
    old: Optional[bytes]  # None: that build left no such file (or a folder)
    new: Optional[bytes]

    def what(self):
        if self.kind == "status":
            return f"status {self.old.decode()} -> {self.new.decode()}"
        if self.old is None or self.new is None:
            return f"{self.kind} (only {'OLD' if self.new is None else 'NEW'} has it)"
        return self.kind


def differences(old, new):
    found = []
    if old.status != new.status:
        found.append(Difference("status", old.status.encode(), new.status.encode()))
    for stream in ("stdout", "stderr"):
        if getattr(old, stream) != getattr(new, stream):
            found.append(Difference(stream, getattr(old, stream), getattr(new, stream)))
    for name in sorted(set(old.files) | set(new.files)):
        if name not in old.files or name not in new.files or old.files[name] != new.files[name]:
            found.append(Difference(f"file {name}", old.files.get(name), new.files.get(name)))
    return found


def decoded(data):
    """The bytes as text, with what they were read as."""
    for mark, encoding, name in ((b"\xef\xbb\xbf", "utf-8", "UTF-8 with mark"),
                                 (b"\xff\xfe", "utf-16-le", "UTF-16LE with mark"),
                                 (b"\xfe\xff", "utf-16-be", "UTF-16BE with mark")):
        if data.startswith(mark):
            return name, data[len(mark):].decode(encoding, "replace")
    try:
        return "UTF-8", data.decode("utf-8")
    except UnicodeDecodeError:
        return "not UTF-8, shown as Windows-1251", data.decode("cp1251", "replace")


def text_lines(data):
    """The header line, then the text's lines; a status is one line."""
    if data is None:
        return ["[no such file]"]
    encoding, text = decoded(data)
    return [f"[{encoding}]"] + [line.replace("\r", "\\r") for line in text.split("\n")]


def sizes(difference):
    """The two sizes and the first byte where the two differ."""
    old, new = difference.old or b"", difference.new or b""
    apart = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
    return f"OLD {len(old)} bytes, NEW {len(new)} bytes, first different byte {apart}"
