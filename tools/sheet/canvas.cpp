/*
 * Rasterises triangle meshes in memory into a grid finer than the picture, then shrinks that grid
 * into a PNG. Each sample keeps a linear colour and the depth it was drawn at, so meshes from
 * several draws hide one another correctly in whatever order they come. Lighting is applied as
 * samples are filled; averaging and conversion to sRGB wait until saving.
 */
#include "sheet/canvas.h"

#include <SDL_image.h>
#include <glm/gtc/color_space.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace shelvora::bake {
namespace {

constexpr int kSamplesPerSide = 2;
constexpr Color kBackground(0.42f, 0.47f, 0.5f);

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

Color Lit(Color color, glm::vec3 normal) {
  // Light and viewer directions are constant, as there is no perspective, so one halfway vector
  // serves every sample.
  static const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.4f, 0.6f, 0.7f));
  static const glm::vec3 kHalfway = glm::normalize(kToLight + glm::vec3(0, 0, 1));
  const float diffuse = std::max(glm::dot(normal, kToLight), 0.f);
  const float gloss = std::pow(std::max(glm::dot(normal, kHalfway), 0.f), 40.f);
  return color * (0.35f + 0.7f * diffuse) + 0.12f * gloss;
}

}  // namespace

Canvas::Canvas(glm::ivec2 size)
    : _size(size * kSamplesPerSide), _samples(_size.x * _size.y, {kBackground, std::numeric_limits<float>::lowest()}) {}

void Canvas::Draw(const Mesh& mesh, glm::vec2 origin, float pixelsPerUnit) {
  const auto project = [&](const Vertex& vertex) {
    // Model y points up and picture y down: with origin (98, 95) and 10 pixels per unit, (0, 1)
    // lands on pixel (98, 85), sample (196, 170).
    return (origin + glm::vec2(vertex.position.x, -vertex.position.y) * pixelsPerUnit) * float(kSamplesPerSide);
  };
  for (const Triangle& triangle : mesh) {
    Fill(triangle, {project(triangle[0]), project(triangle[1]), project(triangle[2])});
  }
}

void Canvas::SavePng(const std::filesystem::path& file) const {
  const glm::ivec2 size = _size / kSamplesPerSide;
  std::vector<glm::u8vec3> pixels;
  for (int y = 0; y < size.y; ++y) {
    // The conversion clamps to 0..1, so highlights above 1 cannot wrap around in a byte.
    for (int x = 0; x < size.x; ++x) pixels.emplace_back(glm::convertLinearToSRGB(Pixel(x, y)) * 255.f);
  }
  // The surface borrows the pixels, which must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

void Canvas::Fill(const Triangle& triangle, const std::array<glm::vec2, 3>& corners) {
  const auto [a, b, c] = corners;
  const float area = Cross(b - a, c - a);
  // Zero area also leaves here, before the division below.
  if (area >= 0) return;  // It faces away, since y points down here.
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      // Area and inner cross products are both negative, so inside weights are positive and sum to
      // 1.
      const glm::vec3 weights = glm::vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
      if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
      const auto blend = [&](glm::vec3 Vertex::*member) {
        return glm::mat3(triangle[0].*member, triangle[1].*member, triangle[2].*member) * weights;
      };
      Sample& sample = _samples[y * _size.x + x];
      const float depth = blend(&Vertex::position).z;
      // Greater z is nearer; on a tie the earlier triangle stays.
      if (depth > sample.depth) sample = {Lit(blend(&Vertex::color), glm::normalize(blend(&Vertex::normal))), depth};
    }
  }
}

// Pixel (3, 1) averages columns 6 and 7 of rows 2 and 3.
Color Canvas::Pixel(int x, int y) const {
  Color sum(0);
  for (int row = y * kSamplesPerSide; row < (y + 1) * kSamplesPerSide; ++row) {
    for (int i = 0; i < kSamplesPerSide; ++i) sum += _samples[row * _size.x + x * kSamplesPerSide + i].color;
  }
  return sum / float(kSamplesPerSide * kSamplesPerSide);
}

}  // namespace shelvora::bake
