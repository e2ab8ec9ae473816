"""Writes the salon's particle definitions. Their keys are described in engine/particles/ParticleDefinition.h."""

import plistlib

from baker import RESOURCES

DEFINITIONS = {
    # The shower's water, here and in the spa. It lands about 135 to the left and 250 down.
    "shower_view1_particle": dict(
        texture="particle_salon_water.png", emissionRate=240, maxParticles=140, lifespan=0.48, lifespanVariance=0.06,
        scatterX=26, scatterY=7, angle=236, angleVariance=9, speed=500, speedVariance=50, gravityY=-500,
        startSize=8, startSizeVariance=2.5, endScale=1.25, alignToFlight=True,
        colors=["#ffffff", "#d4f0ff", "#a8defc"], opacity=0.9, fadeIn=0.1, fadeOut=0.25),
    # The dryer's wind. It blows upwards, and the game turns it the way the hair flies.
    "drier": dict(
        texture="particle_salon_air.png", emissionRate=34, maxParticles=24, lifespan=0.5, lifespanVariance=0.1,
        scatterX=26, scatterY=8, angle=90, angleVariance=20, speed=560, speedVariance=110, drag=1.4,
        startSize=26, startSizeVariance=7, endScale=1.8, alignToFlight=True, opacity=0.85, fadeIn=0.15, fadeOut=0.5),
    # Round the hair oil.
    "magic": dict(
        texture="particle_salon_twinkle.png", emissionRate=60, maxParticles=56, lifespan=0.7, lifespanVariance=0.2,
        scatterX=22, scatterY=22, angleVariance=180, speed=110, speedVariance=60, gravityY=-90, drag=1.5,
        startSize=36, startSizeVariance=16, endScale=0.25, spinVariance=120,
        colors=["#ffffff", "#fff3a8", "#ffd84a", "#b6f7c8"], fadeIn=0.1),
    # Where the hint's hand touches down and lifts.
    "TapPartical": dict(
        texture="particle_salon_twinkle.png", duration=0, burst=14, lifespan=0.55, lifespanVariance=0.1,
        angleVariance=180, speed=230, speedVariance=60, drag=3.5, startSize=34, startSizeVariance=10, endScale=0.35,
        spinVariance=120, colors=["#ffffff", "#ffd84a", "#ff6fae", "#b383f5"], fadeOut=0.4),
}

for name, definition in DEFINITIONS.items():
    (RESOURCES / f"{name}.plist").write_bytes(plistlib.dumps(definition, sort_keys=False))
