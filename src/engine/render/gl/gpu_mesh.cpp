#include "engine/render/gl/gpu_mesh.h"

#include <glm/gtc/color_space.hpp>

#include "engine/render/gl/program.h"

namespace shelvora {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec4 color;
  Vec2 uv;
  Vec3 channel3;
};

}  // namespace

void GpuMesh::Draw(const Mesh& mesh, const MeshData::Part& part, bool mirrored) {
  glBindVertexArray(_layout);
  if (std::exchange(_revision, mesh.Revision()) != mesh.Revision()) Upload(mesh);
  const std::size_t first = part.firstIndex + (mirrored ? mesh.Data().indices.size() : 0);
  glDrawRangeElements(GL_TRIANGLES, 0, mesh.Positions().size() - 1, part.indexCount, GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

void GpuMesh::Upload(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  std::vector<Vertex> vertices;
  vertices.reserve(data.positions.size());
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    vertices.push_back({data.positions[i], data.normals[i], glm::convertLinearToSRGB(data.colors[i]), data.uvs[i],
                        mesh.Channel3().empty() ? Vec3(0) : mesh.Channel3()[i]});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  // The triangles once more, each with its first two corners swapped, for drawing the mesh mirrored: turning the front
  // face instead for each mirrored draw costs a software rasteriser more than the draw itself. Taking the corners in
  // the other order, it meets each triangle as it would have with the front face turned, and fills the same pixels.
  std::vector<std::uint32_t> indices = data.indices;
  indices.reserve(2 * data.indices.size());
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    indices.insert(indices.end(), {data.indices[i + 1], data.indices[i], data.indices[i + 2]});
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  SetAttributes();
}

std::size_t GpuMesh::VertexSize() { return sizeof(Vertex); }

void GpuMesh::SetAttributes() {
  SetAttribute(kPositionAttribute, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(kNormalAttribute, 3, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(kColorAttribute, 4, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(kUvAttribute, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(kChannel3Attribute, 3, sizeof(Vertex), offsetof(Vertex, channel3));
}

}  // namespace shelvora
