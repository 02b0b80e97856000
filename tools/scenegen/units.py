"""Enemy units and the player's gunship, as scene objects."""

import models
import templates
from common import clip, comp, obj, ref, tex, tmpl

PLAYER = "Player"
# Units fire from muzzles this far clear of their own colliders (projectiles are spheres of radius
# up to 0.5), so a shot never strikes the unit that fires it.
MUZZLE_CLEARANCE = 1
JET_COLLIDER = [10, 4, 9]


def pods():
    """Twin-barrelled gun and rocket pods under the stub wings, fired from two UI buttons."""
    def muzzles(side):
        return [obj("Muzzle%d" % i, pos=(side * (2.6 + 0.4 * i), -0.6, 2.0)) for i in range(2)]
    return obj("Pods", children=[
        obj("Gun", comps=[comp("BulletCS", bullet=tmpl("bullet_normal"), shotSound=clip("gun"),
                               emptySound=clip("empty"), reloadSound=clip("reload"),
                               forceShoot=templates.push(800),
                               bulletpos=[ref("Player/Pods/Gun/Muzzle0"), ref("Player/Pods/Gun/Muzzle1")]),
                          comp("AudioSource", spatialBlend=1)], children=muzzles(1)),
        obj("Rockets", comps=[comp("MissileCS", missileObj=tmpl("bullet_minirocket"), shotSound=clip("rocket"),
                                   emptySound=clip("empty"), reloadSound=clip("reload"),
                                   bulletpos=[ref("Player/Pods/Rockets/Muzzle0"), ref("Player/Pods/Rockets/Muzzle1")]),
                              comp("AudioSource", spatialBlend=1)], children=muzzles(-1)),
    ])


# What each of the gunship's launchers sounds like when it fires.
LAUNCH_SOUNDS = {"Bullet": "gun", "Missile": "rocket", "GuideMissile": "guided_launch"}


