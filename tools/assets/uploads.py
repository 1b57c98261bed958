"""Draws the demo's news, learning and campaign pictures: shared scenes, framed for each place."""

import pathlib

import compose
import svg

MOODS = {
    "dusk": {"primary": "#2B3A8C", "accent": "#FFA985"},
    "day": {"primary": "#1C66B8", "accent": "#BFE8FF"},
    "fresh": {"primary": "#08757F", "accent": "#B4F5CF"},
    "neon": {"primary": "#34309A", "accent": "#6FE6F2"},
    "gala": {"primary": "#5E2490", "accent": "#FF9CC0"},
    "ember": {"primary": "#96284B", "accent": "#FFC37A"},
    "summer": {"primary": "#1287B5", "accent": "#FFEFB8"},
}

# Each folder's region of the scene, its width in pixels, and its scenes with their moods.
FOLDERS = {
    "news/thumbs": ((-540, -460, 1080, 650), 1080, {
        "launch": "dusk", "electric": "fresh", "showroom": "dusk", "award": "gala", "service": "day",
        "team": "day", "road": "ember", "van": "day", "interior": "dusk", "charging": "neon",
        "event": "gala", "sales": "fresh",
    }),
    "learning/modules": ((-810, -420, 1620, 637.5), 1080, {
        "electric": "fresh", "customer": "dusk", "safety": "day", "finance": "gala", "range": "ember",
        "service": "neon",
    }),
    "learning/questions": ((-648, -430, 1296, 600), 1080, {
        "electric": "fresh", "customer": "dusk", "safety": "day", "finance": "gala", "range": "ember",
        "service": "neon",
    }),
    "campaign": ((-333.5, -460, 667, 650), 667, {"summer": "summer", "electric": "fresh", "service": "day"}),
}


def build(out_dir: pathlib.Path) -> None:
    for folder, (box, width, scenes) in FOLDERS.items():
        for scene, mood in scenes.items():
            picture = compose.draw(f"scenes/{scene}", MOODS[mood], width / box[2], box)
            svg.save(picture, out_dir / folder / f"{scene}.jpg")
