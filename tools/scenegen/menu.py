"""The main menu and the Loading scene."""

import models
from common import clip, comp, obj, ref, tex
from ui import (ACCENT, PANEL_COLOR, button, call, canvas, card_image, group, image, label, panel, plain_button,
                title, touch_controller, widget)

ROOT = "UI Root"
GUI = "AllGUI"
W, H = 1280, 720
# Screen titles: in the middle of the top edge, far enough down to clear a banner at the top.
TITLE = (340, 580, 600, 60)

# Map selection: (object name, button label, lock image over it or None). The front end hides
# lock image k once map k + 2 opens; the four buttons of map 6 share the lock image "img4" (one
# picture over each), and maps 1 to 3 are open from the start, so "img1" starts hidden.
MAPS = [
    ("Sea", "Sea", None),
    ("Desert", "Desert", None),
    ("ArabianCity", "Arabian City", "img1"),
    ("Snow", "Snow", "img2"),
    ("DarkOcean", "Dark Ocean", "img3"),
    ("Desert 1", "Desert II", "img4"),
    ("Sea 2", "Sea II", "img4"),
    ("Snow 1", "Snow II", "img4"),
    ("DarkOcean 1", "Dark Ocean II", "img4"),
]
LOCKS = ["img1", "img2", "img3", "img4"]
# The sound and music switch faces, on the main-menu panel.
SWITCHES = "MainMenu/Switches"
# Missions of the briefing groups of the last map button (group -> first mission).
GROUPS = {6: 16, 7: 19, 8: 22, 9: 25, 10: 28}
DIFFICULTY = ["Easy", "Medium", "Hard"]

# Unit identifiers of the ad service: configuration of this build (32 lowercase hex characters).
AD_UNITS = {
    "banner": "5f2b9c1e8a7d4f6b9e3c1a2d7f8b6e4c",
    "native": "a91d3e7c5b2f4a8e9c6d1b3f7e2a5c8d",
    "interstitial": "c47e2a9b1d5f3e8a6c2b9d4f1e7a3c5b",
    "rewarded": "e83b5d1f9a2c7e4b6d8f3a1c5e9b2d7f",
}


def music_audio(music="music_menu"):
    """Listener and music; moved 10000 units away to silence every positioned sound."""
    return obj("Music Audio", comps=[
        comp("AudioListener"),
        comp("AudioSource", clip=clip(music), loop=True, playOnAwake=True, spatialBlend=0, volume=0.5,
             music=True),
    ])


def camera(background, children=(), extra=()):
    return obj("Main Camera", tag="MainCamera", pos=(0, 60, -40), rot=(15, 0, 0), comps=[
        comp("Camera", fieldOfView=60, nearClipPlane=0.5, farClipPlane=6000, backgroundColor=list(background)),
        *extra,
    ], children=list(children))


def ad_manager():
    """The ad manager (kept across scene loads by its own start hook) with its overlay child."""
    return obj("AdManager", comps=[
        comp("AdManager", AutoLoadBannerOnStart=True, AutoLoadNativeOnStart=False,
             orvikBannerPosition="BottomCenter", orvikBannerSize="Width320Height50",
             orvikNativePosition="TopRight", orvikNativeSize="Width300Height50",
             _bannerAdUnitsAndroid=[AD_UNITS["banner"]], _nativeAdUnitsAndroid=[AD_UNITS["native"]],
             _interstitialAdUnitsAndroid=[AD_UNITS["interstitial"]],
             _rewardedVideoAdUnitsAndroid=[AD_UNITS["rewarded"]],
             _bannerAdUnitsIOS=[AD_UNITS["banner"]], _nativeAdUnitsIOS=[AD_UNITS["native"]],
             _interstitialAdUnitsIOS=[AD_UNITS["interstitial"]],
             _rewardedVideoAdUnitsIOS=[AD_UNITS["rewarded"]], IntestetailAdbreakDelay=2),
    ], children=[obj("Banner Frame", active=False), obj("AdBreak", active=False, children=[
        image("Shade", (0, 0, W, H), (0, 0, 0, 0.7), anchor="fill"),
        label("Text", (0, H / 2 - 30, W, 60), "Ad break", 40),
    ])])


