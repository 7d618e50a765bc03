/*
 * Converts between a plain list of triangles and binary glTF. WriteGlb merges equal vertices,
 * appends one block of data per attribute and then the indices to a single buffer, and describes
 * each block by a view and an accessor of its own. ReadGlb relies on exactly that layout, which is
 * why it first checks the generator name that WriteGlb left in the file. Both walk the same
 * attribute table, so a change there affects writing and reading alike.
 */
#include "bake/model/glb_file.h"

#include <tiny_gltf.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <ranges>
#include <stdexcept>

namespace shelvora::bake {
namespace {

using Index = std::uint16_t;

// ReadGlb refuses files with another name here, so changing it shuts out models that are already
// baked.
constexpr const char* kGenerator = "shelvora-bake";
constexpr std::pair<const char*, glm::vec3 Vertex::*> kAttributes[] = {
    {"POSITION", &Vertex::position}, {"NORMAL", &Vertex::normal}, {"COLOR_0", &Vertex::color}};

struct IndexedMesh {
  std::vector<Vertex> vertices;
  std::vector<Index> indices;
};

// Vertices are merged if all nine numbers are equal. Corners at a crease differ in their normals
// and therefore stay separate, which keeps the edge sharp. Indices follow the order of the
// triangles, so ReadGlb gets them back in the same order.
IndexedMesh ShareVertices(const Mesh& mesh) {
  IndexedMesh result;
  std::map<std::array<float, 9>, Index> known;
  for (const Vertex& vertex : std::views::join(mesh)) {
    // The new index is the number of vertices so far, that is, the place where the vertex is about
    // to go. The bit cast compiles only as long as a Vertex is exactly nine floats.
    const auto [entry, added] = known.emplace(std::bit_cast<std::array<float, 9>>(vertex), result.vertices.size());
    if (added) result.vertices.push_back(vertex);
    result.indices.push_back(entry->second);
  }
  // At most 65535 vertices keep the highest index at 65534, as glTF reserves 65535. Indices that
  // wrapped round in the loop are discarded by this throw.
  if (result.vertices.size() > std::numeric_limits<Index>::max()) throw std::runtime_error("too many vertices");
  return result;
}

/// Stores indices or vectors in the model's buffer and returns the number of their accessor.
template <typename T>
int Store(tinygltf::Model& model, const std::vector<T>& values) {
  constexpr bool kIndices = std::is_same_v<T, Index>;
  std::vector<unsigned char>& data = model.buffers[0].data;
  tinygltf::BufferView& view = model.bufferViews.emplace_back();
  view.buffer = 0;
  // The block starts where the buffer ends, without padding. Floats must start at a multiple of
  // four bytes, so blocks of vectors, 12 bytes each, have to come before the indices of two bytes.
  view.byteOffset = data.size();
  view.byteLength = values.size() * sizeof(T);
  view.target = kIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
  data.resize(view.byteOffset + view.byteLength);
  std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);

  tinygltf::Accessor& accessor = model.accessors.emplace_back();
  accessor.bufferView = model.bufferViews.size() - 1;
  accessor.count = values.size();
  accessor.componentType = kIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.type = kIndices ? TINYGLTF_TYPE_SCALAR : TINYGLTF_TYPE_VEC3;
  return model.accessors.size() - 1;
}

// Takes the whole view as tightly packed values, which fits what Store writes: one accessor per
// view, starting at its first byte. T must be the type that was stored.
template <typename T>
std::vector<T> Load(const tinygltf::Model& model, int accessor) {
  const tinygltf::BufferView& view = model.bufferViews.at(model.accessors.at(accessor).bufferView);
  std::vector<T> values(view.byteLength / sizeof(T));
  std::memcpy(values.data(), &model.buffers.at(view.buffer).data.at(view.byteOffset), values.size() * sizeof(T));
  return values;
}

}  // namespace

void WriteGlb(const Mesh& mesh, const std::filesystem::path& file) {
  const IndexedMesh indexed = ShareVertices(mesh);
  tinygltf::Model model;
  model.asset.generator = kGenerator;
  // Store appends to buffer 0, so it has to exist before the first call.
  model.buffers.emplace_back();
  model.nodes.emplace_back().mesh = 0;
  model.scenes.emplace_back().nodes = {0};
  model.defaultScene = 0;
  // Without a material of its own, other viewers show the model as metal.
  model.materials.emplace_back().pbrMetallicRoughness.metallicFactor = 0;

  tinygltf::Primitive& primitive = model.meshes.emplace_back().primitives.emplace_back();
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.material = 0;
  for (const auto& [name, member] : kAttributes) {
    std::vector<glm::vec3> values;
    for (const Vertex& vertex : indexed.vertices) values.push_back(vertex.*member);
    primitive.attributes[name] = Store(model, values);
  }
  primitive.indices = Store(model, indexed.indices);

  const auto [min, max] = BoundsOf(mesh);
  // glTF demands these limits for positions. The reference is taken after the last call of Store,
  // because a growing accessor list would invalidate it.
  tinygltf::Accessor& positions = model.accessors[primitive.attributes["POSITION"]];
  positions.minValues = {min.x, min.y, min.z};
  positions.maxValues = {max.x, max.y, max.z};

  std::ofstream out(file, std::ios::binary);
  tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, out, /*prettyPrint=*/false, /*writeBinary=*/true);
  // Covers a file that could not be opened as well as a failed write. Without the flush, an error
  // in the last bytes would pass unnoticed in the destructor.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

Mesh ReadGlb(const std::filesystem::path& file) {
  tinygltf::Model model;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning, file)) {
    throw std::runtime_error(file.string() + ": " + error);
  }
  if (model.asset.generator != kGenerator) throw std::runtime_error(file.string() + " is not a baked model");

  const tinygltf::Primitive& primitive = model.meshes.at(0).primitives.at(0);
  const std::vector<Index> indices = Load<Index>(model, primitive.indices);
  Mesh mesh(indices.size() / 3);
  for (const auto& [name, member] : kAttributes) {
    const std::vector<glm::vec3> values = Load<glm::vec3>(model, primitive.attributes.at(name));
    // Index 7, for example, fills corner 1 of triangle 2. An index beyond the stored values
    // throws.
    for (size_t i = 0; i < mesh.size() * 3; ++i) mesh[i / 3][i % 3].*member = values.at(indices[i]);
  }
  return mesh;
}

}  // namespace shelvora::bake
