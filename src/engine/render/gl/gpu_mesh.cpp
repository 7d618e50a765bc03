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

void GpuMesh::Draw(const Mesh& mesh, const MeshData::Part& part) {
  glBindVertexArray(_layout);
  if (std::exchange(_revision, mesh.Revision()) != mesh.Revision()) Upload(mesh);
  glDrawRangeElements(GL_TRIANGLES, 0, mesh.Positions().size() - 1, part.indexCount, GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(), GL_STATIC_DRAW);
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
