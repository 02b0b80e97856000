/*
 * Translates between mission numbers, object names and scene names with fixed tables and one name
 * pattern. Lookups that find no match return 0 or an empty view instead of failing, so callers
 * have to test the result. The returned scene names view string literals and stay valid for the
 * whole run.
 */
#include "game/frontend/MissionTable.h"

#include <array>
#include <charconv>
#include <utility>

namespace game {

namespace {
constexpr std::string_view kBriefingPrefix = "Mission";
constexpr std::string_view kBriefingSuffix = "Briefing";
}  // namespace

int MissionTable::mapNumberOf(std::string_view objectName) {
    static constexpr std::array<std::pair<std::string_view, int>, 9> kMaps{{
        {"Sea", 1},
        {"Desert", 2},
        {"ArabianCity", 3},
        {"Snow", 4},
        {"DarkOcean", 5},
        {"Desert 1", 6},
        {"Sea 2", 6},
        {"Snow 1", 6},
        {"DarkOcean 1", 6},
    }};
    for (const auto& [name, number] : kMaps) {
        if (name == objectName)
            return number;
    }
    return 0;
}

int MissionTable::missionNumberOf(std::string_view name) {
    // The size test leaves at least one character between prefix and suffix, which digits.front()
    // below relies on; "MissionBriefing" stops here.
    if (name.size() <= kBriefingPrefix.size() + kBriefingSuffix.size() ||
        !name.starts_with(kBriefingPrefix) || !name.ends_with(kBriefingSuffix))
        return 0;
    std::string_view digits = name.substr(
        kBriefingPrefix.size(), name.size() - kBriefingPrefix.size() - kBriefingSuffix.size());
    // Decimal without leading zeros, as the panels are named.
    if (digits.front() == '0')
        return 0;
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first non-digit, so the end check turns away "Mission7xBriefing"; a
    // number too large for int comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return number >= 1 && number <= kMissionCount ? number : 0;
}

std::string MissionTable::briefingName(int number) {
    return std::string(kBriefingPrefix) + std::to_string(number) + std::string(kBriefingSuffix);
}

std::string_view MissionTable::sceneOfMission(int mission) {
    static constexpr std::array<std::string_view, kMissionCount / kMissionsPerMap> kScenes{
        "Sea",   "Desert",   "ArabianCity", "Snow",   "DarkOcean",
        "Sea 1", "Desert 1", "Sea 2",       "Snow 1", "DarkOcean 1",
    };
    if (mission < 1 || mission > kMissionCount)
        return {};
    // Missions 1 to 3 give index 0 ("Sea"), 4 to 6 index 1 ("Desert"), and 30 gives index 9
    // ("DarkOcean 1").
    return kScenes[(mission - 1) / kMissionsPerMap];
}

}  // namespace game
