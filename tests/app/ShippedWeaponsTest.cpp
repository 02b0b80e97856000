// Every weapon of the shipped gunship against the shipped jet standing still, flying away along
// the line of fire and crossing it, in a range built from the shipped data: the target takes
// damage.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/BinaryRunTest.h"

namespace {

using nlohmann::json;
using testsupport::BinaryRunTest;

/// The shipped map whose gunship carries the pods as well as the three launchers.
constexpr const char* kRangeMap = "sea_2.json";
/// The target's hit points in the range: high enough that it lives through every hit.
constexpr int kTargetHP = 1000;

enum class Motion { Still, Receding, Crossing };

/// Where a weapon's rounds go: to what the crosshair meets, after the target it locked, or
/// along the gunship's nose.
enum class Aim { Crosshair, Lock, Nose };

/// How a weapon is fired and where its rounds fly.
struct Weapon {
    const char* name;
    const char* press;    // script line that starts firing
    const char* release;  // script line that stops it (none for a single shot)
    const char* muzzles;  // the object below the gunship whose children are the muzzles
    Aim aim;
    float range;  // distance ahead of the gunship at which the target meets the fire
};

const Weapon kGun{"Gun", "zone 2 down", "zone 2 up", "weapon/Bullet", Aim::Crosshair, 150};
const Weapon kRockets{"Rockets", "zone 3 down", "zone 3 up", "weapon/Missile", Aim::Crosshair, 150};
const Weapon kGuidedMissile{"GuidedMissile",       "zone 4 tap", "",
                            "weapon/GuideMissile", Aim::Lock,    200};
const Weapon kGunPod{"GunPod",
                     "call \"Player/Pods/Gun\" BulletCS.SetTriggerState true",
                     "call \"Player/Pods/Gun\" BulletCS.SetTriggerState false",
                     "Pods/Gun",
                     Aim::Nose,
                     150};
const Weapon kRocketPod{"RocketPod",
                        "call \"Player/Pods/Rockets\" MissileCS.SetTriggerState true",
                        "call \"Player/Pods/Rockets\" MissileCS.SetTriggerState false",
                        "Pods/Rockets",
                        Aim::Nose,
                        150};

struct RangeCase {
    Weapon weapon;
    Motion motion;
    float speed;  // the target's speed, units per second
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.weapon.name << " at a target moving at " << c.speed;
}

std::string caseName(const ::testing::TestParamInfo<RangeCase>& info) {
    static const char* const kMotions[] = {"Still", "Receding", "Crossing"};
    return std::string(info.param.weapon.name) + kMotions[static_cast<int>(info.param.motion)];
}

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

/// The first object of the tree (depth first) with the name, or null.
json* findNamed(json& object, const std::string& name) {
    if (object.value("name", "") == name)
        return &object;
    if (object.contains("children"))
        for (json& child : object.at("children"))
            if (json* found = findNamed(child, name))
                return found;
    return nullptr;
}

/// The descendant at a path of child names ("weapon/Bullet"), or null.
const json* childAt(const json& object, const std::string& path) {
    const json* at = &object;
    std::size_t begin = 0;
    while (at && begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const json* next = nullptr;
        if (at->contains("children"))
            for (const json& child : at->at("children"))
                if (child.value("name", "") == path.substr(begin, end - begin))
                    next = &child;
        at = next;
        begin = end + 1;
    }
    return at;
}

bool holdsTag(const json& object, const std::string& tag) {
    if (object.value("tag", "") == tag)
        return true;
    for (const json& child : object.value("children", json::array()))
        if (holdsTag(child, tag))
            return true;
    return false;
}

/// The component of the type on the object (const or not); throws when there is none.
template <class Json>
Json& componentOf(Json& object, const std::string& type) {
    for (Json& c : object.at("components"))
        if (c.at("type") == type)
            return c;
    throw std::runtime_error("no " + type + " on " + object.value("name", ""));
}

/// Rewrites every reference that starts with from + "/" to start with to + "/".
void renameRefs(json& value, const std::string& from, const std::string& to) {
    if (value.is_object() && value.contains("ref") && value.at("ref").is_string()) {
        std::string path = value.at("ref");
        if (path.rfind(from + "/", 0) == 0)
            value["ref"] = to + path.substr(from.size());
    }
    if (value.is_structured())
        for (json& item : value)
            renameRefs(item, from, to);
}

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(Vec a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
Vec normalised(Vec a) {
    return a * (1 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z));
}
Vec vec(const json& v) {
    return {v.at(0).get<double>(), v.at(1).get<double>(), v.at(2).get<double>()};
}
json array(Vec v) {
    return {v.x, v.y, v.z};
}

/// A straight line of flight.
struct Line {
    Vec from, along;
    /// The point of the line at depth z.
    Vec at(double z) const { return from + along * ((z - from.z) / along.z); }
};

/// Where the case's rounds fly. A launcher aims at what the crosshair ray of the settled follow
/// camera meets: a target held under the crosshair, or, for one that crosses, the sea ahead of it,
/// so those rounds fly from the muzzles to the ray's point on the sea. A pod fires along the
/// gunship's nose from its muzzles. None when the muzzles are missing.
std::optional<Line> lineOfFire(const RangeCase& c, const json& player, const json& camera,
                               double seaLevel) {
    const Vec gunship = vec(player.at("position"));
    const json* muzzles = childAt(player, c.weapon.muzzles);
    if (!muzzles || muzzles->value("children", json::array()).empty())
        return std::nullopt;
    const json& points = muzzles->at("children");
    Vec muzzle = gunship;
    for (const json& m : points)
        muzzle = muzzle + vec(m.at("position")) * (1.0 / static_cast<double>(points.size()));
    if (c.weapon.aim == Aim::Nose)
        return Line{muzzle, {0, 0, 1}};
    const Vec offset = vec(componentOf(camera, "CameraSmoothFollow").at("Offset"));
    const Vec eye = gunship + Vec{0, offset.y * offset.z, -offset.z};
    const Line crosshair{eye, normalised(gunship + Vec{0, 0, offset.x} - eye)};
    if (c.weapon.aim == Aim::Lock || c.motion != Motion::Crossing)
        return crosshair;
    const Vec sea = crosshair.from + crosshair.along * ((seaLevel - eye.y) / crosshair.along.y);
    return Line{muzzle, normalised(sea - muzzle)};
}

/// The shipped map with its enemies taken out and the shipped jet put in as the target, with a
/// straight route to fly at the case's speed. The gunship hovers level, facing +z.
class ShippedWeapons : public BinaryRunTest, public ::testing::WithParamInterface<RangeCase> {
  protected:
    /// Fire starts 2 s after the start panel is tapped (the camera has settled behind the
    /// gunship by then) and is held 2 s; a crossing target meets the line of fire half-way.
    static constexpr double kFireAt = 2, kFireFor = 2;

