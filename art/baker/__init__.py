"""Turns the SVG sources under art/ into the game's pictures. art/README.md describes the sources."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
RESOURCES = ROOT / "Resources"
SHEETS = ROOT / "build" / "art"

# The game's y runs up from the bottom of its design area, a drawing's y down from the top.
DESIGN_HEIGHT = 1024


class SourceError(Exception):
    """A mistake in a drawing, worded for its artist."""
