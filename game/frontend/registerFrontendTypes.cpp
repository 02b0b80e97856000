/*
 * Enters the front-end components and the GameState enum into the global type registry, each under
 * a text name. Scene data finds them by these names, so this has to run before a scene that uses
 * them is loaded.
 */
#include "game/frontend/registerFrontendTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/frontend/AllGUI.h"
#include "game/frontend/GameOptions.h"
#include "game/frontend/GuiScale.h"
#include "game/frontend/LevelButtonClicker.h"
#include "game/frontend/LoadMainMenu.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/exitMission.h"
#include "game/frontend/level_lock_unlock.h"
#include "game/frontend/pause.h"
#include "game/frontend/soundsystem.h"

namespace game {

void registerFrontendTypes() {
    auto& registry = engine::TypeRegistry::global();
    // The pairs repeat the values of AllGUI::GameState by hand and nothing here ties the two lists
    // together, so a state added or renumbered in the enum needs the same change here.
    registry.addEnum<AllGUI::GameState>("GameState", {{"MainMenu", 0},
                                                      {"Exit", 1},
                                                      {"LevelSelect", 2},
                                                      {"InGame", 3},
                                                      {"Pause", 4},
                                                      {"Fail", 5},
                                                      {"Complete", 6},
                                                      {"SequenceScreen", 7},
                                                      {"MissionBriefing", 8},
                                                      {"PreState", 9}});
    // The string is the registered name and does not follow the class name: renaming a class in
    // code can leave it alone, while changing the string cuts off scene data that uses the old
    // one.
    registry.add<AllGUI>("AllGUI");
    registry.add<LoadScene>("LoadScene");
    registry.add<level_lock_unlock>("level_lock_unlock");
    registry.add<LevelButtonClicker>("LevelButtonClicker");
    registry.add<LoadMainMenu>("LoadMainMenu");
    registry.add<exitMission>("exitMission");
    registry.add<pause>("pause");
    registry.add<GuiScale>("GuiScale");
    registry.add<soundsystem>("soundsystem");
    registry.add<GameOptions>("GameOptions");
}

}  // namespace game
