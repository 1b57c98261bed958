"""Draws the pictures of the two games and the prize list, and gives their part of the configuration.

A source is drawn over shared/materials.svg. Besides colour tokens it may hold <include href="folder/name"/>,
which stands for the content of that source.
"""

import colorsys
import json
import pathlib
import re
from typing import NamedTuple

from PIL import Image

import svg
import themes

SOURCES = svg.PICTURES / "games"
SETTINGS = svg.ROOT / "assets" / "package" / "games.json"


class Picture(NamedTuple):
    source: str
    width: int
    height: int
    tokens: dict[str, str] = {}


_TRAFFIC = {"saloon": 360, "hatchback": 324, "pickup": 360, "van": 376}
_STEERING = {"idle": "0", "left": "-5", "right": "5"}
_SYMBOLS = ("logo", "diamond", "horseshoe", "bell", "cherries", "lemon")
_PRIZES = ("weekend", "headphones", "dinner", "cinema", "coffee", "points")

# By path inside a brand's folder, as the settings name them.
PICTURES = {
    "templates/portrait.jpg": Picture("shared/template", 180, 320),
    "templates/landscape.jpg": Picture("shared/template", 320, 180),
    "driving/road.jpg": Picture("driving/road", 800, 960),
    "driving/wall_left.png": Picture("driving/wall", 80, 240, {"facing": "scale(1)"}),
    "driving/wall_right.png": Picture("driving/wall", 80, 240, {"facing": "matrix(-1 0 0 1 80 0)"}),
    **{f"driving/player_{pose}.png": Picture("driving/player", 200, 360, {"steer": a}) for pose, a in _STEERING.items()},
    **{f"driving/{car}.png": Picture(f"driving/{car}", 200, length) for car, length in _TRAFFIC.items()},
    **{f"driving/{car}_icon.png": Picture("driving/icon", 125, 190, {"car": car}) for car in _TRAFFIC},
    "driving/life.png": Picture("driving/life", 126, 96),
    "driving/tick.png": Picture("driving/mark", 560, 560, {"colour": "#1FA35C", "stroke": "M-82 8L-26 64L86-56"}),
    "driving/cross.png": Picture("driving/mark", 560, 560, {"colour": "#DC3445", "stroke": "M-64-64L64 64M64-64L-64 64"}),
    "driving/won.png": Picture("driving/won", 520, 400),
    "driving/lost.png": Picture("driving/lost", 520, 400),
    "slots/backdrop.jpg": Picture("slots/backdrop", 960, 540),
    "slots/cabinet_up.png": Picture("slots/cabinet", 1440, 1000, {"lever": "up", "motto": "PULL • MATCH • WIN"}),
    "slots/cabinet_down.png": Picture("slots/cabinet", 1440, 1000, {"lever": "down", "motto": "GOOD LUCK"}),
    **{f"slots/{symbol}.png": Picture(f"slots/{symbol}", 240, 240) for symbol in _SYMBOLS},
    "slots/spins.png": Picture("slots/spins", 440, 540),
    "slots/popup.png": Picture("slots/popup", 1040, 648),
    "slots/okay.png": Picture("slots/okay", 360, 130),
    "slots/confetti.png": Picture("slots/confetti", 64, 64),
    **{f"prizes/{prize}.png": Picture("prizes/tile", 128, 128, {"prize": prize}) for prize in _PRIZES},
}


# Where the slot machine writes over its own pictures, as fractions of the picture: the colour setting and the
# area that the text may take.
_WRITTEN_ON = {
    "slots/popup.png": ("popupFontColour", (0.15, 0.25, 0.85, 0.75)),
    "slots/spins.png": ("spinsPanelFontColour", (0.25, 0.35, 0.75, 0.65)),
}


def _tokens(brand: dict) -> dict[str, str]:
    """The brand's palette, and a paint bright enough to stand out on asphalt."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*(value / 255 for value in svg.channels(brand["primary"])))
    bright = bytes(round(255 * value) for value in colorsys.hsv_to_rgb(hue, saturation, 0.88))
    return svg.palette(brand) | {"bright": f"#{bright.hex()}"}


def _read(source: str, tokens: dict[str, str]) -> tuple[str, str]:
    """A source's view box and its content, recoloured and with its includes in place."""
    text = svg.recolour((SOURCES / f"{source}.svg").read_text(), tokens)
    view_box, content = re.fullmatch(r'<svg [^>]*?(?:viewBox="([^"]+)")?>(.*)</svg>\s*', text, re.DOTALL).groups()
    return view_box, re.sub(r'<include href="([^"]+)"/>', lambda match: _read(match[1], tokens)[1], content)


def _draw(picture: Picture, tokens: dict[str, str]) -> Image.Image:
    view_box, content = _read(picture.source, tokens | picture.tokens)
    _, materials = _read("shared/materials", tokens)
    frame = f'width="{picture.width}" height="{picture.height}" viewBox="{view_box}" preserveAspectRatio="none"'
    return svg.render(f'<svg xmlns="http://www.w3.org/2000/svg" {frame}>{materials}{content}</svg>')


def _save(image: Image.Image, path: pathlib.Path) -> None:
    """A PNG gets a dithered palette, which keeps its gradients smooth at a third of the size."""
    if path.suffix == ".png":
        image = image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT)
    svg.save(image, path, quality=80)


def _require_readable(path: str, image: Image.Image, slots: dict, brand: dict) -> None:
    member, (left, top, right, bottom) = _WRITTEN_ON[path]
    area = image.crop((round(left * image.width), round(top * image.height),
                       round(right * image.width), round(bottom * image.height)))
    colour = "#" + slots[member].removeprefix("0x")
    themes.require_contrast_over(colour, area.convert("RGB"), f"{brand['folder']} {path}")


def build(package_dir: pathlib.Path, brands: list[dict]) -> dict:
    """Writes every brand's pictures, and returns the members to merge into the document's `config` object."""
    settings = json.loads(SETTINGS.read_text())
    for brand in brands:
        tokens = _tokens(brand)
        for path, picture in PICTURES.items():
            image = _draw(picture, tokens)
            if path in _WRITTEN_ON:
                _require_readable(path, image, settings["game"]["slot_machine"], brand)
            _save(image, package_dir / brand["folder"] / path)
    return settings
