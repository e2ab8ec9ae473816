#!/usr/bin/python3
"""Bakes the pictures that the SVG sources declare, then runs their folders' scripts."""

import argparse
import os
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from baker import ART, RESOURCES, SHEETS, render, sheets
from baker.source import SourceError, pictures_of


def find(paths, pattern):
    """The files that match the pattern among the paths, or in the sets' folders under them."""
    found = set()
    for path in paths:
        found.update(path.rglob(pattern) if path.is_dir() else [path] if path.match(pattern) else [])
    return sorted(f for f in found if f.parent != ART and not {ART / "baker", ART / "sound"} & set(f.parents))


def bake_source(source):
    try:
        return [render.bake(picture) for picture in pictures_of(source)]
    except SourceError as error:
        raise SourceError(f"{os.path.relpath(source)}: {error}") from None


def bake(paths):
    sources = find(paths, "*.svg")
    with ProcessPoolExecutor() as pool:
        baked = dict(zip(sources, pool.map(bake_source, sources)))

    owners, by_folder = {}, defaultdict(list)
    for source, files in baked.items():
        for file in files:
            if file in owners:
                raise SourceError(f"{file.name} is declared twice: in {owners[file]} and in {source}")
            owners[file] = source
            if file.parent == RESOURCES:
                by_folder[source.parent].append(file)

    for folder, files in by_folder.items():
        if folder.is_relative_to(ART) and any(folder.is_relative_to(path) for path in paths):
            name = "-".join(folder.relative_to(ART).parts)
            render.save(sheets.contact_sheet(files), SHEETS / f"{name}.png")
    for script in find(paths, "make_*.py"):
        subprocess.run([sys.executable, script], check=True, env={**os.environ, "PYTHONPATH": str(ART)})
    print(f"Baked {len(owners)} pictures from {len(sources)} sources.")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", type=Path, default=[ART], help="folders, sources or scripts")
    paths = [path.resolve() for path in parser.parse_args().paths]
    for path in paths:
        if not path.exists():
            parser.error(f"there is no {path}")
    try:
        bake(paths)
    except (SourceError, subprocess.CalledProcessError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
