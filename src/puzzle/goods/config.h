// The layers and scales of goods.
#pragma once

namespace shelvora::Config {

/// The goods that make a pair.
inline constexpr int MergeCountNeed = 2;

inline constexpr int ElementLayer = 7;            ///< In the pile.
inline constexpr int PlacedElementLayer = 8;      ///< On the platform or a shelf.
inline constexpr int GuideElementLayer = 9;       ///< Pointed at by the first-play guide.
inline constexpr int OpenElementLayer = 15;       ///< In the pile, after a finger slid off it.
inline constexpr int CrystalBallShapeLayer = 16;  ///< Reserved for a shape that holds the pile.
inline constexpr const char* ElementTag = "Element";

inline float SelectedScale = 1;  ///< While a finger holds the good.
inline float DefaultScale = 1;

inline void Init(float selectedScale, float defaultScale) {
  SelectedScale = selectedScale;
  DefaultScale = defaultScale;
}

}  // namespace shelvora::Config
