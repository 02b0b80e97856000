/*
 * Draws a radar square with one blip per tagged object in range. Start fixes the layout once, in
 * screen pixels: blip size, square size, offset and corner. OnGUI then draws background, blips and
 * compass in that order, and the shared rotation about the centre makes the order matter. Start
 * rescales Size and PositionOffset in place, so it must run only once and before the first draw.
 */
#include "game/enemies/RadarSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"

namespace game {

void RadarSystem::Reflect(engine::TypeBuilder<RadarSystem>& t) {
    t.field("Size", &RadarSystem::Size)
        .field("Distance", &RadarSystem::Distance)
        .field("Alpha", &RadarSystem::Alpha)
        .field("Navtexture", &RadarSystem::Navtexture)
        .field("EnemyTag", &RadarSystem::EnemyTag)
        .field("NavCompass", &RadarSystem::NavCompass)
        .field("NavBG", &RadarSystem::NavBG)
        .field("PositionOffset", &RadarSystem::PositionOffset)
        .field("Scale", &RadarSystem::Scale)
        .field("PositionAlignment", &RadarSystem::PositionAlignment)
        .field("MapRotation", &RadarSystem::MapRotation)
        .field("Player", &RadarSystem::Player)
        .field("Show", &RadarSystem::Show)
        .field("ColorMult", &RadarSystem::ColorMult);
}

void RadarSystem::Start() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    // Entry 0 is demanded here because DrawNav indexes it without a check of its own.
    const engine::Texture& blip =
        *engine::require(Navtexture.empty() ? nullptr : &Navtexture[0], "Navtexture entry 0");
    ringGUIWidth = blip ? static_cast<float>(blip->width) : 0;
    ringGUIHeight = blip ? static_cast<float>(blip->height) : 0;
    // Integer division makes the size grow in whole steps: a width of 1920 gives factor 2 and
    // turns 400 into 800, while 1280 gives 1 and leaves 400.
    Size *= static_cast<float>(w / static_cast<int>(kReferenceWidth));
    // The offset scales by the exact ratio instead: at a width of 1920 an x offset of 10 becomes
    // 24.
    PositionOffset = {PositionOffset.x * fw / kReferenceWidth,
                      PositionOffset.y * fh / kReferenceHeight};
    if (!Player)
        Player = &gameObject();
    // Scale is a divisor in navPosition, so zero must not get through.
    if (Scale <= 0)
        Scale = 1;
    // Left edge that centres the square: a width of 1920 and a Size of 800 give 960 - 400 = 560.
    const float middle = static_cast<float>(w / 2) - Size / 2;
    engine::Vec2 anchor{0, 0};
    switch (PositionAlignment) {
        case AlignmentRadar::None:
        case AlignmentRadar::LeftTop:
            break;
        case AlignmentRadar::RightTop:
            anchor = {fw - Size, 0};
            break;
        case AlignmentRadar::LeftBot:
            anchor = {0, fh - Size};
            break;
        case AlignmentRadar::RightBot:
            anchor = {fw - Size, fh - Size};
            break;
        case AlignmentRadar::MiddleTop:
            anchor = {middle, 0};
            break;
        case AlignmentRadar::MiddleBot:
            anchor = {middle, fh - Size};
            break;
    }
    // The anchor is in screen pixels and the offset has been scaled above: the corner is not
    // scaled again, or the right and bottom anchors would push the square off screen.
    inposition = anchor + PositionOffset;
}

engine::Vec2 RadarSystem::center() const {
    return inposition + engine::Vec2{Size / 2, Size / 2};
}

engine::Vec2 RadarSystem::ConvertToNavPosition(const engine::Vec3& position) const {
    const engine::GameObject* player = Player.get();
    return player ? navPosition(position, player->transform().position()) : engine::Vec2{0, 0};
}

engine::Vec2 RadarSystem::navPosition(const engine::Vec3& position,
                                      const engine::Vec3& origin) const {
    const engine::Vec3 d = position - origin;
    // Height is ignored, and z is subtracted because screen y grows downward. At Scale 2 an object
    // 50 along x and 100 along z appears 25 pixels right of the centre and 50 above it.
    return {inposition.x + Size / 2 + d.x / Scale, inposition.y + Size / 2 - d.z / Scale};
}

void RadarSystem::DrawNav(const std::vector<engine::GameObject*>& objects) const {
    const engine::GameObject* player = Player.get();
    if (!player)
        return;
    const engine::Vec3 origin = player->transform().position();
    const engine::Vec2 c = center();
    // Blips shrink as the scale grows: an image 32 wide is drawn 8 wide at Scale 4, but 16 wide at
    // any Scale below 1.
    const float s = Scale < 1 ? 2 : Scale;
    for (const engine::GameObject* object : objects) {
        const engine::Vec3 position = object->transform().position();
        // This distance includes height, so an object far above the player can drop out although
        // its blip would fall inside the circle.
        if (engine::math::distance(position, origin) > Distance * Scale)
            continue;
        const engine::Vec2 p = navPosition(position, origin);
        // Half the full image width is kept free at the rim: with Size 400 and an image 32 wide,
        // the blip's centre must be less than 184 pixels from the middle. The negated form also
        // skips a position that is not a number.
        if (!(glm::length(p - c) + ringGUIWidth / 2 < Size / 2))
            continue;
        const float bw = ringGUIWidth / s;
        const float bh = ringGUIHeight / s;
        engine::GUI::DrawTexture({p.x - bw / 2, p.y - bh / 2, bw, bh}, Navtexture[0]);
    }
}

void RadarSystem::OnGUI() {
    if (!Show)
        return;
    // The opacity comes from Alpha; the alpha channel of ColorMult is not used.
    engine::GUI::setColor({ColorMult.r, ColorMult.g, ColorMult.b, Alpha});
    const float heading = Player->transform().eulerAngles().y;
    const engine::Vec2 c = center();
    if (MapRotation)
        engine::GUIUtility::RotateAroundPivot(-heading, c);
    // The background goes under the blips so they stay visible.
    if (NavBG)
        engine::GUI::DrawTexture({inposition.x, inposition.y, Size, Size}, NavBG);
    for (const std::string& tag : EnemyTag)
        DrawNav(engine::GameObject::FindGameObjectsWithTag(tag));
    // With MapRotation on, this cancels the turn made above and the compass stays upright; with it
    // off, the compass alone turns with the heading.
    engine::GUIUtility::RotateAroundPivot(heading, c);
    if (NavCompass) {
        const float cw = static_cast<float>(NavCompass->width);
        const float ch = static_cast<float>(NavCompass->height);
        engine::GUI::DrawTexture({c.x - cw / 2, c.y - ch / 2, cw, ch}, NavCompass);
    }
}

}  // namespace game
