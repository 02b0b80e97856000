/*
 * Turns the bytes of a binary glTF file into ModelData, or only checks them. readModel drives both
 * uses: tinygltf parses the file with callbacks that refuse outside files, then materials, the
 * nodes of one scene with their meshes, and rotation animations are converted in turn. The placed
 * table, filled while nodes are added, maps file node indices to model node indices and is what
 * the animations are resolved with, so nodes must come first. Failures travel up as false with a
 * message that gains context at the outer levels.
 */
#include "engine/render/ModelFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/FileBytes.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

// Mirrors x: glTF's right-handed frame to the engine's left-handed one.
const Mat4 kMirrorX = glm::scale(Mat4(1), Vec3(-1, 1, 1));

// Pictures of a model decode through ImageFile (rows bottom-up) or, when checking, only have
// their headers read.
bool decodeModelPicture(tinygltf::Image* image, const int index, std::string* err, std::string*,
                        int, int, const unsigned char* bytes, int size, void* decodeFlag) {
    // The picture has no file name of its own here, so its index in the file identifies it in
    // error messages.
    const std::string what = "picture " + std::to_string(index);
    if (!*static_cast<bool*>(decodeFlag)) {
        *err = ImageFile::checkBytes(bytes, std::size_t(size), what);
        // When only checking, no pixels are stored in the image. readMaterials relies on that: it
        // skips an image without pixels and leaves the material's texture unset.
        return err->empty();
    }
    TextureData picture;
    if (!ImageFile::decode(std::vector<std::uint8_t>(bytes, bytes + size), what, what, picture,
                           *err))
        return false;
    // These fields describe the pixels moved in below: four components of 8 bits, so 4 bytes per
    // pixel. readMaterials later copies width, height and pixels into a TextureData as they stand.
    image->width = picture.width;
    image->height = picture.height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(picture.rgba);
    return true;
}

// A model file names no other file: every outside file is taken to exist, so that reading it
// is refused with a message that says why.
bool assumeFileExists(const std::string&, void*) {
    return true;
}
// Returns the path unexpanded, so nothing on the host is looked up for it.
std::string keepFilePath(const std::string& path, void*) {
    return path;
}
// Returning false here makes the outside reference an error instead of a read from disk.
bool refuseReadFile(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    *err = "refers to the outside file \"" + path + "\" (a .glb must hold all its data)";
    return false;
}
bool refuseWriteFile(std::string* err, const std::string&, const std::vector<unsigned char>&,
                     void*) {
    *err = "writing is not allowed";
    return false;
}

// Reads the elements of one accessor as floats (count x components), checking its bounds.
class AccessorReader {
  public:
    // Both references are kept, so the model and the error string must outlive the reader. The
    // reading methods return false after writing the reason to that string.
    AccessorReader(const tinygltf::Model& model, std::string& error)
        : model_(model), error_(error) {}

    // Copies the elements into one packed array, whatever their spacing in the file. Two elements
    // of 3 components give 6 floats, the second starting at out[3]. Only plain float accessors
    // with exactly the requested component count are accepted; no conversion from integer types
    // takes place. Existing contents of out are replaced, so one vector can serve several reads.
    bool floats(int index, int components, std::vector<float>& out, const char* what) {
        const tinygltf::Accessor* a = accessor(index, what);
        if (!a)
            return false;
        if (a->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
            tinygltf::GetNumComponentsInType(std::uint32_t(a->type)) != components) {
            error_ = std::string(what) + " accessor " + std::to_string(index) + " is not " +
                     std::to_string(components) + " floats per element";
            return false;
        }
        // locate checks the whole range before the copy below, which therefore needs no test per
        // element.
        const std::uint8_t* base = nullptr;
        std::size_t stride = 0;
        if (!locate(*a, std::size_t(components) * 4, base, stride, what))
            return false;
        // Resizing after locate matters: the count comes from the file, and by now it is known to
        // be no larger than the buffer view's byte length.
        out.resize(a->count * std::size_t(components));
        for (std::size_t i = 0; i < a->count; ++i)
            std::memcpy(&out[i * std::size_t(components)], base + i * stride,
                        std::size_t(components) * 4);
        return true;
    }

