"""The wide, single-stroke capitals of the wordmarks. A capital is 100 units high."""

GAP = 40
KERNING = {"TA": -26, "AV": -28, "VA": -28, "LT": -26, "RA": -10, "VO": -10, "OV": -10, "TO": -8, "DA": -10}

# Each letter's width and path. "_" is a space.
LETTERS = {
    "A": (104, "M0 100 52 0 104 100M17 70H87"),
    "B": (88, "M0 0H56a24 24 0 0 1 0 48H0 62a26 26 0 0 1 0 52H0Z"),
    "D": (96, "M0 0H52A44 44 0 0 1 96 44V56A44 44 0 0 1 52 100H0Z"),
    "E": (82, "M82 0H0V100H82M0 50H68"),
    "I": (0, "M0 0V100"),
    "L": (74, "M0 0V100H74"),
    "M": (116, "M0 100V0L58 76 116 0V100"),
    "N": (94, "M0 100V0L94 100V0"),
    "O": (108, "M44 0H64a44 44 0 0 1 44 44V56A44 44 0 0 1 64 100H44A44 44 0 0 1 0 56V44A44 44 0 0 1 44 0Z"),
    "R": (90, "M0 100V0H58a29 29 0 0 1 0 58H0M52 58 90 100"),
    "T": (94, "M0 0H94M47 0V100"),
    "U": (96, "M0 0V58A42 42 0 0 0 42 100H54A42 42 0 0 0 96 58V0"),
    "V": (104, "M0 0 52 100 104 0"),
    "Z": (88, "M0 0H88L0 100H88"),
    "_": (10, ""),
}


def offsets(word: str) -> list[int]:
    """The left edge of each letter."""
    edges = [0]
    for letter, following in zip(word, word[1:]):
        edges.append(edges[-1] + LETTERS[letter][0] + GAP + KERNING.get(letter + following, 0))
    return edges


def width(word: str) -> int:
    return offsets(word)[-1] + LETTERS[word[-1]][0]


def group(name: str, word: str, centred: bool) -> str:
    """The word as an SVG group with the id `name`. Its user sets the stroke."""
    start = -width(word) / 2 if centred else 0
    paths = "".join(
        f'<path transform="translate({start + x})" d="{LETTERS[letter][1]}"/>'
        for letter, x in zip(word, offsets(word))
    )
    return f'<g id="{name}" fill="none" stroke-linecap="round" stroke-linejoin="round">{paths}</g>'
