/*
 * Checks, fills and writes the scene data of a material, handing each member to the codec of its
 * own type. Data must pass check before assign, which reports no errors itself.
 */
#include "engine/render/Material.h"

namespace engine {

std::string FieldCodec<Material>::check(const Value& v, FieldContext& ctx) {
    if (v.kind() != Value::Kind::Object)
        return codec::expected(
            "{\"color\": [r, g, b, a], \"mainTexture\": {\"texture\": name}, \"emission\": "
            "[r, g, b, a]}",
            v);
    // Goes through the keys that are present, so an empty object passes while a misspelt key is an
    // error. The first bad member ends the check.
    for (const auto& [key, member] : v.asObject()) {
        std::string error;
        if (key == "color" || key == "emission")
            error = FieldCodec<Color>::check(member, ctx);
        else if (key == "mainTexture")
            error = FieldCodec<Texture>::check(member, ctx);
        else
            error = "unknown material field \"" + key + "\" (color, mainTexture, emission)";
        if (!error.empty())
            return key + ": " + error;
    }
    return "";
}

// Absent members keep their value in m: data with only an emission leaves colour and texture
// alone.
void FieldCodec<Material>::assign(Material& m, const Value& v, FieldContext& ctx) {
    if (const Value* color = v.member("color"))
        FieldCodec<Color>::assign(m.color, *color, ctx);
    if (const Value* texture = v.member("mainTexture"))
        FieldCodec<Texture>::assign(m.mainTexture, *texture, ctx);
    if (const Value* emission = v.member("emission"))
        FieldCodec<Color>::assign(m.emission, *emission, ctx);
}

Value FieldCodec<Material>::read(const Material& m) {
    return Value::Object{{"color", FieldCodec<Color>::read(m.color)},
                         {"mainTexture", FieldCodec<Texture>::read(m.mainTexture)},
                         {"emission", FieldCodec<Color>::read(m.emission)}};
}

}  // namespace engine
