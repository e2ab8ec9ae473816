"""Ships the font of the game's labels, with its licence."""

import shutil

from baker import ART, RESOURCES

shutil.copyfile(ART / "fonts" / "Dosis-Bold.otf", RESOURCES / "label_font.otf")
shutil.copyfile(ART / "fonts" / "Dosis-OFL.txt", RESOURCES / "label_font_licence.txt")
