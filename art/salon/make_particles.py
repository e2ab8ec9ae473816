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
    # The hair oil: golden drops that fall from the bottle's mouth onto the hair.
    "magic": dict(
        texture="particle_salon_oil.png", emissionRate=36, maxParticles=24, lifespan=0.42, lifespanVariance=0.1,
        scatterX=7, scatterY=4, angle=270, angleVariance=16, speed=60, speedVariance=35, gravityY=-700,
        startSize=14, startSizeVariance=5, endScale=0.7, colors=["#ffffff", "#fff3d2", "#ffe6a6"],
        fadeIn=0.05, fadeOut=0.3),
    # Where the hint's hand touches down and lifts.
    "TapPartical": dict(
        texture="particle_salon_twinkle.png", duration=0, burst=14, lifespan=0.55, lifespanVariance=0.1,
        angleVariance=180, speed=230, speedVariance=60, drag=3.5, startSize=34, startSizeVariance=10, endScale=0.35,
        spinVariance=120, colors=["#ffffff", "#ffd84a", "#ff6fae", "#b383f5"], fadeOut=0.4),
}

for name, definition in DEFINITIONS.items():
    (RESOURCES / f"{name}.plist").write_bytes(plistlib.dumps(definition, sort_keys=False))
