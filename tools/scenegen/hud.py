"""The in-mission screen of every map: front end, displays, panels and legacy buttons."""

from common import comp, obj, ref
from ui import (PANEL_COLOR, button, call, canvas, card_image, group, image, label, panel, plain_button,  # noqa: F401
                screen_text, screen_texture, title, widget)

ROOT = "UI Root"
GUI = "AllGUI"
W, H = 1280, 720
PLAYER = "Player"


# Dialogs keep to the middle column of the canvas: they stay clear of the radar on the left and
# of the counters and corner widgets on the right on every screen shape.
DIALOG_LEFT, DIALOG_WIDTH = 430, 420


def dialog_rect(bottom, height):
    return (DIALOG_LEFT, bottom, DIALOG_WIDTH, height)


def dialog(name, bottom, height, children, active=False):
    """A dialog on a panel of its own in the middle column."""
    return group(name, [card_image("Background", dialog_rect(bottom, height), PANEL_COLOR), *children],
                 active=active)


def pause_panels():
    exit_game = "UI Root/Camera/Exit Game1"
    return obj("Camera", children=[
        panel("Pause", 2000, [
            title("Title", dialog_rect(480, 60), "Paused", 44),
            button("Resume", (490, 380, 300, 80), "Resume", call(ROOT, GUI + ".PressedResumePause")),
            button("Replay", (490, 280, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayPause")),
            button("Menu", (490, 180, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuPause")),
        ], background=dialog_rect(150, 420)),
        panel("Exit Game1", 2000, [
            title("Question", dialog_rect(400, 60), "Leave this mission?", 34),
            button("Yes", (450, 250, 180, 80), "Yes", call(ROOT, GUI + ".PressedYesExitGame1")),
            button("No", (650, 250, 180, 80), "No",
                   call(ROOT, GUI + ".PressedNoExitGame1"), call(exit_game, "SpringJoint.SetAnchorX", 2000.0)),
        ], background=dialog_rect(220, 260)),
    ])


def pod_buttons():
    return [
        # Beside the right touch zones, pinned to their corner.
        button("Pods", (996, 200, 90, 50), "PODS", call("Player/Pods/Gun", "BulletCS.SetTriggerState", True),
               call("Player/Pods/Rockets", "MissileCS.SetTriggerState", True), anchor="bottom_right"),
        button("Pods Off", (996, 140, 90, 50), "STOP",
               call("Player/Pods/Gun", "BulletCS.SetTriggerState", False),
               call("Player/Pods/Rockets", "MissileCS.SetTriggerState", False), anchor="bottom_right"),
        # The pods keep magazines of their own, refilled only by this button (above the left
        # touch zones, clear of every other control).
        button("Pods Reload", (36, 370, 144, 50), "RELOAD PODS", call("Player/Pods/Gun", "BulletCS.Reload"),
               call("Player/Pods/Rockets", "MissileCS.Reload"), anchor="bottom_left"),
    ]


def screens(pods):
    return [
        plain_button("Start", (0, 0, W, H), "Tap to play", call(ROOT, GUI + ".objfuntion"), color=(0, 0, 0, 0.35),
                     anchor="fill"),
        button("Guide", dialog_rect(150, 420),
               "Tilt to steer.\nLeft zones: forward and back.\nRight zones: gun, rockets\nand guided missile.",
               call(ROOT, GUI + ".TapToPlay"), active=False, color=(0.03, 0.06, 0.11, 0.92)),
        group("Paused", [label("Text", (540, 600, 200, 50), "Paused", 36, anchor="top")], active=False),
        # Hidden when the exit dialog is declined; the dialog itself slides on its spring.
        group("Exit Shade", [], active=False),
        dialog("Complete", 150, 420, [
            title("Title", dialog_rect(480, 60), "Mission complete"),
            button("Next", (490, 380, 300, 80), "Next", call(ROOT, GUI + ".PressedNextLevelLevelClear")),
            button("Replay", (490, 280, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayLevelClear")),
            button("Menu", (490, 180, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelClear")),
        ]),
        dialog("Next Mission", 250, 260, [
            label("Text", dialog_rect(390, 90), "Choose your next mission\nin the main menu", 28),
            button("Menu", (490, 280, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelClear")),
        ]),
        dialog("Failed", 200, 330, [
            title("Title", dialog_rect(450, 60), "Mission failed"),
            button("Replay", (490, 340, 300, 80), "Replay", call(ROOT, GUI + ".PressedReplayLevelFailed")),
            button("Menu", (490, 240, 300, 80), "Main menu", call(ROOT, GUI + ".PressedMenuLevelFailed")),
        ]),
        dialog("SaveMe", 250, 260, [
            title("Title", dialog_rect(420, 60), "Heavy damage! Continue?", 28),
            button("Watch", (445, 290, 190, 90), "Watch a video", call(PLAYER, "PlayerControl.SavePlayer")),
            button("Skip", (645, 290, 190, 90), "Give up", call(PLAYER, "PlayerControl.SkipNow")),
        ]),
        # The top-right corner holds the widgets nearest to it and the legacy displays below them
        # (gui()): the widgets keep one scale while the legacy ones stretch with the screen, so
        # widgets nearer the corner never reach the legacy displays on any screen shape.
        group("Buttons", [
            button("Pause", (1124, 652, 60, 60), "", call(ROOT, GUI + ".PressedPause"), anchor="top_right",
                   picture="pause_button", color=(1, 1, 1, 1), rounding=0, edge=(0, 0, 0, 0)),
            button("Exit", (1204, 652, 60, 60), "", call(ROOT, GUI + ".PressedExit1"), anchor="top_right",
                   picture="exit_button", color=(1, 1, 1, 1), rounding=0, edge=(0, 0, 0, 0)),
        ]),
        group("Sub Controls", [label("Hint", (0, 690, W, 30), "", 18, anchor="top"),
                               *(pod_buttons() if pods else [])]),
        group("Touch", [label("Hint", (0, 8, W, 20), "", 14, anchor="bottom")]),
        group("Health", [
            obj("Slider", comps=[widget("UISlider", (994, 632, 270, 12), "top_right", rounding=6, value=1000,
                                        minValue=0, maxValue=1000, color=[0.3, 0.9, 0.3, 1])]),
        ]),
        # The enemies left, on a plate of their own.
        card_image("Enemies Panel", (590, 660, 100, 48), PANEL_COLOR, anchor="top"),
        label("Enemies", (540, 664, 200, 40), "", 28, anchor="top"),
        image("SoundOn", (1074, 662, 40, 40), (1, 1, 1, 1), "sound_on", anchor="top_right"),
        image("SoundOff", (1074, 662, 40, 40), (1, 1, 1, 1), "sound_off", active=False, anchor="top_right"),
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
    # GameOptions puts the stored volumes and graphics quality in force in a map started directly.
    return obj("UI Root", comps=[all_gui(), canvas(), comp("GameOptions")], children=[pause_panels(), *screens(pods)])


def counter_rows():
    """The three ammunition counters with their weapon's icon and label, right of the middle column
    the dialogs keep to; rows far enough apart for the text size however much wider than high the
    screen is (fonts follow the width, rows the height)."""
    white = (0.5, 0.5, 0.5, 1)
    # A dark plate under the rows keeps them readable over snow and sand; it ends clear of the
    # right touch zones.
    rows = [screen_texture("CounterPanel", (1684, 844, 496, 248), white, "hud_panel")]
    weapons = [("BulletText", "GUN", "icon_gun"), ("MissileText", "ROCKETS", "icon_rockets"),
               ("GuideText", "GUIDED", "icon_guided")]
    for i, (number, name, icon) in enumerate(weapons):
        top = 1072 - 80 * i
        rows += [screen_texture(number + "Icon", (1704, top - 54, 56, 56), white, icon),
                 screen_text(number, (2030, top), "0", 40), screen_text(number + "Label", (1780, top), name, 40)]
    return rows


def gui():
    """Legacy screen elements laid out for 2560 x 1440 and scaled to the screen at start."""
    # The hit flash: red glows along the four screen edges and a whole-screen frame (lit twice as
    # hard by a rocket), all clear of the crosshair; the flash tints them as drawn and fades them.
    # The strips reach 16 pixels past the screen edge, where their pictures' clear outer row lies.
    flash = [screen_texture("Flash%d" % i, rect, (0.5, 0.5, 0.5, 0), picture)
             for i, (rect, picture) in enumerate([
                 ((0, 1260, 2560, 196), "hit_top"), ((0, -16, 2560, 196), "hit_bottom"),
                 ((-16, 0, 256, 1440), "hit_left"), ((2320, 0, 256, 1440), "hit_right"),
                 ((0, 0, 2560, 1440), "hit_frame"), ((0, 0, 2560, 1440), "hit_frame")])]
    white = (0.5, 0.5, 0.5, 1)
    return obj("GUI", comps=[
        comp("LeaveBullets", bulletText=ref("GUI/BulletText"), missileText=ref("GUI/MissileText"),
             guideMissileText=ref("GUI/GuideText")),
        comp("GuiScale"),
    ], children=[
        # Below the corner widgets of ui_root(): health, then the legacy pause and exit buttons
        # (hit-tested by hand, they act only while the mission runs), drawn as the mission menu
        # and the way out so they do not read as a second copy of the corner's pair; then the
        # counters, each label on its number's row.
        screen_texture("pause", (2388, 1100, 120, 100), white, "menu_button", extra=[comp("pause")]),
        screen_texture("exit", (2248, 1100, 120, 100), white, "leave_button", extra=[comp("exitMission")]),
        *counter_rows(),
        obj("Health", children=[
            screen_texture("Background", (1988, 1220, 540, 36), (0.2, 0.2, 0.2, 0.8), "bar"),
            screen_texture("Fill", (1988, 1220, 540, 36), (0.1, 0.6, 0.1, 1), "bar"),
            screen_text("Percent", (1800, 1262), "100%", 40),
        ]),
        obj("Hit", comps=[comp("HittedGUI", hittedGUI=[ref("GUI/Hit/Flash%d" % i) for i in range(6)])],
            children=flash),
        screen_text("EnemyCount", (80, 1200), "", 44),
    ])
