/*
 * Checks the arithmetic that places overlay pictures and texts, with no window or GL context
 * needed. A draw command and the picture's pixel size go in, and a quad of screen corners with
 * matching texture coordinates comes out. Corners run clockwise from the top left, and y grows
 * downwards on screen while v is 1 at the picture's top.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/OverlayGeometry.h"

namespace engine::gl {
namespace {

DrawCommand picture(Rect rect, ScaleMode mode = ScaleMode::StretchToFill) {
    DrawCommand c;
    c.rect = rect;
    c.scaleMode = mode;
    return c;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(OverlayGeometryTest, ScaleModesPlaceAWidePictureInASquare) {
    struct Case {
        const char* name;
        ScaleMode mode;
        Vec2 topLeft, bottomRight, uvTopLeft, uvBottomRight;
    };
    // A 200 x 100 picture in a 100 x 100 square at (10, 20).
    for (const Case& c : {
             // Fit scales by min(100/200, 100/100) = 0.5 to 100 x 50, leaving 25 above and below,
             // so y runs from 45 to 95. Crop keeps full height and shows 100 of the 200 columns,
             // so u runs from 0.25 to 0.75.
             Case{"stretch", ScaleMode::StretchToFill, {10, 20}, {110, 120}, {0, 1}, {1, 0}},
             Case{"fit: bars above and below",
                  ScaleMode::ScaleToFit,
                  {10, 45},
                  {110, 95},
                  {0, 1},
                  {1, 0}},
             Case{"crop: the sides cut off",
                  ScaleMode::ScaleAndCrop,
                  {10, 20},
                  {110, 120},
                  {0.25f, 1},
                  {0.75f, 0}},
         }) {
        SCOPED_TRACE(c.name);
        const OverlayQuad q = pictureQuad(picture({10, 20, 100, 100}, c.mode), 200, 100);
        expectNear(q.corners[0], c.topLeft);
        expectNear(q.corners[2], c.bottomRight);
        expectNear(q.uvs[0], c.uvTopLeft);
        expectNear(q.uvs[2], c.uvBottomRight);
    }
}

TEST(OverlayGeometryTest, FillShowsThePictureFromItsLeftEdge) {
    DrawCommand c = picture({0, 0, 200, 10});
    c.fill = 0.25f;
    const OverlayQuad q = pictureQuad(c, 64, 8);
    expectNear(q.corners[1], {50, 0});
    // The texture is cut along with the quad, 0.25 * 200 = 50 wide and u up to 0.25, so the
    // picture is not squeezed.
    expectNear(q.uvs[1], {0.25f, 1});
    c.fill = 3;  // clamped
    expectNear(pictureQuad(c, 64, 8).corners[1], {200, 0});
}

TEST(OverlayGeometryTest, RotationTurnsClockwiseOnScreenAboutThePivot) {
    DrawCommand c = picture({0, 0, 20, 10});
    c.angle = 90;
    c.pivot = {10, 5};
    const OverlayQuad q = pictureQuad(c, 20, 10);
    // The top-left corner swings over to the top right of the pivot.
    expectNear(q.corners[0], {15, -5});
    // The top right lies (10, -5) from the pivot; a clockwise quarter turn makes that (5, 10),
    // hence (15, 15).
    expectNear(q.corners[1], {15, 15});
    expectNear(rotateAbout({1, 0}, -90, {0, 0}), {0, -1});
}

TEST(OverlayGeometryTest, TextsAlignInsideTheirRectangle) {
    struct Case {
        TextAnchor anchor;
        Vec2 corner;
    };
    // A 20 x 10 text leaves 80 x 40 free: centring takes half of it, right and lower anchors take
    // it whole.
    const Rect rect{0, 0, 100, 50};
    for (const Case& c :
         {Case{TextAnchor::UpperLeft, {0, 0}}, Case{TextAnchor::MiddleCenter, {40, 20}},
          Case{TextAnchor::LowerRight, {80, 40}}, Case{TextAnchor::UpperRight, {80, 0}}}) {
        SCOPED_TRACE(int(c.anchor));
        expectNear(alignedTextCorner(rect, {20, 10}, c.anchor), c.corner);
    }
}

}  // namespace
}  // namespace engine::gl
