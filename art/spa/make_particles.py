"""Writes the spa's particle definitions. Their keys are described in engine/particles/ParticleDefinition.h."""

import plistlib

from baker import RESOURCES

DEFINITIONS = {
    # Rises from the steamer.
    "steamParticle": dict(
        texture="particle_spa_steam.png", emissionRate=26, maxParticles=40, lifespan=1.2, lifespanVariance=0.2,
        scatterX=42, scatterY=6, angle=90, angleVariance=22, speed=170, speedVariance=35, drag=0.5,
        startSize=70, startSizeVariance=14, endScale=2.2, rotationVariance=180, spinVariance=40,
        opacity=0.5, fadeIn=0.12, fadeOut=0.7),
    # Leaves the spray bottle's nozzle, which looks down at her face: a few clear drops, not a cloud.
    "spray": dict(
        texture="particle_spa_mist.png", emissionRate=120, maxParticles=70, lifespan=0.45, lifespanVariance=0.12,
        angle=-50, angleVariance=15, speed=700, speedVariance=220, gravityY=-260, drag=2.6,
        startSize=8, startSizeVariance=4, endScale=1.3, colors=["#ffffff", "#eef8ff", "#e2f3ff", "#ffffff"],
        opacity=0.85, fadeOut=0.5),
    # Blossoms round the glow puff.
    "hairoilparticle1": dict(
        texture="particle_spa_blossom.png", emissionRate=36, maxParticles=40, lifespan=0.8, lifespanVariance=0.2,
        scatterX=26, scatterY=20, angleVariance=180, speed=210, speedVariance=50, gravityY=-40, drag=1.8,
        startSize=30, startSizeVariance=7, endScale=0.6, rotationVariance=180, spinVariance=140,
        colors=["#ffffff", "#ff8fc0", "#ffc4de", "#dcbcff"], fadeIn=0.1, fadeOut=0.4),
    # Glints round the shine sponge.
    "Z_doorGlow": dict(
        texture="particle_spa_glint.png", emissionRate=42, maxParticles=40, lifespan=0.7, lifespanVariance=0.2,
        scatterX=34, scatterY=28, angleVariance=180, speed=190, speedVariance=60, drag=1.8,
        startSize=44, startSizeVariance=14, endScale=0.45, spinVariance=60,
        colors=["#ffffff", "#ffffff", "#ffe566", "#ffc93c"], fadeIn=0.15, fadeOut=0.3),
    # A pimple or a mark vanishes in a twinkle.
    "EatingView_OrangeFruit": dict(
        texture="particle_spa_glint.png", duration=0, burst=12, lifespan=0.55, lifespanVariance=0.12,
        angleVariance=180, speed=170, speedVariance=60, drag=3.5,
        startSize=26, startSizeVariance=8, endScale=0.35, spinVariance=120,
        colors=["#ffffff", "#ffe566", "#ffb347", "#ff8fc0"], fadeOut=0.4),
}

for name, definition in DEFINITIONS.items():
    (RESOURCES / f"{name}.plist").write_bytes(plistlib.dumps(definition, sort_keys=False))