    // Widens indices of 1, 2 or 4 bytes to 32 bits. Whether they point at existing vertices is not
    // tested here; readPrimitive does that once it knows the vertex count.
    bool indices(int index, std::vector<std::uint32_t>& out) {
        const tinygltf::Accessor* a = accessor(index, "index");
        if (!a)
            return false;
        const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a->componentType));
        const bool unsignedType = a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                  a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                  a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        if (!unsignedType || a->type != TINYGLTF_TYPE_SCALAR) {
            error_ = "index accessor " + std::to_string(index) + " is not unsigned integers";
            return false;
        }
        const std::uint8_t* base = nullptr;
        std::size_t stride = 0;
        if (!locate(*a, std::size_t(size), base, stride, "index"))
            return false;
        out.resize(a->count);
        for (std::size_t i = 0; i < a->count; ++i) {
            // Starting from zero clears the high bytes that a short index does not fill: the two
            // bytes 0x2C 0x01 become 300.
            std::uint32_t v = 0;
            std::memcpy(&v, base + i * stride, std::size_t(size));  // little-endian host
            out[i] = v;
        }
        return true;
    }

  private:
    // Looks up an accessor by its file index, returning null with an error for a bad index or
    // sparse storage. The pointer refers into the model and is not owned by the caller.
    const tinygltf::Accessor* accessor(int index, const char* what) {
        if (index < 0 || std::size_t(index) >= model_.accessors.size()) {
            error_ = std::string("no ") + what + " accessor " + std::to_string(index);
            return nullptr;
        }
        const tinygltf::Accessor& a = model_.accessors[std::size_t(index)];
        if (a.sparse.isSparse) {
            error_ = std::string(what) + " accessor " + std::to_string(index) +
                     " is sparse (not supported)";
            return nullptr;
        }
        return &a;
    }

    // Finds the first byte of an accessor's data and the distance between its elements, after
    // following accessor to view to buffer and testing each index. On success the elements from
    // base onwards lie inside both the view and the buffer.
    bool locate(const tinygltf::Accessor& a, std::size_t elementSize, const std::uint8_t*& base,
                std::size_t& stride, const char* what) {
        if (a.bufferView < 0 || std::size_t(a.bufferView) >= model_.bufferViews.size()) {
            error_ = std::string(what) + " accessor has no buffer view";
            return false;
        }
        const tinygltf::BufferView& view = model_.bufferViews[std::size_t(a.bufferView)];
        if (view.buffer < 0 || std::size_t(view.buffer) >= model_.buffers.size()) {
            error_ = std::string(what) + " buffer view has no buffer";
            return false;
        }
        const std::vector<unsigned char>& data = model_.buffers[std::size_t(view.buffer)].data;
        // A stride of 0 means tightly packed elements, so the element size is used: 12 bytes for
        // three floats. A larger stride occurs when attributes are interleaved.
        stride = view.byteStride ? view.byteStride : elementSize;
        // More elements than bytes cannot fit (and would overflow the size below).
        if (a.count > view.byteLength || stride > view.byteLength) {
            error_ = std::string(what) + " accessor reaches past its buffer";
            return false;
        }
        const std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own size, not a full stride. Three 12-byte positions
        // with a stride of 32 span 2 * 32 + 12 = 76 bytes. An empty accessor spans 0, which also
        // keeps count - 1 from wrapping around.
        const std::size_t span = a.count == 0 ? 0 : (a.count - 1) * stride + elementSize;
        // Three conditions must hold: elements do not overlap, the view ends inside the buffer,
        // and the accessor ends inside the view.
        if (stride < elementSize || view.byteOffset + view.byteLength > data.size() ||
            a.byteOffset + span > view.byteLength) {
            error_ = std::string(what) + " accessor reaches past its buffer";
            return false;
        }
        base = data.data() + start;
        return true;
    }

    const tinygltf::Model& model_;
    std::string& error_;
};

