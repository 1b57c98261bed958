"""Builds the configuration package: each brand's pictures and theme, and the settings of all."""

import json
import pathlib
from collections.abc import Iterator

import compose
import games
import lettering
import svg
import themes

NO_BRAND = 0
LOGO_NAME_WIDTH = 416
LOGO_NAME_MAX_SCALE = 0.6


def merge(target: dict, extra: dict) -> None:
    """Adds the members of `extra` to `target`, level by level."""
    for name, value in extra.items():
        if isinstance(value, dict) and isinstance(target.get(name), dict):
            merge(target[name], value)
        else:
            target[name] = value


def logo_layout(brand: dict) -> dict:
    """Fits the name beside the badge, and lifts it when a second line follows."""
    scale = min(LOGO_NAME_MAX_SCALE, LOGO_NAME_WIDTH / lettering.width(brand["name"]))
    return {"nameScale": scale, "nameTop": (74 if brand["suffix"] else 100) - 50 * scale}


def build_brand(package_dir: pathlib.Path, brand: dict) -> dict:
    """Writes the brand's own pictures and returns its entry in the settings."""
    folder = package_dir / brand["folder"]
    profile = compose.draw("brand/profile", brand)
    svg.save(profile, folder / "profile.jpg", quality=90)
    svg.save(compose.draw("brand/home", brand), folder / "home.jpg", quality=92)
    svg.save(compose.draw("brand/logo", brand | logo_layout(brand)), folder / "logo.png")
    theme = themes.build(brand, profile)
    if brand["id"] == NO_BRAND:
        del theme["profile"]  # Nobody signs in under this entry.
    return {"id": brand["id"], "rootFolder": brand["folder"], "theme": theme}


def picture_items(group: dict) -> Iterator[dict]:
    """Every picture that a brand's folder must hold. The templates' paths start at the package."""
    if "filename" in group:
        yield group
    for name, value in group.items():
        if isinstance(value, dict) and not name.endswith("_template"):
            yield from picture_items(value)


def check_pictures(package_dir: pathlib.Path, config: dict) -> None:
    items = list(picture_items(config))
    if len({item["filename"] for item in items}) != len(items):
        raise SystemExit("Two pictures share an asset name")
    for brand in config["brand"]:
        for item in items:
            if not (package_dir / brand["rootFolder"] / item["path"]).is_file():
                raise SystemExit(f"The package lacks {brand['rootFolder']}/{item['path']}")


def build(package_dir: pathlib.Path, brands: list[dict]) -> str:
    """Writes the package and returns the text of its config.json."""
    document = json.loads((svg.ROOT / "assets/package/app.json").read_text())
    config = document["config"]
    config["brand"] = [build_brand(package_dir, brand) for brand in brands]
    merge(config, games.build(package_dir, brands))
    check_pictures(package_dir, config)
    text = json.dumps(document, indent=2) + "\n"
    (package_dir / "config.json").write_text(text)
    return text
