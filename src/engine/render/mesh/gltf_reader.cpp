/*
 * Turns a binary glTF file into one MeshData. The Reader loads the file and decodes its images,
 * then walks the scene's nodes from the roots, multiplying transforms on the way down, and appends
 * each triangle primitive to one shared mesh, already in left-handed space. Indices are shifted by
 * the number of vertices that came before. References out of range are left to the checked at(),
 * whose exception ReadGltf turns into a ResourceError, as it does with other standard exceptions.
 */
#include "engine/render/mesh/gltf_reader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace shelvora {
namespace {

// The roots are at depth 0. Without this limit, a node that is its own descendant would recurse
// until the stack runs out.
constexpr int kDeepestNode = 64;

template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  // Normalized integers map their full range to 0..1: a byte of 51 gives 51 / 255 = 0.2.
  return normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<std::uint32_t>(bytes, accessor.normalized);
    default:
      throw std::runtime_error("an accessor's kind of number is not supported");
  }
}

Mat4 TransformOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
  glm::dmat4 transform(1);
  if (const auto& t = node.translation; t.size() == 3) transform = glm::translate(transform, {t[0], t[1], t[2]});
  // glTF stores a quaternion as x, y, z, w, while this constructor takes w first. The order of the
  // steps matters too: a point is scaled, then rotated, then moved.
  if (const auto& r = node.rotation; r.size() == 4) transform *= glm::mat4_cast(glm::dquat(r[3], r[0], r[1], r[2]));
  if (const auto& s = node.scale; s.size() == 3) transform = glm::scale(transform, {s[0], s[1], s[2]});
  return transform;
}

