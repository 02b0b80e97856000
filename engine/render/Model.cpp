/*
 * Converts a model name between scene data and Model: null and an unset name stand for each other,
 * and assign leaves testing the value's kind to check.
 */
#include "engine/render/Model.h"

namespace engine {

std::string FieldCodec<Model>::check(const Value& v, FieldContext&) {
    return v.kind() == Value::Kind::Model || v.isNull() ? ""
                                                        : codec::expected("{\"model\": name}", v);
}

void FieldCodec<Model>::assign(Model& m, const Value& v, FieldContext&) {
    m.name = v.isNull() ? "" : v.asString();
}

Value FieldCodec<Model>::read(const Model& m) {
    return m ? Value::model(m.name) : Value();
}

}  // namespace engine