// Per-vertex normals from the faces around each vertex, for meshes that carry none.
void faceNormals(Mesh& mesh) {
    // Sums start at zero, one per vertex. The indices must already be range-checked and in their
    // final winding, since they are used unchecked and their order decides which way a normal
    // points.
    mesh.normals.assign(mesh.positions.size(), Vec3(0));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        // The cross product is left unnormalised on purpose of weighting: its length is twice the
        // triangle's area, so large faces pull a shared vertex's normal more than small ones.
        const Vec3 n = glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                  mesh.positions[mesh.indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k)
            mesh.normals[mesh.indices[t + std::size_t(k)]] += n;
    }
    // A vertex used by no face, or whose faces cancel out, has a zero sum that cannot be
    // normalised; it gets the up direction instead of NaN.
    for (Vec3& n : mesh.normals)
        n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
}

bool readPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Mesh& mesh,
                   std::string& error) {
    // A mode of -1 is taken as unset, for which glTF's default is a triangle list. Strips, fans,
    // lines and points are refused because the code below reads indices in threes.
    if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        error = "a primitive is not a triangle list (mode " + std::to_string(primitive.mode) + ")";
        return false;
    }
    AccessorReader reader(model, error);
    auto attribute = [&](const char* key) {
        auto it = primitive.attributes.find(key);
        // An absent attribute becomes -1, which the tests below use to tell optional attributes
        // from present ones.
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    std::vector<float> values;
    if (attribute("POSITION") < 0) {
        error = "a primitive has no POSITION";
        return false;
    }
    if (!reader.floats(attribute("POSITION"), 3, values, "POSITION"))
        return false;
    // Negating x moves the vertex to the engine's frame: (2, 1, 3) becomes (-2, 1, 3). Normals
    // below get the same treatment so that they stay perpendicular to the mirrored surface.
    for (std::size_t i = 0; i + 2 < values.size(); i += 3)
        mesh.positions.emplace_back(-values[i], values[i + 1], values[i + 2]);
    if (attribute("NORMAL") >= 0) {
        if (!reader.floats(attribute("NORMAL"), 3, values, "NORMAL"))
            return false;
        for (std::size_t i = 0; i + 2 < values.size(); i += 3)
            mesh.normals.emplace_back(-values[i], values[i + 1], values[i + 2]);
    }
    if (attribute("TEXCOORD_0") >= 0) {
        if (!reader.floats(attribute("TEXCOORD_0"), 2, values, "TEXCOORD_0"))
            return false;
        // glTF's v runs down the picture; pictures here start at the bottom row.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            mesh.uvs.emplace_back(values[i], 1.0f - values[i + 1]);
    }
    // Normals and texture coordinates are either absent or given once per vertex, so one index can
    // address all three arrays.
    if ((!mesh.normals.empty() && mesh.normals.size() != mesh.positions.size()) ||
        (!mesh.uvs.empty() && mesh.uvs.size() != mesh.positions.size())) {
        error = "a primitive's attributes differ in count";
        return false;
    }
    if (primitive.indices >= 0) {
        if (!reader.indices(primitive.indices, mesh.indices))
            return false;
    } else {
        // Without an index accessor the vertices are used in order, so triangle 0 is (0, 1, 2).
        // From here on the mesh is indexed either way.
        for (std::uint32_t i = 0; i < mesh.positions.size(); ++i)
            mesh.indices.push_back(i);
    }
    if (mesh.indices.size() % 3 != 0) {
        error = "a primitive's index count is not a multiple of 3";
        return false;
    }
    // This must precede faceNormals, which indexes positions without testing.
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.positions.size()) {
            error = "a primitive's index " + std::to_string(index) + " is past its vertices";
            return false;
        }
    }
    // Mirroring turned the faces inside out; swapping two corners turns them back.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    // Runs after the swap, so that the generated normals follow the final winding and point out of
    // the surface.
    if (mesh.normals.empty())
        faceNormals(mesh);
    return true;
}