# The name strip of a map card: lighter than the night maps' pictures.
STRIP_COLOR = (0.09, 0.15, 0.24, 0.85)


def card_picture(scene):
    """The picture of a map's card: a view of the map rendered by the game (tools/cardshots)."""
    return "card_" + scene.lower().replace(" ", "_")


def card_rect(index):
    col, row = index % 3, index // 3
    return (190 + col * 310, 420 - row * 150, 280, 130)


def map_button(name, text, index):
    """A map card: the map's picture with its name on a strip along the bottom."""
    x, y, w, h = card_rect(index)
    return button(name, (x, y, w, h), "", call("UI Root", "AllGUI.SelectLevel", ref("SelectLevel/Maps/" + name)),
                  color=(1, 1, 1, 1), picture=card_picture(name), children=[
                      image("Strip", (x + 6, y + 6, w - 12, 34), STRIP_COLOR, rounding=8),
                      label("Name", (x + 6, y + 6, w - 12, 34), text, 24)])


def lock_cover(name, index, active=None):
    """A lock image on its card: the card darkened under a padlock."""
    x, y, w, h = card_rect(index)
    return group(name, [image("Shade", (x, y, w, h), (0.02, 0.03, 0.06, 0.6), rounding=12),
                        image("Lock", (x + w / 2 - 30, y + h / 2 - 24, 60, 60), (1, 1, 1, 1), "lock")],
                 active=active)


def lock_images():
    """Each lock image, with a cover on every map card it locks."""
    locks = []
    for lock in LOCKS:
        over = [(i, name) for i, (name, _, img) in enumerate(MAPS) if img == lock]
        active = False if lock == "img1" else None
        if len(over) == 1:
            locks.append(lock_cover(lock, over[0][0], active))
        else:
            locks.append(group(lock, [lock_cover("Lock " + name, i) for i, name in over], active=active))
    return locks


def select_level_panel():
    maps = [map_button(name, text, i) for i, (name, text, _) in enumerate(MAPS)]
    locks = lock_images()
    return panel("SelectLevel", 2000, [
        title("Title", TITLE, "Select a map", anchor="top"),
        group("Maps", maps + locks),
        button("Back", (40, 40, 200, 70), "Back",
               call(ROOT, GUI + ".PressedBackSelectLevel"), anchor="bottom_left"),
    ], background=(0, 0, W, H), background_anchor="fill")


def start_button(mission, rect, panel_path):
    """A start button; it hands over the object named after its mission."""
    return button("Start %d" % mission, rect, "Mission %d" % mission,
                  call(ROOT, GUI + ".PressedPlayMissionBriefing", ref(panel_path)))


def map_briefing(k):
    """Briefing of map k (1..5): the map's picture, the orders and its three missions."""
    name = "Mission%dBriefing" % k
    first = 3 * (k - 1) + 1
    scene, label_text, _ = MAPS[k - 1]
    children = [title("Title", TITLE, "%s briefing" % label_text, anchor="top"),
                card_image("Picture", (190, 320, 430, 200), (1, 1, 1, 1), card_picture(scene)),
                card_image("Orders", (650, 320, 440, 200), PANEL_COLOR),
                label("Text", (670, 330, 400, 180), "Destroy every enemy unit.\nWatch your ammunition.", 26)]
    markers = []
    for i in range(3):
        mission = first + i
        if mission <= 7:
            target = "Mission%dBriefing" % mission
        else:
            target = name + "/Mission%dBriefing" % mission
            markers.append(obj("Mission%dBriefing" % mission, active=False))
        children.append(start_button(mission, (190 + i * 310, 180, 280, 100), target))
    children.append(button("Back", (40, 40, 200, 70), "Back",
                           call(ROOT, GUI + ".PressedBackMissionBriefing", ref(name)), anchor="bottom_left"))
    return panel(name, 2000, children + markers, background=(0, 0, W, H), background_anchor="fill")


