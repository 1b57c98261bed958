"""Recolours SVG sources and renders them to PNG or JPEG.

A shared source names its colours as tokens, such as fill="{{primary}}".
"""

import io
import pathlib
import re
import subprocess

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURES = ROOT / "assets" / "pictures"


def channels(colour: str) -> tuple[int, ...]:
    """The red, green and blue of "#RRGGBB"."""
    return tuple(bytes.fromhex(colour[1:]))


def mix(colour: str, other: str, share: float) -> str:
    """`colour` moved towards `other` by `share` (0 to 1)."""
    pairs = zip(channels(colour), channels(other))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def palette(brand: dict) -> dict[str, str]:
    """A brand's colour tokens: its two own colours, and shades of the first."""
    primary = brand["primary"]
    return {
        "primary": primary,
        "accent": brand["accent"],
        "night": mix(primary, "#070A14", 0.85),
        "deep": mix(primary, "#070A14", 0.62),
        "dark": mix(primary, "#070A14", 0.32),
        "light": mix(primary, "#FFFFFF", 0.35),
        "pale": mix(primary, "#FFFFFF", 0.9),
    }


def recolour(text: str, tokens: dict[str, str]) -> str:
    """Replaces every {{name}}. An unknown name is a KeyError."""
    return re.sub(r"\{\{([a-z]\w*)\}\}", lambda match: tokens[match[1]], text)


def render(text: str, width: int | None = None, height: int | None = None) -> Image.Image:
    """Draws SVG text as an RGBA image, at its own size unless one is given."""
    command = ["rsvg-convert"]
    if width:
        command += ["--width", str(width)]
    if height:
        command += ["--height", str(height)]
    png = subprocess.run(command, input=text.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(image: Image.Image, path: pathlib.Path, colours: int = 0, quality: int = 86) -> None:
    """Writes a JPEG or a PNG, by the path's suffix. `colours` gives a PNG a palette."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=quality, subsampling=0, optimize=True)
    elif colours:
        image.quantize(colours, method=Image.Quantize.FASTOCTREE).save(path, optimize=True)
    else:
        image.save(path, optimize=True)
