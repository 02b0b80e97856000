#pragma once

#include <string>
#include <string_view>

namespace game {

/// The missions, the maps of the selection and the map scenes that play them.
namespace MissionTable {
/// Number of missions.
inline constexpr int kMissionCount = 30;
/// Missions played on one map scene.
inline constexpr int kMissionsPerMap = 3;
/// Map number of a selection object name ("Sea" 1 ... "DarkOcean" 5, the group-6 names 6), or 0.
int mapNumberOf(std::string_view objectName);
/// Mission or map number N of a name "Mission" + N + "Briefing" (N from 1 to 30), or 0.
int missionNumberOf(std::string_view briefingName);
/// The briefing panel name of a map or mission number.
std::string briefingName(int number);
/// The map scene that plays mission n, or "" outside 1 to 30.
std::string_view sceneOfMission(int mission);
}  // namespace MissionTable

}  // namespace game
