"""Sprite sheets, and strips of equal cells."""

from pathlib import PurePosixPath

from PIL import Image

from svg import element

# Textures are mipmapped: aligned frames with room around them do not bleed into each other when shrunk.
ALIGNMENT = 8
GAP = 16


def strip(cells):
    """The images side by side, without gaps."""
    width, height = cells[0].size
    image = Image.new("RGBA", (width * len(cells), height))
    for index, cell in enumerate(cells):
        image.paste(cell, (index * width, 0))
    return image


def _aligned(length):
    return -(-length // ALIGNMENT) * ALIGNMENT


def _value(value):
    """A dictionary, text or integer as it stands in a property list."""
    if isinstance(value, dict):
        return element("dict", "".join(element("key", key) + _value(item) for key, item in value.items())) + "\n"
    return element("string" if isinstance(value, str) else "integer", value)


def _plist(index):
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + element("plist", _value(index), version="1.0") + "\n"


class Sheet:
    """Collects frames in rows, from the top left."""

    def __init__(self, width):
        self._width = width
        self._images = []
        self._frames = {}
        self._x = self._y = self._next_row = GAP

    def add(self, name, image):
        """Adds a frame in the next free place."""
        x, y = self._reserve(*image.size)
        self.add_at(name, image, x, y, image.size)

    def add_solid(self, name, width, height):
        """Adds a white frame that goes on beyond its edges, so that it stays solid however far it is stretched."""
        image = Image.new("RGBA", (width + 2 * ALIGNMENT, height + 2 * ALIGNMENT), "white")
        x, y = self._reserve(*image.size)
        self._images.append((image, x, y))
        self._name(name, x + ALIGNMENT, y + ALIGNMENT, (width, height))

    def add_at(self, name, image, x, y, size):
        """Puts an image in a fixed place, below the rows; the frame is its top left part of that size."""
        self._images.append((image, x, y))
        self._name(name, x, y, size)

    def files(self, stem):
        """The sheet's picture and its list of frames."""
        sheet = Image.new("RGBA", (self._width, _aligned(max(y + image.height for image, _, y in self._images) + GAP)))
        for image, x, y in self._images:
            sheet.paste(image, (x, y))
        index = {"texture": PurePosixPath(stem).name + ".png", "frames": self._frames}
        return {stem + ".png": sheet, stem + ".plist": _plist(index)}

    def _name(self, name, x, y, size):
        self._frames[name] = {"x": x, "y": y, "width": size[0], "height": size[1]}

    def _reserve(self, width, height):
        if self._x + width + GAP > self._width:
            self._x, self._y = GAP, self._next_row
        place = self._x, self._y
        self._x += _aligned(width) + GAP
        self._next_row = max(self._next_row, self._y + _aligned(height) + GAP)
        return place
