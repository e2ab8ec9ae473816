"""Writes the two reward bursts. Their keys are described in engine/particles/ParticleDefinition.h."""

import plistlib

from baker import RESOURCES

DEFINITIONS = {
    # A pop of stars that clears quickly, so that the child sees what she has just put on.
    "eventPartical1": dict(
        texture="particle_reward_star.png", duration=0, burst=26, lifespan=0.8, lifespanVariance=0.2,
        scatterX=8, scatterY=8, angleVariance=180, speed=560, speedVariance=260, gravityY=-220, drag=3.6,
        startSize=46, startSizeVariance=18, endScale=0.4, rotationVariance=180, spinVariance=260,
        colors=["#ffe14a", "#ffe14a", "#ffffff", "#ff7ab8", "#c79bff", "#7fdcff"], fadeIn=0.05, fadeOut=0.35),
    # Thrown out from the top centre, it flutters down over the whole screen.
    "PhaseCompleteParticle": dict(
        texture="particle_reward_confetti.png", duration=1.3, burst=30, emissionRate=42, maxParticles=90,
        lifespan=3.2, lifespanVariance=0.5, scatterX=50, scatterY=20, angle=270, angleVariance=115,
        speed=480, speedVariance=300, gravityY=-520, drag=1.6,
        startSize=104, startSizeVariance=34, rotationVariance=180, spinVariance=170,
        colors=["#ffd92e", "#ffd92e", "#ff5fa8", "#b47cff", "#5ccbff", "#5cecb4", "#ffffff"],
        fadeIn=0.03, fadeOut=0.2),
}

for name, definition in DEFINITIONS.items():
    (RESOURCES / f"{name}.plist").write_bytes(plistlib.dumps(definition, sort_keys=False))
