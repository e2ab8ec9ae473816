"""Stacks the baked pictures of the girl as the makeup and dress-up screens do.

A look maps a category to the number of its worn picture; "hair_hue" and the like tint it."""

from baker import RESOURCES, sheets

BARE = {"lens": 0, "lashes": 0, "lips": 0, "brows": 0, "hair": 0, "shoes": 0, "dress": 0}
NUMBERS = {
    "hair": range(1, 10), "lens": range(1, 10), "lashes": range(2, 11), "shadow": range(1, 10),
    "lips": range(1, 10), "blush": range(9), "brows": range(1, 12), "necklace": range(9), "earrings": range(10),
    "dress": range(1, 10), "shoes": range(1, 11), "bag": range(9), "bracelet": range(10),
}
TINTABLE = ("hair", "necklace", "earrings", "dress", "shoes", "bag", "bracelet")

# Back to front: category, picture, game position.
CLOSE_UP = [
    (None, "HairSapWhite", 380, 648),
    ("lens", "MUpBallUse", 380.5, 649),
    (None, "HairSpaCharacter", 387, 455),
    ("blush", "MUpBlusUse", 379, 597),
    ("lips", "MkLipsUse", 380, 514),
    ("shadow", "MkShadow", 380.7, 656),
    ("lashes", "MUpLashUse", 381, 653),
    ("brows", "EyebrowUse", 378, 697),
    ("necklace", "MkNecklesUse", 376, 257),
    ("hair", "MkHairUse", 383, 482),
    ("earrings", "MUpEaringUse", 379, 502),
]
FULL_LENGTH = [
    (None, "Char_shadow", 384, 417),
    (None, "DressUp_Whit", 395, 865),
    ("lens", "Eye_Ball_", 395.7, 856.8),
    (None, "Character_Body", 381, 423),
    (None, "DressUp_Face", 395, 865),
    ("shadow", "DressShadowUse", 395, 860),
    ("brows", "DressUpEyebro", 395, 870),
    ("lashes", "DresLashUse", 396.3, 857.7),
    ("lips", "DPLipsUse", 392, 822),
    ("blush", "DresBlusUse", 397, 850),
    ("shoes", "DressShoesUse", 378, 86),
    ("dress", "DressDressUse_", 381, 424),
    ("necklace", "DressNecklaceUse", 384, 757),
    ("hair", "DresHairUse", 388, 816),
    ("bracelet", "DressBrashletUse_", 516, 524),
    ("earrings", "DressEaringUse_", 391, 821.5),
    ("bag", "DressHandObjUse", 540, 438),
]


def is_baked(category, number):
    return all((RESOURCES / f"{name}{number}.png").exists()
               for piece, name, *_ in CLOSE_UP + FULL_LENGTH if piece == category)


def _stack(pieces, look):
    look = {**BARE, **look}
    placed = []
    for category, name, x, y in pieces:
        if category and look.get(category) is None:
            continue
        image = sheets.picture(f"{name}{look.get(category, '')}")
        if name == "MUpBallUse":
            image = image.resize((image.width, round(image.height * 1.05)))
        if hue := look.get(f"{category}_hue"):
            image = sheets.turn_hue(image, hue)
        placed.append((image, x, y))
    return sheets.screen(placed)


def close_up(**look):
    return _stack(CLOSE_UP, look)


def full_length(**look):
    return _stack(FULL_LENGTH, look)
