#!/usr/bin/env python3
"""The download a modder gets: one zip with both programs, the guide, the
example table and their SHA-256 sums, the same bytes from the same inputs.

Every entry has the commit's date, no owner, group or Unix mode, and a fixed
place in the archive, so that two builds of one commit give the same zip.

usage: archive.py --source DIR --lorvane EXE --cli EXE --screens DIR --out DIR --version X.Y.Z.W
Prints the archive's path. The date is SOURCE_DATE_EPOCH, or the date of the
source tree's last commit.
"""

import argparse
import hashlib
import io
import os
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_guide  # noqa: E402

GUIDE_NAME = "guide-ru.html"
SUMS_NAME = "SHA256SUMS"
FILE_ATTRIBUTE_ARCHIVE = 0x20
ZIP_EPOCH_MIN = 315532800  # 1980-01-01, the earliest date a zip entry can hold


def archive_name(version):
    return f"lorvane-{version}-windows.zip"


def source_date_epoch(source_dir):
    """SOURCE_DATE_EPOCH when set; otherwise the commit date of the tree's
    HEAD; in a tree that is no git work tree, the earliest date a zip holds."""
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        done = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"], capture_output=True, text=True)
    except OSError:
        done = None
    if done is None or done.returncode != 0 or not done.stdout.strip():
        print(f"note: {source_dir} is not a git work tree and SOURCE_DATE_EPOCH is not set: the zip is dated 1980-01-01")
        return ZIP_EPOCH_MIN
    return int(done.stdout.strip())


def zip_date(epoch):
    return time.gmtime(max(epoch, ZIP_EPOCH_MIN))[:6]


def sums_text(entries):
    """The sums in the form `sha256sum -c` reads."""
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in entries).encode("ascii")


def zip_bytes(entries, epoch):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, zip_date(epoch))
            # Made on MS-DOS, with only the archive attribute, as Windows'
            # own zips are: no Unix owner or mode bits from the build machine.
            info.create_system = 0
            info.external_attr = FILE_ATTRIBUTE_ARCHIVE
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    return out.getvalue()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def make_archive(source, lorvane, cli, screens, out_dir, version, epoch):
    """Writes the guide and the zip into out_dir; returns the zip's path."""
    guide = build_guide.build_guide(os.path.join(source, "docs", "guide"), screens).encode("utf-8")
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, GUIDE_NAME), "wb") as f:
        f.write(guide)
    entries = [
        ("lorvane.exe", read(lorvane)),
        ("lorvane-cli.exe", read(cli)),
        (GUIDE_NAME, guide),
        ("cli-example.csv", read(os.path.join(source, "docs", "cli-example.csv"))),
    ]
    entries.append((SUMS_NAME, sums_text(entries)))
    path = os.path.join(out_dir, archive_name(version))
    with open(path, "wb") as f:
        f.write(zip_bytes(entries, epoch))
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("source", "lorvane", "cli", "screens", "out", "version"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    print(make_archive(args.source, args.lorvane, args.cli, args.screens, args.out, args.version,
                       source_date_epoch(args.source)))


if __name__ == "__main__":
    main()