def group_briefing():
    """Briefing of the last map button: five groups of three missions (easy, medium, hard)."""
    selectors = {6: "selectionlevel6", 7: "selectionlevel", 8: "selectionlevel8", 9: "selectionlevel9",
                 10: "selectionlevel10"}
    children = [title("Title", TITLE, "Campaign briefing", anchor="top")]
    for i, (g, method) in enumerate(sorted(selectors.items())):
        children.append(button("Group %d" % g, (90 + i * 225, 500, 200, 70), "Front %d" % (g - 5),
                               call(ROOT, GUI + "." + method)))
    for g, first in GROUPS.items():
        for i, level in enumerate(DIFFICULTY):
            mission = first + i
            children.append(button("Mission%dBriefing" % mission, (190 + i * 310, 300, 280, 100),
                                    "Mission %d (%s)" % (mission, level.lower()),
                                    call(ROOT, GUI + ".PressedPlayMissionBriefing",
                                         ref("Mission6Briefing/Mission%dBriefing" % mission)),
                                    active=(g == 6)))
    children.append(button("Back", (40, 40, 200, 70), "Back",
                           call(ROOT, GUI + ".PressedBackMissionBriefing", ref("Mission6Briefing")),
                           anchor="bottom_left"))
    return panel("Mission6Briefing", 2000, children, background=(0, 0, W, H), background_anchor="fill")


def campaign_panel():
    """The campaign panel: the older level screen with its lock images and level buttons."""
    locks = [image("Lock%d" % n, (300 + n * 120, 400, 60, 60), (0.9, 0.2, 0.1, 1), "lock") for n in range(1, 6)]
    return panel("Mission7Briefing", 2000, [
        title("Title", TITLE, "Campaign", anchor="top"),
        obj("Levels", comps=[comp("level_lock_unlock", LevelButton=[ref("Mission7Briefing/Menu")],
                                  img1=ref("Mission7Briefing/Levels/Lock1"), img2=ref("Mission7Briefing/Levels/Lock2"),
                                  img3=ref("Mission7Briefing/Levels/Lock3"), img4=ref("Mission7Briefing/Levels/Lock4"),
                                  img5=ref("Mission7Briefing/Levels/Lock5"))], children=locks),
        button("Menu", (540, 200, 200, 70), "Menu", call("Mission7Briefing/Menu", "LevelButtonClicker.LoadLevel"),
               extra=[comp("LevelButtonClicker", loadcampaign=0, levelname="main menu", loadlevel=1,
                           bgnormalTex=tex("button"), bghoverTex=tex("button_hover"), btnClick=clip("click")),
                      comp("AudioSource", spatialBlend=0)]),
    ], background=(0, 0, W, H), background_anchor="fill")


