/*
 * Checks patrol routes in two ways: by calling the route's own arithmetic directly and by letting
 * followers travel along it frame by frame. A route keeps an ordered list of points, which are
 * child objects, and works from a position cached in each one. A follower asks for the closest
 * point to start with, then steps from index to index. Moving a route therefore shows up in its
 * followers only after another closest-point search has refreshed the cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/FollowTargetPatrol.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/PatrolRoute.h"
#include "tests/support/EnemyTest.h"

using engine::Vec3;
using game::PatrolMoveController;
using game::PatrolPoint;
using game::PatrolRoute;
using testsupport::expectNear;

namespace {

class PatrolRouteTest : public testsupport::EnemyTest {
  protected:
    // The order of the list is the order of travel, and an index into it is what followers hold.
    // The points are parented to the route, so moving the route object carries them along.
    PatrolRoute* route(const std::vector<Vec3>& points, bool pingPong = false) {
        engine::GameObject* routeObject = object("Route");
        auto* r = routeObject->AddComponent<PatrolRoute>();
        r->pingPong = pingPong;
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* p = object("P" + std::to_string(i), points[i]);
            p->transform().SetParent(&routeObject->transform());
            r->patrolPoints.emplace_back(p->AddComponent<PatrolPoint>());
        }
        return r;
    }
    // The high default turn rate brings a boat onto a new leg quickly, so the timing of the visits
    // depends mainly on the length of the legs.
    PatrolMoveController* follower(PatrolRoute* r, const Vec3& at, float angularSpeed = 1000) {
        auto* c = object("Boat", at)->AddComponent<PatrolMoveController>();
        c->patrolRoute = r;
        c->angularSpeed = angularSpeed;
        return c;
    }
};

struct ClosestCase {
    const char* what;
    std::vector<Vec3> points;
    bool pingPong;
    Vec3 from;
    int expected;
};

// The nearest point is found first, then skipped if going there would mean turning back. The angle
// compared is between the direction to that point and the leg leaving it, with the limit between
// 119 and 121 degrees. From z = 9 both directions are +z, so point 1 stays; from z = 11 they are
// opposed, so the result is 2. A ping-pong route has no leg after its last point, so that one is
// kept. An empty route gives 0, which is then not a valid index.
TEST_F(PatrolRouteTest, ClosestPointRuleWithLookAhead) {
    const std::vector<Vec3> line{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    // Leg 1 -> 2 points along x; the approach to point 1 comes from 119 or 121 degrees off it.
    auto bent = [](float degrees) {
        float r = degrees * engine::math::kDeg2Rad;
        return std::vector<Vec3>{{0, 0, -50}, {0, 0, 0}, {10 * std::sin(r), 0, 10 * std::cos(r)}};
    };
    const ClosestCase cases[] = {
        {"empty route", {}, false, {5, 5, 5}, 0},
        {"tie keeps the lower index",
         {{10, 0, 0}, {20, 0, 0}, {0, 0, 10}, {0, 0, 20}},
         false,
         {0, 0, 0},
         0},
        {"just before a point heads for it", line, false, {0, 0, 9}, 1},
        {"just past a point heads for the next", line, false, {0, 0, 11}, 2},
        {"loop: nearest the last point, the way on leads to point 0", line, false, {0, 0, 19}, 0},
        {"ping-pong nearest the last point heads for it", line, true, {0, 0, 19}, 2},
        {"119 degrees keeps the closest point", bent(119), false, {0, 0, -1}, 1},
        {"121 degrees heads for the next point", bent(121), false, {0, 0, -1}, 2},
    };
    for (const ClosestCase& c : cases) {
        PatrolRoute* r = route(c.points, c.pingPong);
        EXPECT_EQ(r->GetClosestPatrolPoint(c.from), c.expected) << c.what;
    }
}

// The index and direction before one step, and what both must be after it. Direction is 1 going up
// the list and -1 coming back.
struct StepCase {
    const char* what;
    int count;
    bool pingPong;
    int next, direction;
    int expectedNext, expectedDirection;
};

TEST_F(PatrolRouteTest, RouteStepOnArrival) {
    const StepCase cases[] = {
        {"loop advances", 3, false, 0, 1, 1, 1},
        {"loop wraps to 0", 3, false, 2, 1, 0, 1},
        {"ping-pong turns at the last point", 3, true, 2, 1, 1, -1},
        {"ping-pong walks back", 3, true, 1, -1, 0, -1},
        {"ping-pong turns at point 0", 3, true, 0, -1, 1, 1},
    };
    for (const StepCase& c : cases) {
        std::vector<Vec3> points;
        for (int i = 0; i < c.count; ++i)
            points.push_back({0, 0, 10.0f * i});
        PatrolRoute* r = route(points, c.pingPong);
        // The boat stands exactly on the point it is heading for, so a single step counts as an
        // arrival. FollowStep changes next and direction in place; the caller has to keep both
        // between calls.
        engine::GameObject* boat = object("Boat", points[c.next]);
        int next = c.next, direction = c.direction;
        r->FollowStep(boat->transform(), next, direction, 0.5f, 10, 0.3f);
        EXPECT_EQ(next, c.expectedNext) << c.what;
        EXPECT_EQ(direction, c.expectedDirection) << c.what;
    }
}

// The boat starts 1 beyond the last point and moves 10 units a second, so nine seconds give 90
// units. It reaches points 2, 1, 0, 1 and 2 after about 1, 21, 41, 61 and 81 units and would need
// 101 for the next, which is why the list ends with 1.
TEST_F(PatrolRouteTest, PingPongFollowerComesBackThroughCountMinusTwo) {
    PatrolRoute* r = route({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}}, true);
    PatrolMoveController* boat = follower(r, {0, 0, 41});
    std::vector<int> visited;
    for (int i = 0; i < 60 * 9; ++i) {
        engine.frame(1.0f / 60);
        // An index is recorded when it changes, so the list shows the order of the targets and not
        // the frames spent on each.
        if (visited.empty() || visited.back() != boat->NextPatrolPoint())
            visited.push_back(boat->NextPatrolPoint());
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 1, 0, 1, 2, 1}));
}

// One round is 20 + 20 + 28.3 units. The fourth arrival comes after about 69 of the 100 units
// travelled in ten seconds, and a further one may follow, so the comparison stops at five entries.
// The distance check covers the turns too: a boat does not slow down at a point.
TEST_F(PatrolRouteTest, LoopFollowerRunsRoundAndMovesAtConstantSpeed) {
    PatrolRoute* r = route({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}});
    PatrolMoveController* boat = follower(r, {0, 0, -1});
    engine.frame(1.0f / 60);
    EXPECT_EQ(boat->NextPatrolPoint(), 0);
    std::vector<int> visited{0};
    for (int i = 0; i < 60 * 10; ++i) {
        Vec3 before = boat->transform().position();
        engine.frame(1.0f / 60);
        EXPECT_NEAR(engine::math::distance(before, boat->transform().position()), 10.0f / 60,
                    1e-3f);
        if (visited.back() != boat->NextPatrolPoint())
            visited.push_back(boat->NextPatrolPoint());
    }
    // This has to stop the test, because taking the first five elements of a shorter list would
    // run past its end.
    ASSERT_GE(visited.size(), 5u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5),
              (std::vector<int>{0, 1, 2, 0, 1}));
}

// An empty route must not be indexed: the boat stays put, its next point remains 0 and no missing
// reference is logged.
TEST_F(PatrolRouteTest, EmptyRouteLeavesFollowerStill) {
    PatrolRoute* r = route({});
    PatrolMoveController* boat = follower(r, {3, 0, 4});
    frames(30);
    expectNear(boat->transform().position(), {3, 0, 4});
    EXPECT_EQ(boat->NextPatrolPoint(), 0);
    EXPECT_FALSE(engine::Log::contains("MissingReference"));
}

TEST_F(PatrolRouteTest, MovedPointsAreSeenOnlyAfterTheNextClosestPointSearch) {
    PatrolRoute* r = route({{0, 0, 100}, {0, 0, 200}});
    PatrolMoveController* boat = follower(r, {0, 0, 0});
    engine.frame(1.0f / 60);
    r->transform().setPosition({100, 0, 0});  // drags both points 100 along x
    frames(5);
    expectNear(r->patrolPoints[0]->position, {0, 0, 100});
    expectNear(boat->transform().forward(), {0, 0, 1});  // still heading for the old place

    // The search is called for its side effect of copying the current transforms into the cached
    // positions; its result is not used. The boat then turns towards the new place without being
    // told.
    r->GetClosestPatrolPoint({0, 0, 0});
    expectNear(r->patrolPoints[0]->position, {100, 0, 100});
    frames(2);
    Vec3 towards = engine::math::normalized(Vec3(100, 0, 100) - boat->transform().position());
    expectNear(boat->transform().forward(), towards, 1e-2f);
}

// A follower with a parent enters the parent in the list, and one without enters itself.
// Registering the ship again gives ship, lone, ship. UnRegister takes out just the first match and
// keeps the order of the rest, leaving lone, ship.
TEST_F(PatrolRouteTest, FollowersRegisterTheirParentWithoutDuplicateCheck) {
    PatrolRoute* r = route({{0, 0, 10}});
    engine::GameObject* ship = object("Ship");
    engine::GameObject* hull = object("Hull");
    hull->transform().SetParent(&ship->transform());
    hull->AddComponent<PatrolMoveController>()->patrolRoute = r;
    PatrolMoveController* lone = follower(r, {0, 0, 0});
    engine.frame(1.0f / 60);
    r->Register(ship);
    ASSERT_EQ(r->ActivePatrollers().size(), 3u);
    EXPECT_EQ(r->ActivePatrollers()[0].get(), ship);
    EXPECT_EQ(r->ActivePatrollers()[1].get(), &lone->gameObject());

    r->UnRegister(ship);
    ASSERT_EQ(r->ActivePatrollers().size(), 2u);
    EXPECT_EQ(r->ActivePatrollers()[0].get(), &lone->gameObject());
    EXPECT_EQ(r->ActivePatrollers()[1].get(), ship);
}

struct InsertCase {
    const char* what;
    std::vector<Vec3> points;
    bool pingPong;
    int index;
    int expectedSlot;
    Vec3 expectedPosition;
};

// A point between two others goes halfway: (0,0,0) and (10,0,0) give (5,0,0). At an open end the
// neighbouring leg is repeated outwards: the last leg runs from (10,0,0) to (10,0,10), so the new
// point is at (10,0,20). In a loop, index 0 and index count mean the same gap, and both insert at
// slot 0.
TEST_F(PatrolRouteTest, InsertPatrolPointAt) {
    const std::vector<Vec3> three{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    const InsertCase cases[] = {
        {"empty route: at the route's origin", {}, false, 0, 0, {5, 0, 5}},
        {"middle: halfway from the previous point", three, false, 1, 1, {5, 0, 0}},
        {"loop, index 0: between last and first", three, false, 0, 0, {5, 0, 5}},
        {"loop, index count: inserted at 0", three, false, 3, 0, {5, 0, 5}},
        {"open route start: extends the first leg", three, true, 0, 0, {-10, 0, 0}},
        {"open route end: extends the last leg", three, true, 3, 3, {10, 0, 20}},
    };
    for (const InsertCase& c : cases) {
        PatrolRoute* r = route(c.points, c.pingPong);
        // Moving the route shifts its child points as well. Their cached positions still hold the
        // old values because no search has run since, so the loop below can put them back from
        // there.
        r->transform().setPosition({5, 0, 5});
        for (auto& p : r->patrolPoints)
            p->transform().setPosition(p->position);  // keep the points where the case says
        engine::GameObject* created = r->InsertPatrolPointAt(c.index);
        ASSERT_NE(created, nullptr) << c.what;
        // The name uses the index that was asked for, not the slot: inserting at 3 in the loop
        // creates PatrolPoint3 at slot 0.
        EXPECT_EQ(created->name(), "PatrolPoint" + std::to_string(c.index)) << c.what;
        EXPECT_EQ(created->transform().parent(), &r->transform()) << c.what;
        ASSERT_EQ(r->patrolPoints.size(), c.points.size() + 1) << c.what;
        EXPECT_EQ(r->GetIndexOfPatrolPoint(created->GetComponent<PatrolPoint>()), c.expectedSlot)
            << c.what;
        expectNear(created->transform().position(), c.expectedPosition);
    }
}

TEST_F(PatrolRouteTest, RemovePatrolPointAtTakesThePointAndItsObject) {
    PatrolRoute* r = route({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // The reference is taken before the removal, since the list no longer leads to the object
    // afterwards. The object itself lasts until the frame ends, so its component can still be
    // looked up, and -1 means that it is not on the route.
    engine::Ref<engine::GameObject> middle = &r->patrolPoints[1]->gameObject();
    r->RemovePatrolPointAt(1);
    ASSERT_EQ(r->patrolPoints.size(), 2u);
    EXPECT_EQ(r->GetIndexOfPatrolPoint(middle->GetComponent<PatrolPoint>()), -1);
    engine.frame(1.0f / 60);
    EXPECT_FALSE(middle);

    // 2 is one past the last of the two remaining points. A bad index throws before the list is
    // changed, as the size check afterwards confirms.
    EXPECT_THROW(r->RemovePatrolPointAt(2), engine::MissingReference);
    EXPECT_THROW(r->RemovePatrolPointAt(-1), engine::MissingReference);
    EXPECT_EQ(r->patrolPoints.size(), 2u);
}

// The spinner takes over the player's full position, height included. Its rotateSpeed is in
// degrees a second, so 60 frames at 30 turn it by 30 degrees.
TEST_F(PatrolRouteTest, FollowTargetPatrolSitsOnThePlayerAndSpins) {
    engine::GameObject* player = object("Player", {4, 50, 6});
    auto* follow = object("Spinner")->AddComponent<game::FollowTargetPatrol>();
    follow->rotateSpeed = 30;
    frames(60);
    expectNear(follow->transform().position(), player->transform().position());
    EXPECT_NEAR(follow->transform().eulerAngles().y, 30, 0.1f);
}

}  // namespace
