#pragma once

#include <cstdint>

/// What each camera of a picture's scene sees.
namespace Tessarune::Coloring::RenderLayers {

/// The picture's back and rasters.
inline constexpr int kSurroundings = 0;
/// Splashes, the long-tap ring and the shadow: on the screen, but in no saved image.
inline constexpr int kEffects = 1;
/// The picture and its fills.
inline constexpr int kPicture = 8;
/// Only in the share image and its gallery copy.
inline constexpr int kShareOnly = 11;

inline constexpr std::uint32_t kPreviewMask = 1 << kSurroundings | 1 << kPicture;
inline constexpr std::uint32_t kShareMask = kPreviewMask | 1 << kShareOnly;
inline constexpr std::uint32_t kScreenMask = kPreviewMask | 1 << kEffects;

}  // namespace Tessarune::Coloring::RenderLayers