def main_menu_panel():
    sound = "UI Root/Sound"
    white = (1, 1, 1, 1)
    return panel("MainMenu", 0, [
        button("Play", (490, 385, 300, 84), "Play",
               call(ROOT, GUI + ".PressedPlayMainMenu"), call("MainMenu", "SpringJoint.SetAnchorX", -2000.0)),
        button("Options", (490, 300, 300, 70), "Options",
               call("Options", "SpringJoint.SetAnchorX", 0.0), call("MainMenu", "SpringJoint.SetAnchorX", -2000.0)),
        button("Exit", (490, 215, 300, 70), "Exit",
               call("Exit Game", "SpringJoint.SetAnchorX", 0.0), call(ROOT, GUI + ".PressedExitMainMenu")),
        # The switches in the lower-left corner, the store links in the lower-right one, clear of
        # the banner at the bottom centre. A switch is its face: the icon drawn over the button.
        button("Sound", (40, 40, 90, 90), "", call(ROOT, GUI + ".SettingSound"), color=(0, 0, 0, 0), edge=(0, 0, 0, 0),
               anchor="bottom_left"),
        button("Music", (150, 40, 90, 90), "", call(ROOT, GUI + ".SettingMusic"), color=(0, 0, 0, 0),
               edge=(0, 0, 0, 0), anchor="bottom_left"),
        # The faces slide away with the menu.
        group("Switches", [
            image("On", (40, 40, 90, 90), white, "sound_on", anchor="bottom_left"),
            image("Off", (40, 40, 90, 90), white, "sound_off", active=False, anchor="bottom_left"),
            image("MusicOn", (150, 40, 90, 90), white, "music_on", anchor="bottom_left"),
            image("MusicOff", (150, 40, 90, 90), white, "music_off", active=False, anchor="bottom_left"),
        ]),
        button("More", (920, 40, 150, 60), "More", call(ROOT, GUI + ".PressedMore"),
               call(sound, "soundsystem.moreaps"), anchor="bottom_right"),
        button("Rate", (1090, 40, 150, 60), "Rate", call(ROOT, GUI + ".PressedRate"),
               call(sound, "soundsystem.Rateus"), anchor="bottom_right"),
        button("Promo", (920, 120, 150, 60), "Game 2", call(sound, "soundsystem.CrossPromo"), anchor="bottom_right"),
        button("Promo2", (1090, 120, 150, 60), "Game 3", call(sound, "soundsystem.CrossPromo2"),
               anchor="bottom_right"),
    ], background=(460, 195, 360, 290))


# The options panel: one row a setting, each a name, a step down, its display and a step up.
OPTIONS = "Options"


def option_row(name, caption, y, method, step, slider=True):
    """A row of the options panel; its display is a slider with a value text, or a text alone."""
    target = OPTIONS + "/Settings"
    row = [label("Name", (270, y, 270, 56), caption, 26, align="MiddleLeft"),
           button("Less", (550, y + 3, 56, 50), "-", call(target, "GameOptions." + method, -step), size=34),
           button("More", (884, y + 3, 56, 50), "+", call(target, "GameOptions." + method, step), size=34)]
    if slider:
        row.append(obj("Slider", comps=[widget("UISlider", (620, y + 21, 250, 14), "center", rounding=7, value=100,
                                               minValue=0, maxValue=100, color=list(ACCENT))]))
        row.append(label("Value", (950, y, 90, 56), "", 24, align="MiddleLeft"))
    else:
        row.append(label("Value", (620, y, 250, 56), "", 26))
    return group(name, row)


def options_panel():
    rows = [option_row("Music", "Music volume", 400, "StepMusicVolume", 10),
            option_row("Effects", "Effects volume", 335, "StepEffectsVolume", 10),
            option_row("Quality", "Graphics", 270, "StepGraphicsQuality", 1, slider=False),
            option_row("Tilt", "Tilt sensitivity", 205, "StepTiltSensitivity", 10),
            group("Invert", [label("Name", (270, 140, 270, 56), "Invert tilt", 26, align="MiddleLeft"),
                             button("Switch", (550, 143, 390, 50), "", call(OPTIONS + "/Settings",
                                                                             "GameOptions.ToggleTiltInvert")),
                             label("Value", (550, 143, 390, 50), "", 26)])]
    row = OPTIONS + "/%s/"
    settings = obj("Settings", comps=[comp(
        "GameOptions", musicSlider=ref(row % "Music" + "Slider"), effectsSlider=ref(row % "Effects" + "Slider"),
        sensitivitySlider=ref(row % "Tilt" + "Slider"), musicText=ref(row % "Music" + "Value"),
        effectsText=ref(row % "Effects" + "Value"), qualityText=ref(row % "Quality" + "Value"),
        sensitivityText=ref(row % "Tilt" + "Value"), invertText=ref(row % "Invert" + "Value"))])
    return panel(OPTIONS, 2000, [
        title("Title", (240, 470, 800, 60), "Options"),
        *rows,
        settings,
        button("Back", (40, 40, 200, 70), "Back", call(OPTIONS, "SpringJoint.SetAnchorX", 2000.0),
               call("MainMenu", "SpringJoint.SetAnchorX", 0.0), anchor="bottom_left"),
    ], background=(240, 120, 800, 410))


