#!/usr/bin/env bash
# Bakes the sounds into Resources/: all of them, or those whose names hold one of the arguments.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/packages.sh

ensure_packages festival festvox-us-slt-hts htsengine fluidsynth fluid-soundfont-gm lame \
    python3-mido python3-numpy python3-scipy
OPENBLAS_NUM_THREADS=1 /usr/bin/python3 bake.py "$@"
