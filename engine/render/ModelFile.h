#pragma once

#include <string>

#include "engine/render/ModelData.h"

namespace engine {

/// glTF 2.0 binary files (.glb) turned into models: meshes (triangles with positions, normals
/// and texture coordinates), materials (base colour, base-colour picture, emission), the
/// node hierarchy of the default scene and the animations' linearly blended node rotations.
/// Geometry is converted from glTF's right-handed frame to the engine's left-handed one by
/// mirroring x. A file refers to nothing outside itself.
class ModelFile {
  public:
    /// Reads a .glb file with its pictures decoded; false with an error naming the file.
    static bool load(const std::string& path, const std::string& name, ModelData& out,
                     std::string& error);
    /// Reads a .glb file checking its pictures by their headers only; "" when it is fine.
    static std::string check(const std::string& path);
};

}  // namespace engine
