"""Spawn templates: projectiles, effects, explosions, wrecks, corpses and debris."""

from common import comp, obj, shape, tmpl, clip
from models import model_child

YELLOW = (1.0, 0.85, 0.3, 1)
ORANGE = (1.0, 0.5, 0.1, 1)
RED = (1.0, 0.2, 0.15, 1)
SMOKE = (0.25, 0.25, 0.25, 0.8)
SPLASH = (0.8, 0.9, 1.0, 0.8)
# Fire cools into dark red as it fades; smoke thins into a pale haze.
EMBER = [0.45, 0.06, 0.0, 0]
SMOKE_END = [0.5, 0.48, 0.45, 0]

# How effects look while they live (the renderer's part of a particle emitter).
FIREBALL = dict(additive=True, sizeGrowth=2.2, colorOverLifetime=True, endColor=EMBER)
SPARKS = dict(additive=True, sizeGrowth=0.3)
SPRAY = dict(sizeGrowth=2.0, gravityModifier=1.0)
BILLOW = dict(sizeGrowth=3.0, colorOverLifetime=True, endColor=SMOKE_END)

# The movers set a projectile's velocity to its nose × Speed × the fixed step (and grow missile
# speeds by SpeedMult × the step), so the speeds below are written in units per second (and
# units per second squared) and scaled by this.
PER_SECOND = 50


# The mass of the gunship's shots.
SHOT_MASS = 0.2


def speeds(speed, top=None, growth=0):
    """Mover speed fields for a flight speed, a top speed and a growth, in units per second."""
    return dict(Speed=speed * PER_SECOND, SpeedMax=(top or speed) * PER_SECOND, SpeedMult=growth * PER_SECOND)


def push(speed, mass=SHOT_MASS):
    """The launch force that sends a shot of this mass off at speed units per second (a force
    added at a shot acts for one fixed step)."""
    return speed * mass * PER_SECOND


def projectile(name, tag, mover, damage, color, size, explosive=False, radius=20, effect="HitSpark",
               mass=SHOT_MASS):
    """A projectile: small fast body, trigger-free sphere, its mover and its impact damage. The
    gunship's shots are pushed off by a force, so their mass sets their speed; enemy shots are
    driven by their movers and kept light so a hit does not knock the gunship about."""
    fields = dict(Damage=damage, Effect=tmpl(effect), waterEffecet=tmpl("WaterSplash"), LifeTimeEffect=2)
    if explosive:
        fields.update(Explosive=True, ExplosionRadius=radius, ExplosionForce=800,
                      waterEffecet=tmpl("WaterExplosion"))
    tracer = shape("Sphere", color, scale=(size * 2, size * 2, size * 6), name="Tracer")
    tracer["components"][0]["material"]["emission"] = list(color)
    tracer["components"][0]["castShadows"] = False
    return obj(name, tag=tag, layer="Projectile", comps=[
        comp("Rigidbody", mass=mass, drag=0, useGravity=False),
        comp("SphereCollider", radius=size),
        mover,
        comp("Damage", **fields),
    ], children=[tracer, *(rocket_trail(size) if explosive or tag == "missile" else [muzzle_flash(size)])])


def emitter(name, **fields):
    """A child object with a particle emitter that plays from its start."""
    return obj(name, comps=[comp("ParticleSystem", playOnAwake=True, **fields)])


def muzzle_flash(size):
    """A shot's flash where it leaves the muzzle: a brief glow that stays where it was fired."""
    return emitter("Flash", emissionRate=0, burst=2, maxParticles=2, startSpeed=0, startLifetime=0.07,
                   startSize=size * 10, startColor=[1.0, 0.75, 0.35, 1], coneAngle=0, **SPARKS)


def rocket_trail(size):
    """A rocket's glowing exhaust and the smoke it leaves behind."""
    return [
        emitter("Exhaust", emissionRate=40, maxParticles=8, startSpeed=0, startLifetime=0.12, startSize=size * 4,
                startColor=[1.0, 0.6, 0.2, 1], coneAngle=0, **SPARKS),
        emitter("Trail", emissionRate=30, maxParticles=40, startSpeed=0.5, startLifetime=1.2, startSize=size * 2.5,
                startColor=[0.75, 0.72, 0.68, 0.55], coneAngle=20, **BILLOW),
    ]


def burst(name, color, count, speed, lifetime, size, look, life=2.0, extra=(), remover=None, children=()):
    """A one-shot particle effect, all its particles at once, that removes itself (after life
    seconds, or by its remover)."""
    return obj(name, tag="Particle", layer="Effects", comps=[
        comp("ParticleSystem", enableEmission=True, emissionRate=0, burst=count, maxParticles=count, startSpeed=speed,
             startLifetime=lifetime, startSize=size, startColor=list(color), coneAngle=180, playOnAwake=True, **look),
        remover or comp("DeadTime", LifeTime=life),
        *extra,
    ], children=list(children))


def explosion(name, scale, debris, sound):
    # A fireball, and a plume of smoke that rises from it and outlasts it.
    smoke = emitter("Smoke", emissionRate=0, burst=16, maxParticles=16, startSpeed=4 * scale, startLifetime=2.6,
                    startSize=3 * scale, startColor=[0.22, 0.2, 0.19, 0.75], coneAngle=180, gravityModifier=-0.12,
                    **BILLOW)
    return burst(name, ORANGE, 60, 12 * scale, 1.0, 3 * scale, FIREBALL, life=3.0, children=[smoke], extra=[
        comp("Explosion", Force=200, Radius=int(10 * scale), Sounds=[clip(sound)]),
        comp("ExplosionObject", Force=[8, 12, 8], Prefab=tmpl("Debris"), Num=debris, Scale=2, RandomScale=True,
             LifeTimeObject=2.5, Sounds=[clip(sound)]),
    ])