def gunship(pos, pods=False):
    def launcher(name, shell, muzzles, **fields):
        return obj(name, comps=[
            comp("WeaponLauncher", Shell=tmpl(shell), ShellOuter=[ref("Player/weapon/%s/Muzzle%d" % (name, i))
                                                                 for i in range(len(muzzles))],
                 SoundGun=[clip(LAUNCH_SOUNDS[name])], SoundReloading=clip("reload"),
                 SoundReloaded=clip("reloaded"), TargetLockOnTexture=tex("lock_on"),
                 TargetLockedTexture=tex("locked"), **fields),
            comp("AudioSource", spatialBlend=1, volume=0.6),
        ], children=[obj("Muzzle%d" % i, pos=m) for i, m in enumerate(muzzles)])

    weapons = obj("weapon", children=[
        launcher("Missile", "bullet_minirocket", [(2.3, -0.4, 1.5), (-2.3, -0.4, 1.5)], FireRate=0.35, Ammo=8,
                 AmmoMax=8, ReloadTime=1.5, ShellOutForce=60, ShellLifeTime=4),
        launcher("Bullet", "bullet_normal", [(0, -1.6, 5.5)], FireRate=0.1, Ammo=30, AmmoMax=30, ReloadTime=1,
                 ShellOutForce=200, ShellLifeTime=2, Spread=0),
        launcher("GuideMissile", "bullet_guidemissile", [(2.4, -0.6, 1.0)], FireRate=1.0, Ammo=2, AmmoMax=2,
                 ReloadTime=2, ShellOutForce=40, ShellLifeTime=6, Seeker=True, DistanceLock=600, TimeToLock=1,
                 AimDirection=0.8, TargetTag=["Enemy"], SoundLocked=clip("lock_tone")),
    ])
    return obj(PLAYER, tag="Player", layer="Player", pos=pos, comps=[
        comp("Rigidbody", mass=1, drag=1.2, angularDrag=5, useGravity=False, freezeRotation=True),
        comp("BoxCollider", size=[3, 2.5, 9]),
        comp("PlayerControl", turnSpeed=1.5, maxTurnLean=40, maxTilt=30, sensitivity=10, forwardForce=250,
             m_WeaponLauncher=ref("Player/weapon/Missile"), b_WeaponLauncher=ref("Player/weapon/Bullet"),
             gm_WeaponLauncher=ref("Player/weapon/GuideMissile"), heli_sound=ref("Player/Rotor"),
             guibuttons=ref("UI Root/Buttons"), healthbar=ref("GUI/Health"), subcontrolss=ref("UI Root/Sub Controls"),
             touchablecontrol=ref("UI Root/Touch"), pausebutton=ref("UI Root/Buttons/Pause"),
             SaveMe=ref("UI Root/SaveMe"), touchcontrrrl=ref("_Touch Controller"), levlfailed=ref("UI Root/Failed"),
             healthVal=ref("GUI/Health/Fill"), healthPer=ref("GUI/Health/Percent"), HP=ref("UI Root/Health/Slider"),
             hittedGUI=ref("GUI/Hit")),
        comp("Indicator", Crosshair=tex("crosshair")),
        # The radar spans the fight: 12 scene units a pixel, enemies up to 1200 units away.
        comp("RadarSystem", Size=170, Distance=100, Scale=12, PositionAlignment="LeftTop", PositionOffset=[10, 10], Navtexture=[tex("blip")], EnemyTag=["Enemy"],
             NavCompass=tex("compass"), NavBG=tex("radar"), Player=ref("Player"), Show=True),
        comp("AudioSource", clip=clip("rotor"), loop=True, playOnAwake=True, spatialBlend=1, volume=0.7),
    ], children=[
        models.gunship_model(), weapons, *([globals()["pods"]()] if pods else []),
        # The spinning rotor is part of the target: a thin disc above the body, clear of the muzzles.
        obj("Rotor Disc", layer="Player", pos=(0, 1.6, 0), comps=[comp("BoxCollider", size=[10, 1, 10])]),
        obj("Smoke", pos=(0, 1, -3), comps=[comp("ParticleSystem", enableEmission=False, maxParticles=0,
                                                 emissionRate=30, startSpeed=3, startLifetime=1.5, startSize=2,
                                                 startColor=[0.2, 0.2, 0.2, 0.8], playOnAwake=True)]),
        obj("Rotor", comps=[comp("AudioSource", clip=clip("rotor"), loop=True, playOnAwake=True, spatialBlend=1)]),
    ])


