#!/usr/bin/env python3
"""The modder's guide as one HTML file that opens by double-click anywhere.

The guide's source is the Markdown files of docs/guide, read in the order of
their names, one or more sections each; page.html there is the frame and its
style; `[TOC]` in a section stands for the table of contents. Pictures are
put into the page itself, so that the page is the only file: screenshots named
`screens/NAME.png` from the screenshot folder, other PNG files from beside the
sections. A block that the checked examples' marker comments (see
tests/docs/doc_examples_test.py) give as a file is headed with the file's
name; those and every other HTML comment are left out of the page.

usage: build_guide.py GUIDE_SOURCE_DIR SCREENS_DIR OUT_HTML
"""

import base64
import glob
import html
import os
import re
import string
import sys

import markdown
from markdown.extensions.toc import slugify_unicode

COMMENT = re.compile(r"<!--.*?-->\n?", re.S)
# The examples' marker of a block that shows a file: the reader sees its name.
FILE_MARKER = re.compile(r"^<!--\s*(?:input|file):\s*(\S+).*?-->\n", re.M)
IMAGE = re.compile(r'src="(?!data:|https?:)([^"]+\.png)"')


def read_source(source_dir):
    parts = sorted(glob.glob(os.path.join(source_dir, "*.md")))
    if not parts:
        raise SystemExit(f"no guide sections (*.md) in {source_dir}")
    texts = []
    for path in parts:
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    return "\n\n".join(texts)


def embed_images(body, source_dir, screens_dir):
    """Puts every PNG the page shows into it: `screens/NAME.png` from the
    screenshot folder, any other from beside the guide's source."""
    def data_uri(match):
        name = match.group(1)
        if name.startswith("screens/"):
            path = os.path.join(screens_dir, name[len("screens/"):])
        else:
            path = os.path.join(source_dir, name)
        if not os.path.isfile(path):
            raise SystemExit(f"the guide shows {name}, which is not at {path}")
        with open(path, "rb") as f:
            return 'src="data:image/png;base64,' + base64.b64encode(f.read()).decode("ascii") + '"'
    return IMAGE.sub(data_uri, body)


def build_guide(source_dir, screens_dir):
    text = FILE_MARKER.sub(lambda m: f'<p class="file-name">файл {html.escape(m.group(1))}</p>\n\n',
                           read_source(source_dir))
    text = COMMENT.sub("", text)
    converter = markdown.Markdown(
        extensions=["fenced_code", "tables", "sane_lists", "toc"],
        extension_configs={"toc": {"slugify": slugify_unicode, "toc_depth": "2-3"}},
        output_format="html")
    body = embed_images(converter.convert(text), source_dir, screens_dir)
    if re.search(r'\b(?:src|href)="(?!#|data:|https?:)', body):
        raise SystemExit("the guide links a file beside it; the page must stand alone")
    title = re.search(r"^# (.+)$", text, re.M)
    with open(os.path.join(source_dir, "page.html"), encoding="utf-8") as f:
        page = string.Template(COMMENT.sub("", f.read()))
    return page.substitute(title=html.escape(title.group(1) if title else "Lorvane"),
                           body=body)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir, screens_dir, out = sys.argv[1:]
    page = build_guide(source_dir, screens_dir)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    return 0


if __name__ == "__main__":
    sys.exit(main())