def exit_panel():
    return panel("Exit Game", 0, [
        title("Question", (240, 420, 800, 60), "Leave the game?"),
        button("Yes", (390, 280, 220, 80), "Yes", call(ROOT, GUI + ".PressedYesExitGame")),
        button("No", (670, 280, 220, 80), "No", call(ROOT, GUI + ".PressedNoExitGame")),
    ], active=False, background=(240, 200, 800, 320))


def all_gui_fields():
    groups = {}
    for g, first in GROUPS.items():
        for i, level in enumerate(DIFFICULTY):
            suffix = level if g == 6 and level != "Hard" else level.lower()
            groups["missionbreifing%d%s" % (g, suffix)] = ref("Mission6Briefing/Mission%dBriefing" % (first + i))
    fields = dict(
        objpanel=ref("UI Root/Start"), guidePannel=ref("UI Root/Guide"), exitpanel=ref("Exit Game"),
        leevelfailed=ref("UI Root/Unused/Failed"), pausepanel=ref("UI Root/Unused/Paused"),
        guibuttons=ref("UI Root/Unused/Buttons"), healthbar=ref("UI Root/Unused/Health"),
        pausebutton=ref("UI Root/Unused/Pause Button"),
        soundon=ref(SWITCHES + "/On"), soundoff=ref(SWITCHES + "/Off"), heli_sound=ref("UI Root/Menu Sound"),
        musicon=ref(SWITCHES + "/MusicOn"), musicoff=ref(SWITCHES + "/MusicOff"),
        menupanel=ref("Title Logo"), levelselectpanel=ref("SelectLevel/Maps"),
        loadingSequence=ref("UI Root/Loading Sequence"),
        **{lock: ref("SelectLevel/Maps/" + lock) for lock in LOCKS},
        **{"Level%dmission" % n: ref("UI Root/Level Panels/Level%dmission" % n) for n in range(1, 11)},
        **groups,
    )
    return fields


def ui_root():
    level_panels = [group("Level%dmission" % n, [label("Text", (0, 300, W, 60), "Map %d" % n)], active=False)
                    for n in range(1, 11)]
    return obj("UI Root", comps=[comp("AllGUI", **all_gui_fields()), canvas()], children=[
        obj("Menu Sound", comps=[comp("AudioSource", clip=clip("rotor"), loop=True, spatialBlend=0, volume=0.2)]),
        obj("Sound", comps=[comp("soundsystem", bgsound=ref("UI Root/Menu Sound"), soundon=ref(SWITCHES + "/On"),
                                 soundoff=ref(SWITCHES + "/Off"), musicon=ref(SWITCHES + "/MusicOn"),
                                 musicoff=ref(SWITCHES + "/MusicOff"))]),
        group("Level Panels", level_panels),
        label("Loading Sequence", (440, 330, 400, 60), "Loading...", 36, active=False),
        # The in-mission screens the shared start and resume steps reach; the menu never shows them.
        group("Unused", [group("Failed", [], active=False), group("Paused", [], active=False),
                         group("Buttons", [], active=False), group("Health", [], active=False),
                         group("Pause Button", [], active=False)], active=False),
        plain_button("Start", (0, 0, W, H), "Tap to start", call(ROOT, GUI + ".objfuntion"), color=(0, 0, 0, 0.35),
                     anchor="fill"),
        button("Guide", (430, 150, 420, 420),
               "Tilt to steer.\nLeft: forward and back.\nRight: gun, rockets\nand guided missile.\n\nTap to begin.",
               call(ROOT, GUI + ".TapToPlay"), active=False, color=(0.03, 0.06, 0.11, 0.92)),
    ])


