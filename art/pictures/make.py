"""Draws one family of pictures: make.py FAMILY ASSET_FOLDER.

A family is a module of this folder whose files() maps asset paths to Pillow images, texts or bytes.
"""

import importlib
import sys
from pathlib import Path


def write(path, content):
    """Stores an image, a text or bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(content, str):
        path.write_text(content, encoding="utf-8")
    elif isinstance(content, bytes):
        path.write_bytes(content)
    else:
        content.save(path)


def main(family, folder):
    """Writes every file of the family into the folder."""
    for name, content in importlib.import_module(family).files().items():
        write(Path(folder, name), content)


if __name__ == "__main__":
    main(*sys.argv[1:])
