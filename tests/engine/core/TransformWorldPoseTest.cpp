/*
 * Checks that the world pose a Transform keeps between reads is never out of date. The method is
 * comparison: two chains are built with the same numbers, one is read before a move and the other
 * isn't, and after the same move both must give identical results. The chains are read at several
 * levels, because a move above has to make the kept values below it out of date too. The tests go
 * through the ways of moving, through reads of single parts, and through repeated moves of one
 * parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

// The world pose of a transform is kept between reads: every way of moving it, or anything
// above it, must show in the next read as if it had never been read before.
class TransformWorldPoseTest : public EngineTest {
  protected:
    // A three-level chain: Top / Middle / Leaf, posed away from the origin.
    struct Chain {
        Transform* top;
        Transform* middle;
        Transform* leaf;
    };
    // Each call uses the same numbers in the same order, so two chains agree bit for bit until
    // something differs in how they are handled. The prefix keeps their object names apart.
    Chain chain(const std::string& prefix) {
        Chain c{&engine.world().create(prefix + "Top")->transform(),
                &engine.world().create(prefix + "Middle")->transform(),
                &engine.world().create(prefix + "Leaf")->transform()};
        // Passing false keeps the local pose through the parenting; the poses are set afterwards,
        // the top in world terms and the rest relative to their parents.
        c.middle->SetParent(c.top, false);
        c.leaf->SetParent(c.middle, false);
        c.top->setPosition({3, 1, -2});
        c.top->setEulerAngles({10, 30, 0});
        c.top->setLocalScale({2, 2, 2});
        c.middle->setLocalPosition({0, 4, 1});
        c.middle->setLocalEulerAngles({0, 45, 20});
        c.leaf->setLocalPosition({1, 0, 2});
        return c;
    }
    // Makes each level work out and keep its position and rotation. The results are thrown away,
    // as the reads matter for what they leave behind.
    static void read(const Chain& c) {
        for (const Transform* t : {c.top, c.middle, c.leaf}) {
            (void)t->position();
            (void)t->rotation();
        }
    }
    // Compares exactly, without a tolerance: both chains go through the same arithmetic, so even a
    // small difference means that one of them used an old value. The inverse point is included
    // because it depends on the inverse of the matrix, which can be kept separately.
    static void expectSame(const Transform& a, const Transform& b) {
        EXPECT_EQ(a.position(), b.position());
        EXPECT_EQ(a.rotation(), b.rotation());
        EXPECT_EQ(a.localToWorldMatrix(), b.localToWorldMatrix());
        EXPECT_EQ(a.lossyScale(), b.lossyScale());
        EXPECT_EQ(a.InverseTransformPoint({4, 5, 6}), b.InverseTransformPoint({4, 5, 6}));
    }
};

TEST_F(TransformWorldPoseTest, EveryMoveShowsBelowAsIfNeverReadBefore) {
    // Serves as the new parent for both chains. Its own offset and roll make a wrongly kept pose
    // stand out after the move.
    Transform& elsewhere = engine.world().create("Elsewhere")->transform();
    elsewhere.setPosition({-5, 2, 7});
    elsewhere.setEulerAngles({0, 0, 40});
    // Each entry moves the top or the middle, so the leaf is below every change. Those that take a
    // world value on the middle, such as setPosition, also need the parent's pose to turn it into
    // a local one. The three parent changes check that both the new parent's pose and the choice
    // of keeping world or local pose reach the leaf.
    const std::vector<std::pair<std::string, std::function<void(const Chain&)>>> moves = {
        {"local position",
         [](const Chain& c) {
             c.top->setLocalPosition({1, 2, 3});
         }},
        {"local rotation",
         [](const Chain& c) {
             c.middle->setLocalRotation(math::fromEuler({5, 6, 7}));
         }},
        {"local scale",
         [](const Chain& c) {
             // An uneven scale above a turned middle shears what hangs below, so the leaf's matrix
             // can't be rebuilt from position, rotation and scale alone.
             c.top->setLocalScale({1, 3, 0.5f});
         }},
        {"local euler",
         [](const Chain& c) {
             c.middle->setLocalEulerAngles({0, 90, 0});
         }},
        {"position",
         [](const Chain& c) {
             c.middle->setPosition({9, 9, 9});
         }},
        {"rotation",
         [](const Chain& c) {
             c.top->setRotation(math::fromEuler({0, 12, 0}));
         }},
        {"euler",
         [](const Chain& c) {
             c.top->setEulerAngles({30, 0, 0});
         }},
        {"translate self",
         [](const Chain& c) {
             c.top->Translate({0, 0, 2});
         }},
        {"translate world",
         [](const Chain& c) {
             c.middle->Translate({1, 0, 0}, Space::World);
         }},
        {"rotate self",
         [](const Chain& c) {
             c.top->Rotate({0, 15, 0});
         }},
        {"rotate world",
         [](const Chain& c) {
             c.middle->Rotate({0, 15, 0}, Space::World);
         }},
        {"rotate axis self",
         [](const Chain& c) {
             c.top->Rotate({1, 0, 0}, 25);
         }},
        {"rotate axis world",
         [](const Chain& c) {
             c.middle->Rotate({0, 1, 0}, 25, Space::World);
         }},
        {"rotate around",
         [](const Chain& c) {
             // Turning about the world origin changes the top's position as well as its rotation,
             // because it stands at (3, 1, -2).
             c.top->RotateAround({0, 0, 0}, {0, 1, 0}, 50);
         }},
        {"look at", [](const Chain& c) { c.middle->LookAt(Vec3(20, 0, 20)); }},
        {"new parent keeping the world pose",
         [&](const Chain& c) { c.middle->SetParent(&elsewhere); }},
        {"new parent keeping the local pose",
         [&](const Chain& c) { c.middle->SetParent(&elsewhere, false); }},
        {"to the root", [](const Chain& c) { c.middle->SetParent(nullptr); }},
    };
    int n = 0;
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        const std::string id = std::to_string(n++);
        Chain readBefore = chain("A" + id);
        Chain fresh = chain("B" + id);
        // The read has to come before the move, or this chain would have nothing kept and the
        // comparison would prove nothing.
        read(readBefore);
        move(readBefore);
        move(fresh);
        expectSame(*readBefore.leaf, *fresh.leaf);
        // The middle is either the moved transform itself or directly below it, so this covers
        // both cases at one level.
        expectSame(*readBefore.middle, *fresh.middle);
    }
}

// Position, rotation and matrix are kept apart: a read of one part alone keeps nothing stale
// of the others, here or below.
TEST_F(TransformWorldPoseTest, APartReadAloneKeepsNothingStale) {
    // Each entry asks for one kind of value. The rotation is read through forward(), which depends
    // on it, and the inverse through a point taken into local space.
    const std::vector<std::pair<std::string, std::function<void(const Transform&)>>> reads = {
        {"position", [](const Transform& t) { (void)t.position(); }},
        {"rotation", [](const Transform& t) { (void)t.forward(); }},
        {"matrix",
         [](const Transform& t) {
             (void)t.TransformPoint({1, 2, 3});
         }},
        {"inverse",
         [](const Transform& t) {
             (void)t.InverseTransformPoint({1, 2, 3});
         }},
    };
    // The moves differ in what they change: moving the top leaves rotations alone, scaling the
    // middle leaves its own position alone, and turning the leaf changes nothing above it.
    const std::vector<std::pair<std::string, std::function<void(const Chain&)>>> moves = {
        {"top moved",
         [](const Chain& c) {
             c.top->Translate({0, 3, 0}, Space::World);
         }},
        {"top turned",
         [](const Chain& c) {
             c.top->Rotate({0, 1, 0}, 35);
         }},
        {"middle scaled",
         [](const Chain& c) {
             c.middle->setLocalScale({1, 2, 3});
         }},
        {"leaf turned",
         [](const Chain& c) {
             c.leaf->setLocalEulerAngles({0, 0, 60});
         }},
    };
    int n = 0;
    // Four reads with four moves make 16 pairs, each with two new chains, so that nothing kept in
    // one pair carries over to the next.
    for (const auto& [readName, readPart] : reads) {
        for (const auto& [moveName, move] : moves) {
            SCOPED_TRACE(readName + ", " + moveName);
            const std::string id = std::to_string(n++);
            Chain readBefore = chain("P" + id);
            Chain fresh = chain("Q" + id);
            // Reading one part of the leaf also makes use of the transforms above it, so they too
            // may be left with some parts kept and others not.
            readPart(*readBefore.leaf);
            move(readBefore);
            move(fresh);
            // This read comes after the move and partway up the chain. It brings one part of the
            // middle up to date, which must not make the leaf or the middle's other parts count as
            // current.
            readPart(*readBefore.middle);
            expectSame(*readBefore.leaf, *fresh.leaf);
            expectSame(*readBefore.middle, *fresh.middle);
        }
    }
}

TEST_F(TransformWorldPoseTest, AParentMovedAgainAfterAReadShowsBelowEachTime) {
    Chain c = chain("");
    // Each round ends with a read, so the next move meets values that are kept again. If a move
    // could make them out of date just once, the second round would fail.
    for (int i = 0; i < 5; ++i) {
        c.top->Translate({1, 0, 0}, Space::World);
        // The leaf's world position must equal its local position taken through the middle's
        // matrix, which ties two separately kept values together.
        EXPECT_EQ(c.leaf->position(), c.middle->TransformPoint(c.leaf->localPosition()));
    }
    Chain fresh = chain("Fresh");
    // The five moves take the top from x = 3 to x = 8. Copying its position gives the unread chain
    // the same pose in one step, so the leaves must match exactly.
    fresh.top->setPosition(c.top->position());
    expectSame(*c.leaf, *fresh.leaf);
}

}  // namespace
