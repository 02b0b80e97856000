/*
 * Turns core meshes and pictures into GPU objects on first use and hands the same ones back while
 * the core data lives. Lookups go by address, and an entry counts only if its weak handle still
 * locks to the object asked for. purge drops entries whose data is gone, and the destructor frees
 * the rest, which needs the GL context still current. Instances are uploaded separately, into a
 * buffer the mesh's vertex array already points at.
 */
#include "engine/render/gl/GlResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace engine::gl {
namespace {

// Interleaved vertex of the lit shader.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Locations 3..6: the model matrix columns, 7: the colour, 8: the emission, one step per
// instance.
void describeInstances() {
    const GLsizei stride = sizeof(MeshInstance);
    // A matrix attribute takes four locations, one per column of 16 bytes: column 2 is read 32
    // bytes into the instance. This relies on model being the first field of MeshInstance.
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(Vec4) * column));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, emission)));
    glVertexAttribDivisor(8, 1);
}

// Builds the vertex array with all its buffers. The instance buffer gets no storage yet;
// uploadInstances allocates it on the first call with instances.
GlMesh upload(const Mesh& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = data.positions[i];
        // Missing normals point up and missing texture coordinates are zero, so shorter arrays are
        // never read past their end.
        vertices[i].normal = i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0);
        vertices[i].uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0);
    }
    GlMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glGenBuffers(1, &mesh.instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    // Attribute pointers remember the buffer bound at the time of the call, so the instance buffer
    // must be bound just before this.
    describeInstances();
    glGenBuffers(1, &mesh.indexBuffer);
    // The index buffer binding is stored in the vertex array, so it is made while that array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = int(data.indices.size());
    // Both measures start at 0, so a mesh wholly below its origin has a top of 0. The radius is
    // taken about the origin, not the mesh's middle: a vertex at (3, 4, 0) gives 5.
    for (const Vec3& p : data.positions) {
        mesh.top = std::max(mesh.top, p.y);
        mesh.radius = std::max(mesh.radius, glm::length(p));
    }
    glBindVertexArray(0);
    return mesh;
}

unsigned uploadTexture(int width, int height, const std::uint8_t* rgba, bool srgb, bool detail) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width, height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba);
    // The minifying filters below read mip levels; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    detail ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

}  // namespace

GlResources::~GlResources() {
    for (auto& [key, entry] : meshes_)
        release(entry.gl);
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.gl);
    if (white_)
        glDeleteTextures(1, &white_);
}

// The data must not be null. The reference stays valid while other meshes are added, since map
// entries do not move, but purge may erase the entry.
GlMesh& GlResources::mesh(const std::shared_ptr<const Mesh>& data) {
    auto it = meshes_.find(data.get());
    if (it != meshes_.end() && it->second.owner.lock() == data)
        return it->second.gl;
    // The address now belongs to newer data, so the old objects are released before the entry is
    // overwritten.
    if (it != meshes_.end())
        release(it->second.gl);
    auto& entry = meshes_[data.get()];
    entry.owner = data;
    entry.gl = upload(*data);
    return entry.gl;
}

void GlResources::uploadInstances(GlMesh& mesh, const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    const auto bytes = GLsizeiptr(instances.size() * sizeof(MeshInstance));
    // Growing to twice the need means 100 instances reserve 200 slots, and the next allocation
    // waits until more than 200 are sent.
    if (instances.size() > mesh.instanceCapacity) {
        mesh.instanceCapacity = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.instanceCapacity * sizeof(MeshInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

unsigned GlResources::texture(const Texture& picture, TextureUse use) {
    // Also catches a picture with fewer bytes than its size calls for: 64 x 64 needs 16384.
    // Uploading it would read past the end of the data.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgba.size() < std::size_t(picture->width) * std::size_t(picture->height) * 4) {
        if (!white_) {
            const std::uint8_t pixel[4] = {255, 255, 255, 255};
            white_ = uploadTexture(1, 1, pixel, srgb_, false);
        }
        return white_;
    }
    auto it = textures_.find(picture.get());
    if (it != textures_.end() && it->second.owner.lock() == picture)
        return it->second.gl;
    if (it != textures_.end())
        glDeleteTextures(1, &it->second.gl);
    auto& entry = textures_[picture.get()];
    entry.owner = picture;
    const bool detail = use == TextureUse::Detail;
    // Detail values skip the sRGB conversion even in resources that use it for pictures.
    entry.gl = uploadTexture(picture->width, picture->height, picture->rgba.data(),
                             srgb_ && !detail, detail);
    return entry.gl;
}

// Erasing returns the next iterator, so the loops step forward only when they keep an entry.
void GlResources::purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            release(it->second.gl);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.gl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlResources::release(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    const GLuint buffers[3] = {mesh.vertexBuffer, mesh.indexBuffer, mesh.instanceBuffer};
    glDeleteBuffers(3, buffers);
    // Clears the names and the capacity, so a reused entry cannot refer to deleted buffers.
    mesh = GlMesh{};
}

}  // namespace engine::gl