/// Keeps an image's bytes as they are in the file, for Texture to decode.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
  image->image.assign(bytes, bytes + size);
  return true;
}

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImage, nullptr);
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromFile(&_model, &error, &warning, file)) throw std::runtime_error(error);
    for (const tinygltf::Image& image : _model.images) {
      _images.push_back(Texture::Decode({image.image.begin(), image.image.end()}, "an image"));
    }
  }

  MeshData Read() && {
    const Mat4 toLeftHanded = glm::scale(Mat4(1), {1, 1, -1});
    // A defaultScene of -1 means that the file names none; then the first one is read.
    for (const int node : _model.scenes.at(std::max(_model.defaultScene, 0)).nodes) AddNode(node, toLeftHanded, 0);
    if (_mesh.indices.empty()) throw std::runtime_error("has no triangles");
    return std::move(_mesh);
  }

 private:
  /// Components that the accessor lacks are 1.
  std::vector<Vec4> Values(int index) const {
    const tinygltf::Accessor& accessor = _model.accessors.at(index);
    const tinygltf::BufferView& view = _model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = _model.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
    // ByteStride gives -1 for an invalid layout, which would become a huge offset once multiplied
    // by the unsigned i.
    if (stride <= 0 || accessor.sparse.isSparse) throw std::runtime_error("an accessor's layout is not supported");

    std::vector<Vec4> values;
    for (std::size_t i = 0; i < accessor.count; ++i) {
      const std::size_t start = view.byteOffset + accessor.byteOffset + i * stride;
      // The first test keeps the unsigned subtraction from wrapping around. Both run for each
      // value, so a count that is too large fails at the buffer's end.
      if (start > bytes.size() || bytes.size() - start < static_cast<std::size_t>(components) * componentSize) {
        throw std::runtime_error("an accessor reaches past its buffer");
      }
      Vec4& value = values.emplace_back(1);
      for (int c = 0; c < components; ++c) value[c] = ReadComponent(&bytes[start + c * componentSize], accessor);
    }
    return values;
  }

  /// Exactly `count` values, which are `fallback` where the primitive has none.
  std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const std::string& name, std::size_t count,
                              Vec4 fallback) const {
    std::vector<Vec4> values;
    if (primitive.attributes.contains(name)) values = Values(primitive.attributes.at(name));
    // Cuts a longer list as well as filling up a shorter one, so the mesh's vertex lists stay of
    // one length.
    values.resize(count, fallback);
    return values;
  }

  std::vector<std::uint32_t> Indices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
    std::vector<std::uint32_t> indices;
    if (primitive.indices < 0) {
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0);
      return indices;
    }
    for (const Vec4 index : Values(primitive.indices)) {
      // Written as a negated condition so that NaN, possible in a float accessor, is turned away
      // too.
      if (!(index.x >= 0 && index.x < vertexCount)) throw std::runtime_error("an index names no vertex");
      indices.push_back(static_cast<std::uint32_t>(index.x));
    }
    return indices;
  }

  void AddNode(int index, const Mat4& parent, int depth) {
    if (depth > kDeepestNode) throw std::runtime_error("its nodes form a loop");
    const tinygltf::Node& node = _model.nodes.at(index);
    const Mat4 transform = parent * TransformOf(node);
    for (const int child : node.children) AddNode(child, transform, depth + 1);
    if (node.mesh < 0) return;
    for (const tinygltf::Primitive& primitive : _model.meshes.at(node.mesh).primitives) {
      if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddPrimitive(primitive, transform);
    }
  }

  void AddPrimitive(const tinygltf::Primitive& primitive, const Mat4& transform) {
    const auto surface = primitive.material < 0 ? tinygltf::PbrMetallicRoughness()
                                                : _model.materials.at(primitive.material).pbrMetallicRoughness;
    const Vec4 baseColor = glm::make_vec4(surface.baseColorFactor.data());
    const std::vector<Vec4> positions = Values(primitive.attributes.at("POSITION"));
    const std::size_t count = positions.size();
    const auto firstVertex = static_cast<std::uint32_t>(_mesh.positions.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling:
    // for a scale of (2, 1, 1) it scales by (0.5, 1, 1).
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));

    for (const Vec4 position : positions) _mesh.positions.emplace_back(transform * Vec4(Vec3(position), 1));
    // Missing normals start at zero, as AddTriangle adds to them.
    for (const Vec4 normal : Attribute(primitive, "NORMAL", count, Vec4(0))) {
      _mesh.normals.push_back(normalTransform * Vec3(normal));
    }
    for (const Vec4 color : Attribute(primitive, "COLOR_0", count, Vec4(1))) _mesh.colors.push_back(color * baseColor);
    for (const Vec4 uv : Attribute(primitive, "TEXCOORD_0", count, Vec4(0))) _mesh.uvs.emplace_back(uv);

    const int texture = surface.baseColorTexture.index;
    BeginPart(texture < 0 ? nullptr : _images.at(_model.textures.at(texture).source));
    // glTF's front faces run counter-clockwise, and they still look so once z is negated for
    // left-handed space, so two corners are swapped to get the clockwise order of MeshData. A node
    // that mirrors once more makes the determinant positive, and its corners are already in order.
    const bool mirrored = glm::determinant(transform) < 0;
    const std::vector<std::uint32_t> indices = Indices(primitive, count);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      glm::uvec3 corners = glm::uvec3(indices[i], indices[i + 1], indices[i + 2]) + firstVertex;
      if (mirrored) std::swap(corners.y, corners.z);
      AddTriangle(corners, primitive.attributes.contains("NORMAL"));
    }
    // Runs after all triangles have added their share. The length is tested because normalizing
    // zero gives NaN: a vertex without a normal that no triangle with an area uses gets kUp.
    for (Vec3& normal : std::span(_mesh.normals).subspan(firstVertex)) {
      normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
    }
  }

  void BeginPart(const Asset<Texture>& texture) {
    // Parts join only when they follow each other: textures A, A, B, A make three parts.
    if (!_mesh.parts.empty() && _mesh.parts.back().texture == texture) return;
    _mesh.parts.push_back({static_cast<std::uint32_t>(_mesh.indices.size()), 0, texture});
  }

  void AddTriangle(glm::uvec3 corners, bool hasNormals) {
    const Vec3 origin = _mesh.positions[corners.x];
    // Left at its full length, twice the triangle's area, so larger triangles weigh more in a
    // shared vertex's normal. It points outwards only for clockwise corners, so the swap in
    // AddPrimitive must come first.
    const Vec3 facing = glm::cross(_mesh.positions[corners.y] - origin, _mesh.positions[corners.z] - origin);
    for (const std::uint32_t corner : {corners.x, corners.y, corners.z}) {
      _mesh.indices.push_back(corner);
      if (!hasNormals) _mesh.normals[corner] += facing;
    }
    _mesh.parts.back().indexCount += 3;
  }

  tinygltf::Model _model;
  std::vector<Asset<Texture>> _images;
  MeshData _mesh;
};

}  // namespace

MeshData ReadGltf(const std::filesystem::path& file) {
  try {
    return Reader(file).Read();
  } catch (const std::out_of_range&) {
    // Must be caught before std::exception, its base, whose handler would otherwise take it.
    throw ResourceError(file, "refers to something that it does not hold");
  } catch (const std::exception& error) {
    throw ResourceError(file, error.what());
  }
}

}  // namespace shelvora
