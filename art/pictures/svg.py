"""A small vocabulary for composing SVG, and its rendering.

Shapes are strings and are joined with +. Keyword arguments become attributes (stroke_width is stroke-width).
Shapes are white unless told otherwise, since most pictures are tinted by the game.
"""

import io
import math
import subprocess
import zlib

from PIL import Image

from palette import BLACK, WHITE

STROKE = 9  # the one stroke weight of the icons, on their grid of 100 by 100


def element(tag, content="", **attributes):
    """Any SVG element."""
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{written}>{content}</{tag}>"


def group(*shapes, **style):
    """Shapes that share a style or a transform."""
    return element("g", "".join(shapes), **style)


def path(outline, **style):
    """A filled path."""
    return element("path", d=outline, **style)


def pen(colour=WHITE, width=STROKE):
    """The style that outlines a shape instead of filling it."""
    return {"fill": "none", "stroke": colour, "stroke_width": width}


def line(outline, colour=WHITE, width=STROKE, **style):
    """A stroked path."""
    return path(outline, **pen(colour, width), **style)


def solid(outline, colour=WHITE, rounding=STROKE, **style):
    """A filled path whose corners are rounded like those of a line."""
    return path(outline, fill=colour, stroke=colour, stroke_width=rounding, **style)


def circle(x, y, radius, **style):
    """A circle about (x, y)."""
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, **style):
    """An ellipse about (x, y)."""
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def box(x, y, width, height, radius=0, **style):
    """A rectangle with rounded corners."""
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **style)


def polar(x, y, radius, degrees):
    """The point at an angle from (x, y), clockwise from twelve o'clock."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polygon(points):
    """The closed outline through the points."""
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def arc(x, y, radius, start, end):
    """The outline of a clockwise arc between two angles as polar() counts them."""
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def moved(shape, x, y):
    """The shape, shifted."""
    return group(shape, transform=f"translate({x} {y})")


def placed(shape, x, y, size, turn=0):
    """A shape of the icon grid, centred on (x, y) at that size and turned clockwise."""
    return group(shape, transform=f"translate({x} {y}) rotate({turn}) scale({size / 100}) translate(-50 -50)")


def turned(shape, degrees):
    """A shape of the icon grid, turned clockwise about its middle."""
    return placed(shape, 50, 50, 100, degrees)


def _name(content):
    """An id that is the same on every run."""
    return f"n{zlib.crc32(content.encode()):x}"


def masked(shape, mask):
    """The shape, kept where the mask is white."""
    area = {"maskUnits": "userSpaceOnUse", "x": -2000, "y": -2000, "width": 4000, "height": 4000}
    return element("mask", group(mask, fill=WHITE), id=_name(mask), **area) + group(shape, mask=f"url(#{_name(mask)})")


def stencil(drawing, colour=WHITE):
    """Paints the white of a drawing in one colour; its black cuts holes."""
    return masked(box(-2000, -2000, 4000, 4000, fill=colour), drawing)


def cut(shape, gap=0):
    """In a stencil, the hole of a filled shape, widened all round by the gap."""
    return group(shape, fill=BLACK, stroke=BLACK, stroke_width=2 * gap)


def gradient(shape, stops, tag="linearGradient", **geometry):
    """The shape filled with a gradient of (offset, colour, opacity) stops."""
    ramp = "".join(element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in stops)
    return element(tag, ramp, id=_name(ramp), **geometry) + group(shape, fill=f"url(#{_name(ramp)})")


def glow(x, y, radius, colour=WHITE, strength=1):
    """A round light that fades smoothly to nothing."""
    stops = [(step / 12, colour, strength * math.cos(step / 24 * math.pi) ** 3) for step in range(13)]
    return gradient(circle(x, y, radius), stops, "radialGradient")


def render(drawing, width, height, grid=None):
    """The drawing as an RGBA image. Its units are pixels, unless a grid (width, height) is stretched over them."""
    grid_width, grid_height = grid or (width, height)
    document = element(
        "svg", drawing, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
        viewBox=f"0 0 {grid_width} {grid_height}", preserveAspectRatio="none",
        fill=WHITE, stroke_linecap="round", stroke_linejoin="round")
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def square(drawing, pixels):
    """A drawing of the icon grid as a square image."""
    return render(drawing, pixels, pixels, (100, 100))


def icon(drawing, pixels, colour=WHITE):
    """A stencil of the icon grid as a square image."""
    return square(stencil(drawing, colour), pixels)
