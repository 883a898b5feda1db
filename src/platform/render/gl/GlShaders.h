#pragma once
// The renderer's shader sources, written once for GLSL 3.30 core and GLSL ES
// 3.00 (GlProgram adds the version and precision lines).
#include <string>

namespace pl {

struct GlShaders {
  // Meshes: instanced model matrices (attributes 4..7), one sun, ambient, fog.
  static const char* const kWorldVertex;
  static const char* const kWorldFragment;
  // The world's vertex stage for a material with or without a picture, lit
  // by the sun or not (kWorldVertex with its defines).
  static std::string WorldVertex(bool picture, bool lit);
  // The pixel stage for materials with no picture: no texture read.
  static const char* const kPaintedFragment;
  // The sky dome's colour ramp and its panorama band.
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  // Particles: world-space billboards, unlit, fogged.
  static const char* const kParticleVertex;
  static const char* const kParticleFragment;
  // Screen-pixel sprites (canvas and GUI).
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
};

}  // namespace pl