def templates():
    """Every template of the game, by name."""
    result = {
        # The gunship's gun, rockets and guided missile.
        "bullet_normal": projectile("bullet_normal", "Bullet",
                                    comp("MoverBullet", Lifetime=2, Speed=600, SpeedMax=600, SpeedMult=1),
                                    6, YELLOW, 0.25),
        "bullet_minirocket": projectile("bullet_minirocket", "Bullet",
                                        comp("MoverMissile", **speeds(220), Damping=3, LifeTime=4,
                                             Noise=[0.5, 0.5, 0.5]),
                                        30, ORANGE, 0.35, explosive=True, radius=12, effect="ExplosionSmall"),
        # The guided missile turns hard and flies well over twice an aircraft's top speed, with
        # little jitter: it catches a jet crossing or flying away at 120 units/s and more.
        "bullet_guidemissile": projectile("bullet_guidemissile", "Bullet",
                                          comp("MoverMYMissile", **speeds(200, 400, 300), Damping=25,
                                               Noise=[2, 2, 2], LifeTime=6, Seeker=True, DistanceLock=600,
                                               TargetLockDirection=0.5, TargetTag=["Enemy"]),
                                          80, RED, 0.45, explosive=True, radius=18, effect="Explosion"),
        # Enemy fire: the gunship recognises these names.
        # Ground and ship rounds are spent just past their guns' 200-unit reach, so a miss does not
        # fall on the gunship's attackers beyond it.
        "bullet_enemy": projectile("bullet_enemy", "bullet",
                                   comp("MoverBullet", Lifetime=1, RigidbodyProjectile=True, **speeds(220),
                                        TargetTag=["Player"]),
                                   1, RED, 0.3, mass=0.005),
        "bullet_enemy air": projectile("bullet_enemy air", "bullet",
                                       comp("MoverBullet", Lifetime=3, RigidbodyProjectile=True, **speeds(320),
                                            TargetTag=["Player"]),
                                       1, RED, 0.3, mass=0.005),
        # Enemy rockets turn hard enough to strike a hovering gunship rather than circle back through
        # the helicopters that fired them.
        "bullet_rocket enemy": projectile("bullet_rocket enemy", "missile",
                                          comp("MoverGuideMissile", **speeds(70, 110, 20), Damping=4,
                                               LifeTime=6, TargetTag=["Player"], DistanceLock=500,
                                               TargetLockDirection=0.3),
                                          1, ORANGE, 0.5, effect="ExplosionSmall", mass=0.02),
        # Effects.
        "HitSpark": burst("HitSpark", YELLOW, 12, 8, 0.3, 0.6, SPARKS, life=1.0),
        # A splash lasts one second.
        "WaterSplash": burst("WaterSplash", SPLASH, 24, 10, 0.8, 1.5, SPRAY, remover=comp("waterparticletime")),
        # A rocket striking the sea: a bigger splash, heard from afar.
        "WaterExplosion": burst("WaterExplosion", SPLASH, 48, 18, 1.0, 3.0, SPRAY, life=2.0,
                                extra=[comp("AudioSource", clip=clip("explosion_water"), playOnAwake=True,
                                            spatialBlend=1, minDistance=20)]),
        "Fire": obj("Fire", tag="Particle", layer="Effects", comps=[
            comp("ParticleSystem", enableEmission=True, emissionRate=20, maxParticles=60, startSpeed=4,
                 startLifetime=2, startSize=4, startColor=list(SMOKE), coneAngle=15, playOnAwake=True, **BILLOW)]),
        "ExplosionSmall": explosion("ExplosionSmall", 0.6, 3, "explosion_small"),
        "Explosion": explosion("Explosion", 1.0, 6, "explosion"),
        "ExplosionBig": explosion("ExplosionBig", 2.0, 10, "explosion_big"),
        "Debris": obj("Debris", tag="Particle", layer="Effects", comps=[
            comp("Rigidbody", mass=1, drag=0.5, useGravity=True),
            comp("DeadTime", LifeTime=2.5),
        ], children=[model_child("debris", object_name="Piece", scale=(0.6, 0.6, 0.6))]),
        # Wrecks and corpses.
        "f16a_Dead_off": obj("f16a_Dead_off", tag="Particle", comps=[
            comp("wwenemydead"),
            comp("DeadTime", LifeTime=6),
            comp("ParticleSystem", enableEmission=True, emissionRate=25, maxParticles=80, startSpeed=3,
                 startLifetime=2, startSize=5, startColor=list(SMOKE), playOnAwake=True, **BILLOW),
        ], children=[model_child("jet_wreck", object_name="Wreck")]),
        "HeliWreck": obj("HeliWreck", tag="Particle", comps=[
            comp("wwenemydead"),
            comp("DeadTime", LifeTime=6),
        ], children=[model_child("heli_wreck", object_name="Wreck")]),
        "SoldierDead1": obj("SoldierDead1", tag="Particle", comps=[comp("DeadTime", LifeTime=8)],
                            children=[model_child("soldier_dead", object_name="Body")]),
        "SoldierDead2": obj("SoldierDead2", tag="Particle", comps=[comp("DeadTime", LifeTime=8)],
                            children=[model_child("soldier_dead", object_name="Body", rot=(0, 90, 0))]),
    }
    return result
