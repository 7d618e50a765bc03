/*
 * Builds the built-in shapes or reads a model file, and brings either into the form that MeshData
 * describes. The builders may leave out colours and parts, as the constructor fills the vertex
 * lists up to the number of positions, adds a part for all indices and measures the box. After
 * that only _channel3 changes, and _revision counts how often.
 */
#include "engine/render/mesh/mesh.h"

#include "engine/render/mesh/gltf_reader.h"

namespace shelvora {
namespace {

/// Adds a square of side 1 that faces along `normal`.
void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const Vec3 right = glm::cross(normal, up);
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // v grows downwards and `up` upwards, hence the opposite signs: uv (0, 0) is the top left
    // corner.
    mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (0.5f - uv.y));
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
  }
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(first + corner);
}

MeshData Quad() {
  MeshData mesh;
  AddSquare(mesh, Vec3(0), -kForward, kUp);
  return mesh;
}

MeshData Cube() {
  MeshData mesh;
  for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) AddSquare(mesh, side / 2.f, side, kUp);
  // These need another `up`, because kUp is parallel to their normals and the cross product would
  // be zero.
  for (const Vec3 side : {kUp, -kUp}) AddSquare(mesh, side / 2.f, side, kForward);
  return mesh;
}

MeshData Sphere() {
  constexpr std::uint32_t kAround = 20;
  constexpr std::uint32_t kRings = 12;
  MeshData mesh;
  for (std::uint32_t ring = 0; ring <= kRings; ++ring) {
    // The last step repeats the place of the first with u = 1 instead of 0, so the texture closes
    // at the seam. That makes 21 * 13 = 273 vertices.
    for (std::uint32_t step = 0; step <= kAround; ++step) {
      const Vec2 uv = Vec2(step, ring) / Vec2(kAround, kRings);
      const Vec3 normal = FromEuler({180 * uv.y, -360 * uv.x, 0}) * kUp;
      const auto here = static_cast<std::uint32_t>(mesh.positions.size());
      const std::uint32_t below = here + kAround + 1;
      mesh.positions.push_back(normal / 2.f);
      mesh.normals.push_back(normal);
      mesh.uvs.push_back(uv);
      if (ring == kRings || step == kAround) continue;
      mesh.indices.insert(mesh.indices.end(), {here, here + 1, below + 1, below + 1, below, here});
    }
  }
  return mesh;
}

}  // namespace

Asset<Mesh> Mesh::Load(const std::string& path) {
  if (path == "Quad") return std::make_shared<Mesh>(Quad());
  if (path == "Cube") return std::make_shared<Mesh>(Cube());
  if (path == "Sphere") return std::make_shared<Mesh>(Sphere());
  const auto file = Resources::Find(path, {".glb"});
  return file ? std::make_shared<Mesh>(ReadGltf(*file)) : nullptr;
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
  const std::size_t count = _data.positions.size();
  _data.normals.resize(count, kUp);
  _data.colors.resize(count, Vec4(1));
  _data.uvs.resize(count, Vec2(0));
  if (_data.parts.empty()) _data.parts.push_back({0, static_cast<std::uint32_t>(_data.indices.size())});

  // Starts from a real position, since a box grown from zero would also take in the origin. An
  // empty mesh keeps both corners at zero.
  if (count > 0) _min = _max = _data.positions.front();
  for (const Vec3 position : _data.positions) {
    _min = glm::min(_min, position);
    _max = glm::max(_max, position);
  }
}

void Mesh::SetChannel3(std::vector<Vec3> values) {
  if (values.size() != _data.positions.size()) throw std::invalid_argument("a channel needs one value for each vertex");
  _channel3 = std::move(values);
  ++_revision;
}

}  // namespace shelvora
