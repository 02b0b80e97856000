#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

/// Surface look of a mesh renderer: a colour and a main texture (both swappable).
struct Material {
    /// Base colour (multiplies the texture).
    Color color;
    /// Main texture (empty: plain colour).
    Texture mainTexture;
    bool operator==(const Material&) const = default;
};

/// Scene data of a material: {"color": [r, g, b, a], "mainTexture": {"texture": name}}, both
/// optional.
template <>
struct FieldCodec<Material> {
    static std::string check(const Value& v, FieldContext& ctx);
    static void assign(Material& m, const Value& v, FieldContext& ctx);
    static Value read(const Material& m);
};

}  // namespace engine
