"""Makes everything under assets/built anew from the sources under assets."""

import json
import shutil

import compose
import package
import sheet
import sounds
import svg
import uploads

BUILT = svg.ROOT / "assets" / "built"
# The app reads only the first. The others can take its place, once they name the real servers.
OFFLINE_ROOTS = {
    "offline_config.json": "http://127.0.0.1:8470/",
    "offline_config_live.json": "https://live.example.com/",
    "offline_config_uat.json": "https://uat.example.com/",
}


def main() -> None:
    firm, *brands = json.loads((svg.ROOT / "assets/package/brands.json").read_text())
    shutil.rmtree(BUILT, ignore_errors=True)
    embedded = BUILT / "embedded"

    svg.save(compose.draw("splash", firm).convert("RGB"), embedded / "splash.png")
    svg.save(svg.render((svg.PICTURES / "icon.svg").read_text(), 256, 256), embedded / "icon.png")
    sheet.build(embedded, firm, brands)
    sounds.build(embedded / "sounds")
    config = package.build(BUILT / "package", [firm, *brands])
    for name, root in OFFLINE_ROOTS.items():
        (embedded / name).write_text(config.replace("{{ROOT}}", root))
    uploads.build(BUILT / "uploads")


if __name__ == "__main__":
    main()