def ads_objects():
    return [
        ad_manager(),
        obj("Ads", comps=[comp("TW_AdsManager")]),
        obj("Native Ad", comps=[comp("OrvikNativeBannerEnableDisable")], children=[
            obj("Click", comps=[comp("NativeAdClickHandler")])]),
        # The line keeps the ad service's state for automation; the player never sees it.
        obj("Reward", comps=[comp("ShowReward", Result=ref("Reward/Result"))], children=[
            label("Result", (0, 150, W, 40), "", 24, anchor="bottom", active=False)]),
    ]


def main_menu():
    objects = [
        obj("RenderSettings", comps=[comp("RenderSettings", fog=False, skyColor=[0.35, 0.55, 0.8, 1],
                                          ambientLight=[0.5, 0.5, 0.55, 1])]),
        camera((0.2, 0.35, 0.55, 1), children=[music_audio()]),
        obj("Directional Light", rot=(50, 30, 0), comps=[comp("Light", intensity=1.0)]),
        obj("Scenery", children=[obj("Sea", tag="water", pos=(0, 0, 400), scale=(400, 1, 400),
                                     comps=[comp("MeshRenderer", mesh="Plane",
                                                 material={"color": [0.1, 0.3, 0.45, 1]})])]),
        # The title: the emblem beside the name in the accent colour.
        obj("Title Logo", comps=[widget("UIText", (490, 540, 440, 100), "top", text="ROTORFALL", fontSize=72,
                                         alignment="MiddleLeft", color=list(ACCENT))], children=[
            image("Emblem", (374, 540, 100, 100), (1, 1, 1, 1), "logo", anchor="top"),
            image("Underline", (490, 548, 412, 4), ACCENT, anchor="top", rounding=2)]),
        # A gunship hovering over the sea right of the menu panel, clear of the title; the front
        # end's resume step also switches its aiming focus and sound, as in a map.
        obj("Player", tag="Player", pos=(29, 49.5, 9), rot=(0, 215, 0), comps=[
            comp("Indicator"),
            comp("AudioSource", clip=clip("rotor"), loop=True, playOnAwake=True, spatialBlend=1, volume=0.3),
            comp("Animation", clips=[{"name": "hover", "length": 4, "loop": True}], clip="hover",
                 playAutomatically=True),
        ], children=[models.gunship_model()]),
        obj("_Touch Controller", comps=[comp("TouchController")]),
        obj("GUI", children=[obj("pause", comps=[comp("ScreenTexture", texture=tex("pause_button"),
                                                      pixelInset=[0, 0, 0, 0], color=[0.5, 0.5, 0.5, 0])])]),
        main_menu_panel(),
        exit_panel(),
        options_panel(),
        select_level_panel(),
        *[map_briefing(k) for k in range(1, 6)],
        group_briefing(),
        campaign_panel(),
        ui_root(),
        *ads_objects(),
    ]
    return {"objects": objects}


def loading():
    # The loading screen shows the touch zones on a driver that moves and fires nothing.
    return {"objects": [
        camera((0, 0, 0, 1), children=[music_audio()]),
        touch_controller(),
        obj("Driver", comps=[comp("Countdownmissile", cam=ref("Main Camera"), ctrl=ref("_Touch Controller"),
                                  _healthbarBG=tex("bar_bg"), _healthbarHat=tex("bar_fill"))]),
        obj("Loader", comps=[comp("LoadScene")]),
        label("Loading", (0, 330, W, 60), "Loading...", 40),
        obj("Canvas", comps=[canvas()]),
    ]}