// Missing components default to 1, so an empty list gives opaque white and three numbers give an
// opaque colour.
Color colorOf(const std::vector<double>& v) {
    return Color{v.size() > 0 ? float(v[0]) : 1.0f, v.size() > 1 ? float(v[1]) : 1.0f,
                 v.size() > 2 ? float(v[2]) : 1.0f, v.size() > 3 ? float(v[3]) : 1.0f};
}

// Materials keep their file order, because mesh parts refer to them by file index. out.name must
// be set beforehand, as it goes into the texture names.
bool readMaterials(const tinygltf::Model& model, ModelData& out, std::string& error) {
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        const tinygltf::Material& m = model.materials[i];
        ModelMaterial material;
        material.baseColor = colorOf(m.pbrMetallicRoughness.baseColorFactor);
        if (m.emissiveFactor.size() == 3)
            material.emissive = Vec3(float(m.emissiveFactor[0]), float(m.emissiveFactor[1]),
                                     float(m.emissiveFactor[2]));
        // The index leads to a texture, whose source in turn names the image; both steps are
        // tested before use. A negative index means the material has no base picture.
        const int texture = m.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) {
            if (std::size_t(texture) >= model.textures.size() ||
                model.textures[std::size_t(texture)].source < 0 ||
                std::size_t(model.textures[std::size_t(texture)].source) >= model.images.size()) {
                error = "material " + std::to_string(i) + " names a missing texture";
                return false;
            }
            const tinygltf::Image& image =
                model.images[std::size_t(model.textures[std::size_t(texture)].source)];
            // Pixels are present only when pictures were decoded.
            if (!image.image.empty())
                material.baseTexture = std::make_shared<const TextureData>(
                    TextureData{out.name + "/" + std::to_string(texture), image.width, image.height,
                                image.image});
        }
        out.materials.push_back(std::move(material));
    }
    return true;
}

Mat4 nodeMatrix(const tinygltf::Node& node) {
    Mat4 m(1);
    if (node.matrix.size() == 16) {
        // Both glTF and glm store matrices by column, so i / 4 is the column and i % 4 the row:
        // element 13 goes to m[3][1], the y translation.
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = float(node.matrix[std::size_t(i)]);
    } else {
        // Each step multiplies on the right, giving translation * rotation * scale, so a point is
        // scaled first and moved last. Absent properties leave the identity in place. glTF stores
        // a quaternion as x, y, z, w, while the Quat constructor takes w first.
        if (node.translation.size() == 3)
            m = glm::translate(m, Vec3(float(node.translation[0]), float(node.translation[1]),
                                       float(node.translation[2])));
        if (node.rotation.size() == 4)
            m *= glm::mat4_cast(Quat(float(node.rotation[3]), float(node.rotation[0]),
                                     float(node.rotation[1]), float(node.rotation[2])));
        if (node.scale.size() == 3)
            m = glm::scale(m,
                           Vec3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2])));
    }
    // Mirroring on both sides expresses the same transform in the engine's frame: a move of (2, 0,
    // 0) becomes (-2, 0, 0). The mirror is its own inverse, so inner mirrors cancel when parent
    // and child matrices are multiplied.
    return kMirrorX * m * kMirrorX;
}

