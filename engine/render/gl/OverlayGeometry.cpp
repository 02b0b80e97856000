/*
 * Works out where overlay pictures and text blocks land, as plain arithmetic without any GL calls
 * or shared state. pictureQuad first fits the picture or crops its texture range, then cuts both
 * to the fill, and turns the corners last through rotateAbout.
 */
#include "engine/render/gl/OverlayGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

Vec2 rotateAbout(Vec2 point, float degrees, Vec2 pivot) {
    if (degrees == 0)
        return point;
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 d = point - pivot;
    // With y pointing down, turning +x towards +y is clockwise on screen.
    return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

OverlayQuad pictureQuad(const DrawCommand& command, int pictureWidth, int pictureHeight) {
    Rect area = command.rect;
    Vec2 uvMin(0, 0), uvMax(1, 1);
    // Zero heights give an aspect of 1 instead of a division by zero.
    const float pictureAspect =
        pictureHeight > 0 ? float(pictureWidth) / float(pictureHeight) : 1.0f;
    const float rectAspect = area.height > 0 ? area.width / area.height : 1.0f;
    // A 200x100 picture in a 100x100 square has aspect 2 against 1, so it becomes 50 high and
    // moves down by 25.
    if (command.scaleMode == ScaleMode::ScaleToFit && pictureWidth > 0 && pictureHeight > 0) {
        // Whole picture inside the rectangle, centred, bars left empty.
        if (pictureAspect > rectAspect) {
            const float h = area.width / pictureAspect;
            area.y += (area.height - h) / 2;
            area.height = h;
        } else {
            const float w = area.height * pictureAspect;
            area.x += (area.width - w) / 2;
            area.width = w;
        }
    } else if (command.scaleMode == ScaleMode::ScaleAndCrop && pictureWidth > 0 &&
               pictureHeight > 0) {
        // Rectangle filled, the picture's overhang cut off evenly.
        if (pictureAspect > rectAspect) {
            // The same picture cropped keeps half its width, u from 0.25 to 0.75.
            const float keep = rectAspect / pictureAspect;
            uvMin.x = (1 - keep) / 2;
            uvMax.x = uvMin.x + keep;
        } else {
            const float keep = pictureAspect / rectAspect;
            uvMin.y = (1 - keep) / 2;
            uvMax.y = uvMin.y + keep;
        }
    }
    // Width and u range shrink together, so a partial fill uncovers the picture without squeezing
    // it: a fill of 0.5 on u 0.25..0.75 ends at 0.5.
    const float fill = std::clamp(command.fill, 0.0f, 1.0f);
    area.width *= fill;
    uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;

    OverlayQuad quad;
    quad.corners = {Vec2(area.x, area.y), Vec2(area.x + area.width, area.y),
                    Vec2(area.x + area.width, area.y + area.height),
                    Vec2(area.x, area.y + area.height)};
    quad.uvs = {Vec2(uvMin.x, uvMax.y), Vec2(uvMax.x, uvMax.y), Vec2(uvMax.x, uvMin.y),
                Vec2(uvMin.x, uvMin.y)};
    for (Vec2& corner : quad.corners)
        corner = rotateAbout(corner, command.angle, command.pivot);
    return quad;
}

Vec2 alignedTextCorner(const Rect& rect, Vec2 size, TextAnchor anchor) {
    // Relies on the anchors being numbered row by row: index 5 gives column 2 and row 1, the right
    // edge at middle height. Text larger than the rectangle makes the slack negative, so centred
    // text sticks out evenly on both sides.
    const int index = static_cast<int>(anchor);
    const int column = index % 3, row = index / 3;  // left/centre/right, upper/middle/lower
    return {rect.x + (rect.width - size.x) * 0.5f * float(column),
            rect.y + (rect.height - size.y) * 0.5f * float(row)};
}

}  // namespace engine::gl
