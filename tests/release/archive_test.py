#!/usr/bin/env python3
"""The release zip, made from the programs the other tests ran on, and checked:
its entries and their order, dates from the commit and nothing else in their
headers, the programs byte for byte the tested ones, the sums right, the guide
a page that stands alone in UTF-8, and the same zip again from the same inputs.

usage: archive_test.py --source DIR --lorvane EXE --cli EXE --screens DIR --out DIR --version X.Y.Z.W
The zip is left in the --out folder, where scripts/release.sh takes it from.
"""

import argparse
import base64
import hashlib
import os
import re
import sys
import tempfile
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "release"))
import archive  # noqa: E402

ENTRIES = ["lorvane.exe", "lorvane-cli.exe", "guide-ru.html", "cli-example.csv", "SHA256SUMS"]
# Words the guide must carry, as a reader on Windows would see them.
GUIDE_WORDS = ["Максимально расширить длину описания", "Готовое описание", "lorvane-cli.exe --help", "cp1251"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

failures = []


def check(what, ok):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def png_chunks(data):
    kinds, pos = [], len(PNG_SIGNATURE)
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kinds.append(data[pos + 4:pos + 8].decode("ascii"))
        pos += 12 + length
    return kinds


def check_headers(infos, epoch):
    check(f"entries in order: {ENTRIES}", [i.filename for i in infos] == ENTRIES)
    year, month, day, hour, minute, second = time.gmtime(epoch)[:6]
    date = (year, month, day, hour, minute, second - second % 2)  # a zip keeps even seconds
    for info in infos:
        check(f"{info.filename}: dated {date}", info.date_time == date)
        check(f"{info.filename}: made on MS-DOS, archive attribute only, no extra fields",
              (info.create_system, info.external_attr, info.extra, info.flag_bits) == (0, 0x20, b"", 0))
        check(f"{info.filename}: deflated", info.compress_type == zipfile.ZIP_DEFLATED)


def check_contents(files, args):
    check("lorvane.exe is the tested build", files["lorvane.exe"] == read(args.lorvane))
    check("lorvane-cli.exe is the tested build", files["lorvane-cli.exe"] == read(args.cli))
    check("cli-example.csv is docs/cli-example.csv",
          files["cli-example.csv"] == read(os.path.join(args.source, "docs", "cli-example.csv")))
    expected_sums = "".join(f"{hashlib.sha256(files[name]).hexdigest()}  {name}\n" for name in ENTRIES[:-1])
    check("SHA256SUMS holds the sums of the other four", files["SHA256SUMS"].decode("ascii") == expected_sums)


def check_guide(data):
    try:
        page = data.decode("utf-8")
    except UnicodeDecodeError as error:
        check(f"the guide is UTF-8 ({error})", False)
        return
    check("the guide declares UTF-8 at its top", '<meta charset="utf-8">' in page[:400])
    for words in GUIDE_WORDS:
        check(f"the guide says «{words}»", words in page)
    links = re.findall(r'\b(?:src|href)="([^"]*)"', page)
    check("the guide links nothing beside it", all(link.startswith(("#", "data:", "http")) for link in links))
    images = re.findall(r'src="data:image/png;base64,([^"]+)"', page)
    check("the guide holds its screenshot", len(images) >= 1)
    for n, encoded in enumerate(images, 1):
        picture = base64.b64decode(encoded)
        check(f"screenshot {n}: a PNG of header, pixels and end only",
              picture.startswith(PNG_SIGNATURE) and set(png_chunks(picture)) == {"IHDR", "IDAT", "IEND"})


def main():
    parser = argparse.ArgumentParser()
    for option in ("source", "lorvane", "cli", "screens", "out", "version"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    epoch = archive.source_date_epoch(args.source)
    inputs = (args.source, args.lorvane, args.cli, args.screens)
    path = archive.make_archive(*inputs, args.out, args.version, epoch)
    print(f"made {path}")
    check(f"named lorvane-{args.version}-windows.zip", os.path.basename(path) == f"lorvane-{args.version}-windows.zip")
    with zipfile.ZipFile(path) as zipped:
        check("the zip reads back whole", zipped.testzip() is None)
        infos = zipped.infolist()
        check_headers(infos, epoch)
        files = {info.filename: zipped.read(info) for info in infos}
    if set(files) == set(ENTRIES):
        check_contents(files, args)
        check_guide(files["guide-ru.html"])
    with tempfile.TemporaryDirectory() as again:
        check("the same inputs give the same zip", read(archive.make_archive(*inputs, again, args.version, epoch)) == read(path))
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
