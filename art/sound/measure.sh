#!/usr/bin/env bash
# Measures the baked sounds, and draws their spectrograms into build/art/.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/packages.sh

ensure_packages festival festvox-us-slt-hts libsdl2-mixer-2.0-0 pocketsphinx pocketsphinx-en-us \
    python3-matplotlib python3-mido python3-numpy python3-scipy
OPENBLAS_NUM_THREADS=1 /usr/bin/python3 measure.py
