"""Makes a brand's theme from its colours, and refuses one whose texts would be hard to read."""

import json
import re

from PIL import Image

import compose
import svg

MINIMUM_CONTRAST = 4.5
WHITE, BLACK = "#FFFFFF", "#000000"

# Each text colour and the ground it is drawn on: a theme member, or a colour fixed in the app.
PAIRS = [
    ("general.mainColour", WHITE),  # also white labels on a button in the main colour
    ("general.topBarPrimaryColour", WHITE),
    ("general.headerDeselectedFontColour", "general.headerBkgColour"),
    ("general.headerSelectedFontColour", "general.headerBkgColour"),
    ("general.footerDeselectedFontColour", WHITE),
    ("general.footerSelectedFontColour", WHITE),
    ("general.messagePopupMainColour", WHITE),
    ("general.messagePopupSecondaryColour", WHITE),
    ("general.messagePopupNewColour", WHITE),
    ("play.gameQuestionFontColour", "play.gameQuestionBkgColour"),
    ("play.gameAnswerBtnFontColour", "play.gameAnswerBtnBkgColour"),
    (BLACK, "play.gameCircleColour"),
    ("play.completedHeaderFontColour", "play.completedHeaderBkgColour1"),
    ("play.completedHeaderFontColour", "play.completedHeaderBkgColour2"),
    ("play.completedBtnFontColour", "play.completedBtnBkgColour"),
    (WHITE, "learn.answerUnselectedColour"),
    ("learn.buttonFontColour", "learn.buttonColour"),
    ("profile.nameFontColour", BLACK),
]


def luminance(colour: str) -> float:
    shares = [channel / 255 for channel in svg.channels(colour)]
    red, green, blue = (s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4 for s in shares)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def require_contrast(text: str, ground: str, what: str) -> None:
    darker, lighter = sorted((luminance(text), luminance(ground)))
    contrast = (lighter + 0.05) / (darker + 0.05)
    if contrast < MINIMUM_CONTRAST:
        raise SystemExit(f"{what}: {text} on {ground} has a contrast of only {contrast:.2f}")


def require_contrast_over(text: str, picture: Image.Image, what: str) -> None:
    """Checks a text colour against every patch of a picture, a patch being about a letter's size."""
    for pixel in set(picture.convert("RGB").reduce(20).getdata()):
        require_contrast(text, "#" + bytes(pixel).hex(), what)


def build(brand: dict, profile_picture: Image.Image) -> dict:
    """The brand's checked theme, its colours written as the app reads them."""
    text = svg.recolour((svg.ROOT / "assets/package/theme.json").read_text(), compose.tokens(brand))
    theme = json.loads(text)
    colours = {f"{group}.{name}": value for group, members in theme.items() for name, value in members.items()}
    for font, ground in PAIRS:
        require_contrast(colours.get(font, font), colours.get(ground, ground), f"{brand['folder']} {font}")

    play = theme["play"]
    for behind in (BLACK, WHITE):
        band = svg.mix(behind, play["gameQuestionBkgColour"], play["gameQuestionBkgAlpha"])
        require_contrast(play["gameQuestionFontColour"], band, f"{brand['folder']} question band")
    name_area = profile_picture.crop((0, 0, profile_picture.width, 160))
    require_contrast_over(theme["profile"]["nameFontColour"], name_area, f"{brand['folder']} profile name")
    return json.loads(re.sub(r'"#(\w{6})"', r'"0x\1"', text))
