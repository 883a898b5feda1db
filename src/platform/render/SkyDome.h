#pragma once
// The sky as a dome of rings round the camera: each vertex carries its view
// direction and where it falls on the panorama, so the colour ramp, the fog
// at the horizon and the panorama's coordinates are worked out per vertex
// and a sky pixel costs one texture read and two mixes. The rings crowd
// towards the horizon, where the ramp and the fog change fastest, and split
// the panorama band evenly so its picture is not bent.
#include <vector>

namespace pl {

struct SkyDomeVertex {
  float dir[3];     // unit view direction
  float panorama[3];  // u, v on the panorama picture, its weight (1 in the band, 0 outside)
};

// Triangles (three vertices each) of a dome with `segments` steps round the
// horizon, the panorama band reaching up to `panoramaHeight` (the view
// direction's height, 0-1; 0 = no panorama), from the height `lowest` up
// (-1 = the whole sphere; with fog everything below the horizon's fog line
// is the fog's colour, which the screen's clear gives for free).
std::vector<SkyDomeVertex> BuildSkyDome(float panoramaHeight, float lowest = -1.0f, int segments = 64);
// Below this height the fogged sky is the fog's colour alone.
constexpr float kSkyFogLine = -0.02f;

}  // namespace pl