class Units:
    """Collects a map's enemies and counts the destroyer-equipped ones."""

    def __init__(self):
        self.objects = []
        self.destroyers = 0
        self.serial = 0

    def _name(self, base):
        self.serial += 1
        return "%s %d" % (base, self.serial)

    def _bar(self):
        return comp("enemyHealthBar")

    def ship(self, pos, route, big=True):
        kind = 0 if big else 1
        name = self._name("Warship" if big else "Boat")
        hull = "Destroyer" if big else "PatrolBoat"
        size = [12, 6, 60] if big else [5, 4, 18]
        # A destroyer has a turret fore and aft, a patrol boat one in the bow; the turrets stand on
        # the deck (the top of the ship's collider) and their guns fire from a step above it,
        # clear of the ship's own collider.
        mounts = models.turret_mounts(big)
        self.destroyers += 1
        self.objects.append(obj(name, tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("ShipDestroyer", health=120 if big else 60, blameHealth=30 if big else 20,
                 blamePos=[ref(name + "/Smoke Point")], blameParticle=tmpl("Fire"),
                 destroyParticle=tmpl("ExplosionBig"), sBullet=[ref("%s/%s/Gun" % (name, m)) for m in mounts],
                 turret=[ref("%s/%s" % (name, m)) for m in mounts]),
            comp("DamageControl"),
            comp("PatrolMoveController", patrolRoute=ref(route), patrolPointRadius=8, moveSpeed=8 if big else 14,
                 angularSpeed=0.6),
            self._bar(),
            models.model_on_unit("destroyer" if big else "patrol_boat"),
        ], children=[
            obj(hull, pos=(0, 1, 0), comps=[comp("BoxCollider", size=size)]),
            obj("Smoke Point", pos=(0, 6, -6)),
            *[obj(mount, pos=at,
                  comps=[comp("RotateTurret", player=ref("Player"), parent=ref(name), kind=kind)],
                  children=[obj("Gun", pos=(0, MUZZLE_CLEARANCE, 2), comps=[
                      comp("ShootBullet", player=ref("Player"), bullet=tmpl("bullet_enemy"), rndRange=2,
                           shootInterval=0.2, shootDuringTime=1, shootRestTime=2.5, kind=kind)])])
              for mount, at in mounts.items()],
        ]))

    def gunboat(self, pos):
        """A boat with its own hit points that reacts to the gunship's bullets and rockets."""
        name = self._name("Gunboat")
        self.objects.append(obj(name, tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("BoxCollider", size=[5, 4, 18]),
            comp("ManageHealth", enemykind=1, explosionEffect=tmpl("Explosion"), explosionPos=[ref(name)]),
        ], children=[models.model_child("gunboat")]))

    def truck(self, pos, route):
        # Damage shakes a truck or a gun loose from its kinematic body; gravity brings it down.
        name = self._name("Truck")
        self.destroyers += 1
        self.objects.append(obj(name, tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, mass=20, drag=0.5, freezeRotation=True),
            comp("BoxCollider", size=[2.6, 3, 6.5], center=[0, 1.5, 0]),
            comp("TruckDestroyer", health=60, blameHealth=20, blamePos=[ref(name + "/Smoke Point")],
                 blameParticle=tmpl("Fire"), destroyParticle=tmpl("Explosion"), sBullet=[], turret=[]),
            comp("DamageControl"),
            comp("TruckBehaviours", player=ref("Player"), dustTrans=ref(name + "/Dust"), patrolRoute=ref(route),
                 patrolPointRadius=12, moveSpeed=9, angularSpeed=1.5),
            self._bar(),
        ], children=[
            models.model_child("truck"), obj("Smoke Point", pos=(0, 3, 0)),
            obj("Dust", pos=(0, 0.3, -3.5), comps=[comp("ParticleSystem", enableEmission=True, maxParticles=40,
                                                         emissionRate=15, startSpeed=2, startLifetime=1,
                                                         startSize=2, startColor=[0.7, 0.6, 0.45, 0.6])]),
        ]))

    def soldier(self, pos):
        name = self._name("Soldier")
        self.destroyers += 1
        self.objects.append(obj(name, tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("CapsuleCollider", radius=0.6, height=2, center=[0, 1, 0]),
            comp("SoldierDestroyer", health=3, deadSoldier=[tmpl("SoldierDead1"), tmpl("SoldierDead2")]),
            comp("SoldierBehaviour", player=ref("Player"), bullet=tmpl("bullet_enemy"),
                 shootPos=ref(name + "/Muzzle"), moveSpeed=2),
            comp("DamageControl"),
            # One stride of the model's walk, started again while he walks: he stands in his aim
            # pose once he stops.
            comp("Animation", clips=[{"name": "walk", "length": 0.5, "loop": False}], clip="walk",
                 playAutomatically=False),
            self._bar(),
            models.model_on_unit("soldier"),
        ], children=[obj("Muzzle", pos=(0.3, 1.2, 0.6 + MUZZLE_CLEARANCE))]))

    def anti_air(self, pos):
        name = self._name("AA Gun")
        self.destroyers += 1
        self.objects.append(obj(name, tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, mass=20, drag=0.5, freezeRotation=True),
            comp("BoxCollider", size=[3.5, 2.5, 3.5], center=[0, 1.2, 0]),
            comp("AntiAirGunDestroyer", health=80, blameHealth=25, blamePos=[ref(name + "/Mount")],
                 blameParticle=tmpl("Fire"), destroyParticle=tmpl("Explosion"), sBullet=[ref(name + "/Mount/Barrels/Muzzle")]),
            comp("AntiAirGunControl", player=ref("Player"), gunBody=ref(name + "/Mount"),
                 gunTurret=ref(name + "/Mount/Barrels"), shootableDistance=320),
            comp("DamageControl"),
            self._bar(),
            models.model_on_unit("anti_air_gun"),
        ], children=[
            obj("Mount", pos=models.anti_air_mount(), children=[obj("Barrels", children=[
                # The gun fires from the muzzle, clear of the mount's own collider.
                obj("Muzzle", pos=(0, 0, 3.5), comps=[
                    comp("ShootBullet", player=ref("Player"), bullet=tmpl("bullet_enemy"), rndRange=3,
                         shootInterval=0.2, shootDuringTime=1, shootRestTime=2, kind=0)])])]),
        ]))

    def helicopter(self, pos, route):
        # The route keeps track of the helicopter's parent object.
        # Hits are handed to the aircraft by its object's name, so each helicopter is an object
        # named "HelicopterEnemy" (with its collider) inside a group of its own.
        group = self._name("Helicopter")
        name = group + "/HelicopterEnemy"
        size = [3, 4, 9]
        self.objects.append(obj(group, children=[obj("HelicopterEnemy", tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            # Guided missiles steer 2 units above an aircraft's origin: its collider reaches over that.
            comp("BoxCollider", size=size, center=[0, 0.5, 0]),
            comp("DamageManager", HP=60, Effect=tmpl("HeliWreck"), HitSound=[clip("hit")],
                 paticle=[tmpl("WaterSplash"), tmpl("Explosion"), ref(name + "/Smoke"), None, tmpl("HitSpark")]),
            comp("HelicopterBehaviour", Target=ref("Player"), patrolRoute=ref(route), patrolPointRadius=10,
                 moveSpeed=22, angularSpeed=0.5),
            {"type": "HelicopterBehaviourF", "enabled": False, "Target": ref("Player"), "moveSpeed": 26,
             "angularSpeed": 0.5},
            comp("ShootGuideMissile", target=ref("Player"), shootPos=ref(name + "/Launcher"),
                 missile=tmpl("bullet_rocket enemy"), shootable=False, shootInterval=3),
            self._bar(),
        ], children=[
            models.enemy_helicopter(),
            # The missile rack hangs off the right side, clear of the collider.
            obj("Launcher", pos=(size[0] / 2 + MUZZLE_CLEARANCE, -1, 2)),
            obj("Smoke", comps=[comp("ParticleSystem", enableEmission=False, maxParticles=60, emissionRate=20,
                                     startSpeed=3, startLifetime=1.5, startSize=3,
                                     startColor=[0.2, 0.2, 0.2, 0.8])]),
        ])]))

    def drone(self, pos, route):
        group = self._name("Drone Group")
        self.objects.append(obj(group, children=[obj("Drone", tag="Enemy", layer="Enemy", pos=pos, comps=[
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("SphereCollider", radius=2.5),
            comp("DamageManager", HP=20, Effect=tmpl("ExplosionSmall"), HitSound=[clip("hit")],
                 paticle=[tmpl("WaterSplash"), tmpl("ExplosionSmall"), None, None, tmpl("HitSpark")]),
            comp("PatrolMoveController", patrolRoute=ref(route), patrolPointRadius=6, moveSpeed=16, angularSpeed=1),
            models.model_on_unit("drone"),
        ], children=[
            obj("Propeller", pos=models.drone_propeller(), comps=[comp("DronePropellerRotate")]),
        ])]))

    def jet_components(self, name, hp=80, launched=False):
        return [
            comp("Rigidbody", mass=1, drag=0.5, angularDrag=2, useGravity=False),
            comp("BoxCollider", size=JET_COLLIDER, center=[0, 1, 0]),
            # At most 30 + 35 units/s: slower than the jet's own rockets leave (70), so it never
            # flies into them.
            comp("FlightSystem", Speed=30, SpeedMax=35, RotationSpeed=0.6, DampingTarget=3),
            {"type": "AIController", "enabled": not launched, "TimeToLock": 3, "DistanceLock": 1500,
             "DistanceAttack": 500, "FlyDistance": 900, "AttackRate": 70, "TargetTag": ["Player"],
             "CenterOfBattle": ref("Player")},
            comp("FlightOnHit", Tag=["Terrain", "water"], Damage=200),
            comp("FlightOnDead"),
            comp("WeaponController", WeaponLists=[ref(name + "/Guns"), ref(name + "/Rockets")]),
            comp("DamageManager", HP=hp, Effect=tmpl("f16a_Dead_off"), HitSound=[clip("hit")],
                 paticle=[tmpl("WaterSplash"), tmpl("Explosion"), ref(name + "/Smoke"), None, tmpl("HitSpark")]),
        ]

    def jet_children(self, name):
        def launcher(part, shell, rate):
            return obj(part, pos=(0, -0.5, JET_COLLIDER[2] / 2 + MUZZLE_CLEARANCE), comps=[
                comp("WeaponLauncher", Shell=tmpl(shell), ShellOuter=[ref(name + "/" + part)], FireRate=rate,
                     Ammo=20, AmmoMax=20, ReloadTime=3, ShellOutForce=80, ShellLifeTime=3, TargetTag=["Player"],
                     SoundGun=[clip("gun")]),
                comp("AudioSource", spatialBlend=1)])
        return [
            models.model_child("jet"),
            launcher("Guns", "bullet_enemy air", 0.15),
            launcher("Rockets", "bullet_rocket enemy", 2.5),
            obj("Smoke", pos=(0, 0, -4), comps=[comp("ParticleSystem", enableEmission=False, maxParticles=60,
                                                      emissionRate=20, startSpeed=3, startLifetime=1.5,
                                                      startSize=3, startColor=[0.2, 0.2, 0.2, 0.8])]),
        ]

    def jet(self, pos, yaw=0):
        group = self._name("Jet")
        name = group + "/f16a"
        self.objects.append(obj(group, children=[obj("f16a", tag="Enemy", layer="Enemy", pos=pos, rot=(0, yaw, 0),
                                                     comps=self.jet_components(name),
                                                     children=self.jet_children(name))]))

    def carrier(self, pos, jets):
        """A carrier deck with jets that launch one after another when the gunship comes near.

        The jets stand in two lanes facing the near end of the deck (towards the gunship), the
        first to leave at the front, so each runs off a clear deck; then they turn up towards the
        climb-out point ahead of the deck and join the fight."""
        carrier = "Carrier %d" % (self.serial + 1)
        self.serial += 1
        names = []
        for i in range(jets):
            group = self._name("Carrier Jet")
            name = group + "/f16a_carrier"
            names.append(name)
            jet_pos = (pos[0] - 6 + 12 * (i % 2), pos[1] + 6, pos[2] - 50 + 20 * i)
            comps = self.jet_components(name, launched=True) + [
                comp("SetFlyF16_Carrier", point=ref(carrier + "/Climb Point"))]
            self.objects.append(obj(group, children=[obj("f16a_carrier", tag="Enemy", layer="Enemy", pos=jet_pos,
                                                         rot=(0, 180, 0), comps=comps,
                                                         children=self.jet_children(name))]))
        self.objects.append(obj(carrier, layer="Obstacle", pos=pos, comps=[
            comp("SetFlyFlag", mplayer=ref("Player"), f16_carrier=[ref(n) for n in names]),
            comp("BoxCollider", size=[30, 8, 140]),
        ], children=[models.model_child("carrier"), obj("Climb Point", pos=(0, 150, -500))]))