// Adds a node and its children depth first (parents before children), noting where each file
// node went in placed; false on a loop or a bad index.
bool addNode(const tinygltf::Model& model, int index, int parent, ModelData& out,
             std::vector<int>& placed, std::string& error) {
    if (index < 0 || std::size_t(index) >= model.nodes.size() || placed[std::size_t(index)] >= 0) {
        error = "node " + std::to_string(index) + " is missing or appears twice";
        return false;
    }
    // Marking the node before visiting its children is what stops a loop: reaching it again finds
    // an entry that is no longer -1. The current size is the index this node will get, as nothing
    // else is added before its push below.
    placed[std::size_t(index)] = int(out.nodes.size());
    const tinygltf::Node& node = model.nodes[std::size_t(index)];
    ModelNode added;
    added.name = node.name;
    added.parent = parent;
    added.local = nodeMatrix(node);
    if (node.mesh >= 0) {
        if (std::size_t(node.mesh) >= model.meshes.size()) {
            error = "node \"" + node.name + "\" names a missing mesh";
            return false;
        }
        for (const tinygltf::Primitive& primitive :
             model.meshes[std::size_t(node.mesh)].primitives) {
            auto mesh = std::make_shared<Mesh>();
            if (!readPrimitive(model, primitive, *mesh, error)) {
                error = "mesh of node \"" + node.name + "\": " + error;
                return false;
            }
            // A material of -1 passes and means the renderer's own material.
            if (primitive.material >= int(model.materials.size())) {
                error = "mesh of node \"" + node.name + "\" names a missing material";
                return false;
            }
            added.parts.push_back({std::move(mesh), primitive.material});
        }
    }
    // The node goes in before its children, which need its index as their parent. An index is kept
    // rather than a reference because adding children can reallocate the vector.
    out.nodes.push_back(std::move(added));
    const int self = int(out.nodes.size()) - 1;
    for (int child : node.children) {
        if (!addNode(model, child, self, out, placed, error))
            return false;
    }
    return true;
}

// One rotation track of an animation from its channel; false with an error on bad data.
bool readTrack(const tinygltf::Model& model, const tinygltf::Animation& animation,
               const tinygltf::AnimationChannel& channel, const std::vector<int>& placed,
               ModelTrack& track, std::string& error) {
    const std::string what = "animation \"" + animation.name + "\"";
    // A channel pairs a target node with a sampler, and the sampler names the accessors for key
    // times and values.
    if (channel.sampler < 0 || std::size_t(channel.sampler) >= animation.samplers.size()) {
        error = what + " names a missing sampler";
        return false;
    }
    const tinygltf::AnimationSampler& sampler = animation.samplers[std::size_t(channel.sampler)];
    if (sampler.interpolation != "LINEAR") {
        error = what + ": " + sampler.interpolation + " interpolation is not supported";
        return false;
    }
    // placed still holds -1 for nodes outside the loaded scene, which have no model node to turn.
    if (channel.target_node < 0 || std::size_t(channel.target_node) >= placed.size() ||
        placed[std::size_t(channel.target_node)] < 0) {
        error = what + " turns a node that is not in the scene";
        return false;
    }
    const tinygltf::Node& node = model.nodes[std::size_t(channel.target_node)];
    // Such a node has no separate translation and scale for the track to keep while the rotation
    // changes.
    if (node.matrix.size() == 16) {
        error = what + " turns node \"" + node.name + "\", which is placed by a matrix";
        return false;
    }
    AccessorReader reader(model, error);
    std::vector<float> times, rotations;
    if (!reader.floats(sampler.input, 1, times, "animation time") ||
        !reader.floats(sampler.output, 4, rotations, "animation rotation"))
        return false;
    // At least one key is required because readAnimations takes the last time. Equal neighbouring
    // times pass the order test. Three keys need 12 rotation floats.
    if (times.empty() || rotations.size() != times.size() * 4 ||
        !std::is_sorted(times.begin(), times.end())) {
        error = what + " needs as many rotations as rising key times";
        return false;
    }
    track.node = placed[std::size_t(channel.target_node)];
    // The translation is mirrored like the vertices, but the scale stays as it is, since mirroring
    // both sides of a pure scale changes nothing.
    if (node.translation.size() == 3)
        track.translation = Vec3(-float(node.translation[0]), float(node.translation[1]),
                                 float(node.translation[2]));
    if (node.scale.size() == 3)
        track.scale = Vec3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
    track.times = std::move(times);
    // A turn mirrored across x turns the other way about y and z.
    for (std::size_t i = 0; i + 3 < rotations.size(); i += 4)
        track.rotations.push_back(glm::normalize(
            Quat(rotations[i + 3], rotations[i], -rotations[i + 1], -rotations[i + 2])));
    return true;
}