    /// Writes the range's data root (scenes of its own, the shipped templates); returns it.
    std::string buildRange(const RangeCase& c) {
        const std::filesystem::path shipped(RF_DATA_DIR);
        json map = readJson(shipped / "scenes" / kRangeMap);
        json scene = {{"objects", json::array()}};
        json target;
        double seaLevel = 0;
        for (json& object : map.at("objects")) {
            if (object.value("tag", "") == "water")
                seaLevel = object.value("position", json{0, 0, 0}).at(1).get<double>();
            if (!holdsTag(object, "Enemy"))
                scene["objects"].push_back(object);
            else if (target.is_null() && findNamed(object, "f16a"))
                target = object;
        }
        json* player = nullptr;
        json* camera = nullptr;
        for (json& object : scene["objects"]) {
            player = player ? player : findNamed(object, "Player");
            camera = camera ? camera : findNamed(object, "Main Camera");
        }
        EXPECT_TRUE(player && camera && !target.is_null()) << kRangeMap;
        if (!player || !camera || target.is_null())
            return "";

        const Vec gunship = vec(player->at("position"));
        const std::optional<Line> fire = lineOfFire(c, *player, *camera, seaLevel);
        EXPECT_TRUE(fire) << "the muzzles at " << c.weapon.muzzles;
        if (!fire)
            return "";
        const Vec meet = fire->at(gunship.z + c.weapon.range);

        json& jet = *findNamed(target, "f16a");
        const Vec centre = vec(componentOf(jet, "BoxCollider").value("center", json{0, 0, 0}));
        Vec heading = {0, 0, 1};
        Vec start = meet - centre;
        if (c.motion == Motion::Receding) {
            // A locked target flies away level: over the run the crosshair ray dives to the sea.
            heading = c.weapon.aim == Aim::Lock ? Vec{0, 0, 1} : fire->along;
        } else if (c.motion == Motion::Crossing) {
            heading = {1, 0, 0};
            start = start - heading * (c.speed * (kFireAt + kFireFor / 2));
        }
        const double pi = std::acos(-1.0);
        jet["position"] = array(start);
        jet["rotation"] = {std::atan2(-heading.y, std::hypot(heading.x, heading.z)) * 180 / pi,
                           std::atan2(heading.x, heading.z) * 180 / pi, 0};
        componentOf(jet, "Rigidbody")["isKinematic"] = true;
        componentOf(jet, "FlightSystem")["enabled"] = false;
        componentOf(jet, "AIController")["enabled"] = false;
        componentOf(jet, "DamageManager")["HP"] = kTargetHP;
        jet["components"].push_back({{"type", "PatrolMoveController"},
                                     {"patrolRoute", {{"ref", "Range Route"}}},
                                     {"patrolPointRadius", 1},
                                     {"moveSpeed", c.speed},
                                     {"angularSpeed", 0}});
        renameRefs(target, target.at("name"), "Target");
        target["name"] = "Target";
        scene["objects"].push_back(target);
        scene["objects"].push_back(
            {{"name", "Range Route"},
             {"components",
              {{{"type", "PatrolRoute"}, {"patrolPoints", {{{"ref", "Range Route/End"}}}}}}},
             {"children",
              {{{"name", "End"},
                {"position", array(start + heading * 100000)},
                {"components", {{{"type", "PatrolPoint"}}}}}}}});

        const std::filesystem::path root = dir / "range";
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directory_symlink(shipped / "templates", root / "templates");
        std::ofstream(root / "scenes" / "range.json") << scene.dump(1);
        std::ofstream(root / "scenes" / "list.json")
            << json{{"scenes", {{{"name", "Range"}, {"file", "range.json"}}}}}.dump(1);
        return root.string();
    }
};

TEST_P(ShippedWeapons, TheTargetTakesDamage) {
    const RangeCase& c = GetParam();
    const std::string root = buildRange(c);
    ASSERT_FALSE(root.empty());
    const std::string hp = "/objects/Target~1f16a/components/DamageManager/HP";
    std::string script = "store FirstRun 1\nframes 2\nclick \"UI Root/Start\"\nseconds " +
                         std::to_string(kFireAt) + "\n" + c.weapon.press + "\nseconds " +
                         std::to_string(kFireFor) + "\n" + c.weapon.release +
                         "\nseconds 5\nexpect " + hp + " < " + std::to_string(kTargetHP) + "\n";
    Result r = run("--headless --ads scripted --data-root '" + root + "' --script '" +
                   writeScript(script) + "'");
    EXPECT_EQ(r.status, 0) << r.err;
}

// Unguided rounds meet a target moving at a patrolling helicopter's pace; the guided missile
// meets one at a jet's top cruising speed.
INSTANTIATE_TEST_SUITE_P(
    Range, ShippedWeapons,
    ::testing::Values(
        RangeCase{kGun, Motion::Still, 0}, RangeCase{kGun, Motion::Receding, 25},
        RangeCase{kGun, Motion::Crossing, 25}, RangeCase{kRockets, Motion::Still, 0},
        RangeCase{kRockets, Motion::Receding, 25}, RangeCase{kRockets, Motion::Crossing, 25},
        RangeCase{kGuidedMissile, Motion::Still, 0},
        RangeCase{kGuidedMissile, Motion::Receding, 120},
        RangeCase{kGuidedMissile, Motion::Crossing, 120}, RangeCase{kGunPod, Motion::Still, 0},
        RangeCase{kGunPod, Motion::Receding, 25}, RangeCase{kGunPod, Motion::Crossing, 25},
        RangeCase{kRocketPod, Motion::Still, 0}, RangeCase{kRocketPod, Motion::Receding, 25},
        RangeCase{kRocketPod, Motion::Crossing, 25}),
    caseName);

using ShippedPods = BinaryRunTest;

TEST_F(ShippedPods, TheReloadButtonRefillsBothPodsMagazines) {
    // The pods' map started from its briefing; both pods fire from their button for 2 s.
    const std::string gun = "\"/objects/Player~1Pods~1Gun/components/BulletCS/bulletCount\"";
    const std::string rockets =
        "\"/objects/Player~1Pods~1Rockets/components/MissileCS/bulletCount\"";
    const std::string script =
        "store FirstRun 1\nframes 2\ncall AllGUI.PressedPlayMissionBriefing @Mission22Briefing\n"
        "frames 3\nexpect /scene/name == \"Sea 2\"\nclick \"UI Root/Start\"\nframes 2\n"
        "click \"UI Root/Sub Controls/Pods\"\nseconds 2\nclick \"UI Root/Sub Controls/Pods Off\"\n"
        "frames 1\nexpect " +
        gun + " < 40\nexpect " + rockets +
        " < 40\nclick \"UI Root/Sub Controls/Pods Reload\"\nframes 1\nexpect " + gun +
        " == 40\nexpect " + rockets + " == 40\n";
    Result r = run("--headless --ads scripted --scene 'main menu' --data-root '" +
                   std::string(RF_DATA_DIR) + "' --script '" + writeScript(script) + "'");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
