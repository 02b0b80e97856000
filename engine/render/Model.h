#pragma once

#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

/// A model by name (the file models/NAME.glb of the data root, known to ModelLibrary); loaded
/// when it is first drawn, so a headless run never reads it.
struct Model {
    std::string name;
    /// True when a name is set.
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Model&) const = default;
};

/// Scene data of a model: {"model": name} or null.
template <>
struct FieldCodec<Model> {
    static std::string check(const Value& v, FieldContext& ctx);
    static void assign(Model& m, const Value& v, FieldContext& ctx);
    static Value read(const Model& m);
};

}  // namespace engine
