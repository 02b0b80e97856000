#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// A list entry that scene data fills either with a spawn template ({"template": name}) or with
/// a scene object ({"ref": path}); an aircraft's effect list mixes both.
struct ObjectOrTemplate {
    /// The scene object, when the entry names one.
    engine::Ref<engine::GameObject> object;
    /// The spawn template, when the entry names one.
    engine::Template templ;

    /// Spawns the template at a pose and returns the copy; throws MissingReference naming what
    /// when the entry holds no template.
    engine::GameObject* spawn(const engine::Vec3& position, const engine::Quat& rotation,
                              const std::string& what) const;
};

}  // namespace game

namespace engine {

/// Scene data of an ObjectOrTemplate: a template, a reference or null.
template <>
struct FieldCodec<game::ObjectOrTemplate> {
    static std::string check(const Value& v, FieldContext& ctx) {
        if (v.kind() == Value::Kind::Template)
            return FieldCodec<Template>::check(v, ctx);
        if (v.kind() == Value::Kind::Ref || v.isNull())
            return FieldCodec<Ref<GameObject>>::check(v, ctx);
        return codec::expected("{\"template\": name} or {\"ref\": path}", v);
    }
    static void assign(game::ObjectOrTemplate& m, const Value& v, FieldContext& ctx) {
        m = {};
        if (v.kind() == Value::Kind::Template)
            FieldCodec<Template>::assign(m.templ, v, ctx);
        else
            FieldCodec<Ref<GameObject>>::assign(m.object, v, ctx);
    }
    static Value read(const game::ObjectOrTemplate& m) {
        return m.templ ? FieldCodec<Template>::read(m.templ)
                       : FieldCodec<Ref<GameObject>>::read(m.object);
    }
};

}  // namespace engine
