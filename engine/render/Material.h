#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

/// Surface look of a mesh renderer: a colour, a main texture (both swappable) and the light
/// the surface gives off.
struct Material {
    /// Base colour (multiplies the texture).
    Color color;
    /// Main texture (empty: plain colour).
    Texture mainTexture;
    /// Light given off regardless of the scene's lights (tracers, exhausts); black for none.
    Color emission{0, 0, 0, 1};
    bool operator==(const Material&) const = default;
};

/// Scene data of a material: {"color": [r, g, b, a], "mainTexture": {"texture": name},
/// "emission": [r, g, b, a]}, each optional.
template <>
struct FieldCodec<Material> {
    static std::string check(const Value& v, FieldContext& ctx);
    static void assign(Material& m, const Value& v, FieldContext& ctx);
    static Value read(const Material& m);
};

}  // namespace engine
