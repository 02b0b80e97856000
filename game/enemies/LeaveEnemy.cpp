/*
 * Counts the objects tagged "Enemy" at intervals, shows the number and ends the mission when none
 * remain. Start takes the first count, so Update does not act on an outdated value. The ending
 * shows the level-complete object, notifies the AllGUI object and silences the radar and
 * helicopter sound.
 */
#include "game/enemies/LeaveEnemy.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/UIText.h"
#include "game/ads/AdManager.h"
#include "game/enemies/RadarSystem.h"
#include "game/frontend/AllGUI.h"

namespace game {

void LeaveEnemy::Start() {
    Recount();
    engine::Log::debug("Leave Enemy COunt: " + std::to_string(enemyCount));
    missionClearFlag = false;
    AdManager::_Instance->ShowInterstitial();
}

void LeaveEnemy::Update() {
    float now = engine::Time::time();
    // Searching by tag is spaced out by timeInterval, so the mission may end up to that much after
    // the last enemy is gone.
    if (now - lastTime > timeInterval) {
        Recount();
        lastTime = now;
    }
    // The flag makes the ending run once, although the count stays at zero afterwards.
    if (enemyCount > 0 || missionClearFlag)
        return;
    AllGUI::unlockimg2 = true;
    levelcomplete->SetActive(true);
    auto* uiRoot =
        engine::require(engine::GameObject::Find("UI Root"), "the scene object \"UI Root\"");
    engine::require(uiRoot->GetComponent<AllGUI>(), "the AllGUI of \"UI Root\"")
        ->gameObject()
        .SendMessage("MissionClear");
    auto* player =
        engine::require(engine::GameObject::Find("Player"), "the scene object \"Player\"");
    engine::require(player->GetComponent<RadarSystem>(), "the RadarSystem of \"Player\"")
        ->setEnabled(false);
    missionClearFlag = true;
    heli_sound->SetActive(false);
}

void LeaveEnemy::Recount() {
    enemyCount = engine::Engine::current().world().countWithTag("Enemy");
    // Count and label change together, so the display matches the value Update tests.
    leaveEnemyCount->text = "  " + std::to_string(enemyCount);
}

void LeaveEnemy::Reflect(engine::TypeBuilder<LeaveEnemy>& t) {
    t.field("levelcomplete", &LeaveEnemy::levelcomplete)
        .field("enemyCount", &LeaveEnemy::enemyCount)
        .field("leaveEnemyCount", &LeaveEnemy::leaveEnemyCount)
        .field("heli_sound", &LeaveEnemy::heli_sound)
        .field("subcontrols", &LeaveEnemy::subcontrols);
}

}  // namespace game
