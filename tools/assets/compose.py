"""Draws a picture from its source, the shared parts and a pair of colours.

A source may refer to any id under assets/pictures/parts, and to "#word-NAME" or "#centred-NAME"
for lettering.
"""

import colorsys
import re

from PIL import Image

import lettering
import svg

Box = tuple[float, float, float, float]


def glow_mix(colour: str, other: str, share: float) -> str:
    """A mix that leans round the colour wheel, as a sky does, where a straight one would pass through grey."""
    start, end = (colorsys.rgb_to_hsv(*svg.channels(each)) for each in (colour, other))
    turn = (end[0] - start[0] + 0.5) % 1 - 0.5
    saturation, value = (a + (b - a) * share for a, b in zip(start[1:], end[1:]))
    around = colorsys.hsv_to_rgb((start[0] + turn * share) % 1, saturation, value)
    return svg.mix(svg.mix(colour, other, share), "#" + bytes(map(round, around)).hex(), 0.35)


def tokens(look: dict) -> dict[str, str]:
    """The members of `look` (a brand, or just "primary" and "accent") and the shades made from them."""
    primary, accent = look["primary"], look["accent"]
    return {
        **{name: str(value) for name, value in look.items()},
        **svg.palette(look),
        "mist": glow_mix(primary, accent, 0.3),
        "haze": glow_mix(primary, accent, 0.58),
        "shine": svg.mix(accent, "#FFFFFF", 0.7),
    }


def content(document: str) -> str:
    """What lies inside the root element."""
    return document[document.index(">") + 1 : document.rindex("</svg>")]


def draw_markup(markup: str, look: dict, box: Box, size: tuple[int, int]) -> Image.Image:
    """Draws the region `box` of some SVG elements at `size` pixels."""
    colours = tokens(look)
    markup = svg.recolour(markup, colours)
    parts = "".join(content(path.read_text()) for path in sorted((svg.PICTURES / "parts").glob("*.svg")))
    words = "".join(
        lettering.group(f"{kind}-{word}", word, centred=kind == "centred")
        for kind, word in sorted(set(re.findall(r"#(word|centred)-(\w+)", markup)))
    )
    view = " ".join(map(str, box))
    return svg.render(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" preserveAspectRatio="xMidYMid slice" '
        f'width="{size[0]}" height="{size[1]}"><defs>{svg.recolour(parts, colours)}{words}</defs>{markup}</svg>'
    )


def draw(source: str, look: dict, scale: float = 1, box: Box | None = None) -> Image.Image:
    """Draws assets/pictures/<source>.svg, whole unless `box` picks another region."""
    document = (svg.PICTURES / f"{source}.svg").read_text()
    box = box or tuple(map(float, re.search(r'viewBox="([^"]+)"', document)[1].split()))
    return draw_markup(content(document), look, box, (round(box[2] * scale), round(box[3] * scale)))
