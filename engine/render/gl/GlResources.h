#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

/// A mesh uploaded to the GPU with its own per-instance buffer (model matrix and colour).
struct GlMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned instanceBuffer = 0;
    int indexCount = 0;
    /// Highest vertex above the mesh origin (the terrain tint's scale).
    float top = 0;
    /// Farthest vertex from the mesh origin (a bounding sphere about it).
    float radius = 0;
    /// Instance slots the instance buffer holds now.
    std::size_t instanceCapacity = 0;
};

/// One drawn copy of a mesh: its model matrix, colour and the light it gives off (sRGB), as
/// the lit shader reads them.
struct MeshInstance {
    Mat4 model{1};
    Vec4 color{1};
    Vec4 emission{0, 0, 0, 1};
};

/// What a texture holds: a picture (colours, read as sRGB where the resources say so, filtered
/// between mip levels) or detail values (read as they are, from the nearest mip level: cheaper
/// for the software driver, alike to the eye for noise).
enum class TextureUse { Picture, Detail };

/// The meshes and pictures in use, uploaded once and released when their core data is gone.
/// Keyed by the core data's address; a weak handle tells a reused address from the same data.
class GlResources {
  public:
    /// srgbPictures: pictures are uploaded as sRGB textures (the lit scene), else as plain
    /// values (the overlay, which blends in sRGB).
    explicit GlResources(bool srgbPictures) : srgb_(srgbPictures) {}
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;
    ~GlResources();

    /// The uploaded form of a mesh.
    GlMesh& mesh(const std::shared_ptr<const Mesh>& data);
    /// Uploads instances into a mesh's instance buffer (grown as needed).
    void uploadInstances(GlMesh& mesh, const std::vector<MeshInstance>& instances);
    /// The GL texture of a picture; a white one for an empty picture. The use counts at upload.
    unsigned texture(const Texture& picture, TextureUse use = TextureUse::Picture);
    /// Releases what belongs to data that no longer exists.
    void purge();

  private:
    template <class Data, class Gl>
    struct Entry {
        std::weak_ptr<const Data> owner;
        Gl gl;
    };
    void release(GlMesh& mesh);
    std::map<const Mesh*, Entry<Mesh, GlMesh>> meshes_;
    std::map<const TextureData*, Entry<TextureData, unsigned>> textures_;
    unsigned white_ = 0;
    bool srgb_ = false;
};

}  // namespace engine::gl