// The animations' node rotations (other animated properties are left out).
bool readAnimations(const tinygltf::Model& model, const std::vector<int>& placed, ModelData& out,
                    std::string& error) {
    for (const tinygltf::Animation& animation : model.animations) {
        ModelAnimation read;
        read.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // An animation without rotation channels is still added, with no tracks and a length
            // of 0, so it can be found by name.
            if (channel.target_path != "rotation")
                continue;
            ModelTrack track;
            if (!readTrack(model, animation, channel, placed, track, error))
                return false;
            // Times are sorted, so the last is the track's largest: tracks ending at 1.5 and 2
            // seconds give a length of 2.
            read.length = std::max(read.length, track.times.back());
            read.tracks.push_back(std::move(track));
        }
        out.animations.push_back(std::move(read));
    }
    return true;
}

bool readModel(const std::string& path, const std::string& name, ModelData& out, bool decode,
               std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileBytes::read(path, "model", bytes, error))
        return false;
    // A binary glTF file starts with a 12-byte header whose first four bytes are the magic text;
    // the size test keeps the comparison inside the data.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "glTF", 4) != 0) {
        error = path + ": not a binary glTF file (no glTF header)";
        return false;
    }
    tinygltf::TinyGLTF loader;
    // The loader holds a pointer to this call's decode parameter, which stays valid because the
    // loader is local too.
    loader.SetImageLoader(decodeModelPicture, &decode);
    loader.SetFsCallbacks(tinygltf::FsCallbacks{assumeFileExists, keepFilePath, refuseReadFile,
                                                refuseWriteFile, nullptr});
    tinygltf::Model model;
    std::string err, warn;
    if (!loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                     static_cast<unsigned int>(bytes.size()))) {
        // The loader's message can end in line breaks, which are trimmed below so that the error
        // stays tidy when shown or logged.
        error = path + ": " + (err.empty() ? "not a readable glTF file" : err);
        while (!error.empty() && (error.back() == '\n' || error.back() == ' '))
            error.pop_back();
        return false;
    }
    // From here on out is overwritten, so after a later failure it can hold part of a model and
    // should not be used.
    out = ModelData{};
    out.name = name;
    if (!readMaterials(model, out, error)) {
        error = path + ": " + error;
        return false;
    }
    if (model.scenes.empty()) {
        error = path + ": the file has no scene";
        return false;
    }
    // Without a default scene the first one is taken.
    const std::size_t scene = model.defaultScene >= 0 ? std::size_t(model.defaultScene) : 0;
    if (scene >= model.scenes.size()) {
        error = path + ": the default scene is missing";
        return false;
    }
    // One entry per file node, -1 until addNode places it. The table is shared by all root nodes,
    // so a node reachable from two roots is refused.
    std::vector<int> placed(model.nodes.size(), -1);
    for (int node : model.scenes[scene].nodes) {
        if (!addNode(model, node, -1, out, placed, error)) {
            error = path + ": " + error;
            return false;
        }
    }
    if (!readAnimations(model, placed, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

bool ModelFile::load(const std::string& path, const std::string& name, ModelData& out,
                     std::string& error) {
    return readModel(path, name, out, true, error);
}

std::string ModelFile::check(const std::string& path) {
    ModelData model;
    std::string error;
    // The result is read from the error text, so the returned flag is not needed, and the model
    // built along the way is dropped.
    readModel(path, "", model, false, error);
    return error;
}

}  // namespace engine
