"""Draws the frames of the sprite sheet and packs them into one picture with its description."""

import json
import pathlib

from PIL import Image

import compose
import svg
import themes

SIDE = 2048
PADDING = 2

# Icons that also serve as a section's large watermark, and the rest.
LARGE_ICONS = ["iconLearn", "iconPlay", "iconEngage"]
ICONS = [
    "iconHome", "iconPerform", "iconNps", "iconRewards", "iconInformation", "iconProfile", "iconContact",
    "iconSwitch", "log_out",
]
# Icons with a region of the grid and a stroke of their own, since they are shown at other sizes.
CONTROLS = {
    "iconMail": ((0, 0, 48, 48), 4),
    "iconLock": ((0, 0, 48, 48), 4),
    "cross": ((0, 0, 48, 48), 3.4),
    "question": ((0, 0, 48, 48), 2.8),
    "backBtn": ((0, 0, 48, 48), 2.8),
    "arrow_right": ((12, 0, 24, 48), 3.4),
    "arrowDown": ((6, 13, 36, 21), 3.6),
}

# Where white texts lie over the sign-in banner, in design units above the foot of the screen.
LOGIN_TEXT_BANDS = [(1600, 1450), (220, 0)]

DRIVE_LOOK = {"primary": "#3B2E9E", "accent": "#FF8FA3"}
SPIN_LOOK = {"primary": "#6A1F8F", "accent": "#FF7FB0"}


def icon(name: str, scale: float, box: compose.Box = (0, 0, 48, 48), stroke: float = 3) -> Image.Image:
    """A white icon, for the app to tint."""
    markup = (
        f'<use href="#{name}" fill="none" stroke="#fff" stroke-width="{stroke}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )
    white = {"primary": "#FFFFFF", "accent": "#FFFFFF"}
    return compose.draw_markup(markup, white, box, (round(box[2] * scale), round(box[3] * scale)))


def login_banner(firm: dict) -> Image.Image:
    """Tall enough for a 21:9 screen, which at full size would not fit the sheet."""
    scale = 0.8
    banner = compose.draw("sheet/loginBanner", firm, scale)
    for top, bottom in LOGIN_TEXT_BANDS:
        band = banner.crop((0, banner.height - top * scale, banner.width, banner.height - bottom * scale))
        themes.require_contrast_over(themes.WHITE, band, "sign-in banner")
    return banner


def draw_frames(firm: dict, brands: list[dict]) -> dict[str, Image.Image]:
    frames = {name: icon(name, 200 / 48) for name in LARGE_ICONS}
    frames |= {name: icon(name, 100 / 48) for name in ICONS}
    frames |= {name: icon(name, 100 / 48, *shape) for name, shape in CONTROLS.items()}
    frames["greenTick"] = compose.draw("sheet/greenTick", firm)
    frames["qelLogo"] = compose.draw("sheet/qelLogo", firm)
    frames["loginBanner"] = login_banner(firm)
    frames["vudoVoriBanner"] = compose.draw("sheet/vudoVoriBanner", DRIVE_LOOK)
    frames["npsBanner"] = compose.draw("sheet/npsBanner", SPIN_LOOK)
    for brand in brands:
        badge = compose.draw("brand/badge", brand)
        # Rows fit some badges by height, so none may carry empty space above or below.
        _, top, _, bottom = badge.getchannel("A").getbbox()
        frames[brand["key"] + "Badge"] = badge.crop((0, top, badge.width, bottom))
        frames[brand["key"] + "Strapline"] = compose.draw("brand/strapline", brand)
    return {name + "0000": image for name, image in frames.items()}


def pack(frames: dict[str, Image.Image]) -> dict[str, dict[str, int]]:
    """Places the frames, largest first, each at the highest corner where it fits."""
    places: dict[str, dict[str, int]] = {}
    taken: list[tuple[int, int, int, int]] = []
    for name, image in sorted(frames.items(), key=lambda item: -item[1].width * item[1].height):
        width, height = image.width + PADDING, image.height + PADDING
        free = (
            (x, y)
            for y in sorted({0, *(box[3] for box in taken)})
            for x in sorted({0, *(box[2] for box in taken)})
            if x + width <= SIDE and y + height <= SIDE
            and not any(x < r and l < x + width and y < b and t < y + height for l, t, r, b in taken)
        )
        corner = next(free, None)
        if corner is None:
            raise SystemExit(f"The sprite sheet has no room for {name}")
        x, y = corner
        taken.append((x, y, x + width, y + height))
        places[name] = {"x": x, "y": y, "width": image.width, "height": image.height}
    return dict(sorted(places.items()))


def build(out_dir: pathlib.Path, firm: dict, brands: list[dict]) -> None:
    frames = draw_frames(firm, brands)
    places = pack(frames)
    width = max(place["x"] + place["width"] for place in places.values())
    height = max(place["y"] + place["height"] for place in places.values())
    sheet = Image.new("RGBA", (width, height))
    for name, place in places.items():
        sheet.paste(frames[name], (place["x"], place["y"]))
    svg.save(sheet, out_dir / "texture_atlas_0.png")
    (out_dir / "texture_atlas_0.json").write_text(json.dumps({"frames": places}, indent=2) + "\n")
