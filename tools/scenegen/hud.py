"""The in-mission screen of every map: front end, displays, panels and legacy buttons."""

from common import comp, obj, ref
from ui import button, call, group, image, label, panel, screen_text, screen_texture  # noqa: F401

ROOT = "UI Root"
GUI = "AllGUI"
W, H = 1280, 720
PLAYER = "Player"


def pause_panels():
    exit_game = "UI Root/Camera/Exit Game1"
    return obj("Camera", children=[
        panel("Pause", 2000, [
            label("Title", (0, 470, W, 60), "Paused", 44),
            button("Resume", (490, 360, 300, 80), "Resume", call(ROOT, GUI + ".PressedResumePause")),
            button("Replay", (490, 260, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayPause")),
            button("Menu", (490, 160, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuPause")),
        ], background=(340, 120, 600, 440)),
        panel("Exit Game1", 2000, [
            label("Question", (0, 420, W, 60), "Leave this mission?", 40),
            button("Yes", (390, 280, 220, 80), "Yes", call(ROOT, GUI + ".PressedYesExitGame1")),
            button("No", (670, 280, 220, 80), "No",
                   call(ROOT, GUI + ".PressedNoExitGame1"), call(exit_game, "SpringJoint.SetAnchorX", 2000.0)),
        ], background=(240, 200, 800, 320)),
    ])


def pod_buttons():
    return [
        button("Pods", (1180, 420, 90, 50), "PODS", call("Player/Pods/Gun", "BulletCS.SetTriggerState", True),
               call("Player/Pods/Rockets", "MissileCS.SetTriggerState", True)),
        button("Pods Off", (1180, 360, 90, 50), "STOP",
               call("Player/Pods/Gun", "BulletCS.SetTriggerState", False),
               call("Player/Pods/Rockets", "MissileCS.SetTriggerState", False)),
        # The pods keep magazines of their own, refilled only by this button (above the left
        # touch zones, clear of every other control).
        button("Pods Reload", (36, 370, 144, 50), "RELOAD PODS", call("Player/Pods/Gun", "BulletCS.Reload"),
               call("Player/Pods/Rockets", "MissileCS.Reload")),
    ]


def screens(pods):
    return [
        button("Start", (0, 0, W, H), "Tap to play", call(ROOT, GUI + ".objfuntion"), color=(0, 0, 0, 0.35)),
        button("Guide", (140, 110, 1000, 500),
               "Tilt to steer. Left zones: forward and back. Right zones: gun, rockets, guided missile.",
               call(ROOT, GUI + ".TapToPlay"), active=False, color=(0.05, 0.1, 0.12, 0.9)),
        group("Paused", [label("Text", (0, 600, W, 50), "Paused", 36)], active=False),
        # Hidden when the exit dialog is declined; the dialog itself slides on its spring.
        group("Exit Shade", [], active=False),
        group("Complete", [
            label("Title", (0, 470, W, 60), "Mission complete", 48),
            button("Next", (490, 360, 300, 80), "Next", call(ROOT, GUI + ".PressedNextLevelLevelClear")),
            button("Replay", (490, 260, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayLevelClear")),
            button("Menu", (490, 160, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelClear")),
        ], active=False),
        group("Next Mission", [
            label("Text", (0, 420, W, 60), "Choose your next mission in the main menu", 32),
            button("Menu", (490, 300, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelClear")),
        ], active=False),
        group("Failed", [
            label("Title", (0, 470, W, 60), "Mission failed", 48),
            button("Replay", (490, 330, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayLevelFailed")),
            button("Menu", (490, 230, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelFailed")),
        ], active=False),
        group("SaveMe", [
            label("Title", (0, 470, W, 60), "Heavy damage! Continue?", 44),
            button("Watch", (390, 320, 240, 90), "Watch a video", call(PLAYER, "PlayerControl.SavePlayer")),
            button("Skip", (650, 320, 240, 90), "Give up", call(PLAYER, "PlayerControl.SkipNow")),
        ], active=False),
        group("Buttons", [
            button("Pause", (1110, 560, 70, 50), "II", call(ROOT, GUI + ".PressedPause")),
            button("Exit", (1190, 560, 70, 50), "X", call(ROOT, GUI + ".PressedExit1")),
        ]),
        group("Sub Controls", [label("Hint", (0, 690, W, 30), "", 18), *(pod_buttons() if pods else [])]),
        group("Touch", [label("Hint", (0, 8, W, 20), "", 14)]),
        group("Health", [
            obj("Slider", comps=[comp("UISlider", rect=[1000, 670, 260, 24], value=1000, minValue=0,
                                      maxValue=1000, color=[0.3, 0.9, 0.3, 1])]),
        ]),
        label("Enemies", (240, 660, 200, 40), "", 28, align="MiddleLeft"),
        image("SoundOn", (1230, 620, 32, 32), (0.3, 0.9, 0.3, 1), "sound_on"),
        image("SoundOff", (1230, 620, 32, 32), (0.9, 0.3, 0.3, 1), "sound_off", active=False),
    ]


def all_gui():
    return comp(GUI, objpanel=ref("UI Root/Start"), guidePannel=ref("UI Root/Guide"),
                exitpanel=ref("UI Root/Exit Shade"), guibuttons=ref("UI Root/Buttons"),
                healthbar=ref("GUI/Health"), subcontrolss=ref("UI Root/Sub Controls"),
                touchablecontrol=ref("UI Root/Touch"), pausebutton=ref("UI Root/Buttons/Pause"),
                pausepanel=ref("UI Root/Paused"), leevelcomplete=ref("UI Root/Complete"),
                leevelfailed=ref("UI Root/Failed"), soundon=ref("UI Root/SoundOn"), soundoff=ref("UI Root/SoundOff"),
                heli_sound=ref("Player/Rotor"), Level2mission=ref("UI Root/Next Mission"))


def ui_root(pods=False):
    return obj("UI Root", comps=[all_gui()], children=[pause_panels(), *screens(pods)])


def gui():
    """Legacy screen elements laid out for 2560 x 1440 and scaled to the screen at start."""
    flash = [screen_texture("Flash%d" % i, rect, (0.5, 0.05, 0.05, 0), "hit")
             for i, rect in enumerate([(0, 0, 2560, 120), (0, 1320, 2560, 120), (0, 0, 140, 1440),
                                       (2420, 0, 140, 1440), (980, 560, 600, 320), (0, 0, 2560, 1440)])]
    white = (0.5, 0.5, 0.5, 1)
    return obj("GUI", comps=[
        comp("LeaveBullets", bulletText=ref("GUI/BulletText"), missileText=ref("GUI/MissileText"),
             guideMissileText=ref("GUI/GuideText")),
        comp("GuiScale"),
    ], children=[
        screen_texture("pause", (2380, 1300, 120, 100), white, "pause_button", extra=[comp("pause")]),
        screen_texture("exit", (2240, 1300, 120, 100), white, "exit_button", extra=[comp("exitMission")]),
        screen_text("BulletText", (2000, 1120), "0", 44),
        screen_text("MissileText", (2000, 1060), "0", 44),
        screen_text("GuideText", (2000, 1000), "0", 44),
        screen_text("Labels", (1700, 1120), "GUN\nROCKETS\nGUIDED", 36),
        obj("Health", children=[
            screen_texture("Background", (1980, 1360, 540, 40), (0.2, 0.2, 0.2, 0.8), "bar"),
            screen_texture("Fill", (1980, 1360, 540, 40), (0.1, 0.6, 0.1, 1), "bar"),
            screen_text("Percent", (1860, 1400), "100%", 40),
        ]),
        obj("Hit", comps=[comp("HittedGUI", hittedGUI=[ref("GUI/Hit/Flash%d" % i) for i in range(6)])],
            children=flash),
        screen_text("EnemyCount", (80, 1200), "", 44),
    ])
