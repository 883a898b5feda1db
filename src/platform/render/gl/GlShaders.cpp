#include "platform/render/gl/GlShaders.h"

namespace pl {

// Fog factor shared by the world and particle shaders: 1 = clear, 0 = fog.
#define PL_FOG_GLSL                                                          \
  "uniform vec4 uFog;\n" /* mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end */ \
  "float FogFactor(float d) {\n"                                             \
  "  if (uFog.x < 0.5) return 1.0;\n"                                        \
  "  if (uFog.x < 1.5) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 1e-4), 0.0, 1.0);\n" \
  "  if (uFog.x < 2.5) return clamp(exp(-uFog.y * d), 0.0, 1.0);\n"          \
  "  float k = uFog.y * d;\n"                                                \
  "  return clamp(exp(-k * k), 0.0, 1.0);\n"                                 \
  "}\n"

// Lighting and fog are worked out per vertex (the sun is a directional
// light and the course is finely meshed) and folded into one colour to
// multiply and one to add, so a pixel costs one texture read and a
// multiply-add: what keeps a software rasteriser and a phone GPU fast. The
// stage comes in four programs (WorldVertex): with PL_LIT for materials the
// sun lights (the course's light is baked, so most vertices skip it), and
// with PL_PAINTED for materials with no picture, whose pixel takes one
// colour as it comes.
const char* const GlShaders::kWorldVertex =
    "uniform int uTwoSided;\n"  // lit from the side that faces the eye
    "uniform vec3 uSunDirection;\n"  // towards the sun
    "uniform vec3 uSunColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform vec4 uColor;\n"
    "uniform vec3 uFogColor;\n"
    "uniform int uFogToBlack;\n"
    "uniform vec3 uEye;\n" PL_FOG_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
#ifdef PL_PAINTED
out vec4 vPaint;
#else
uniform vec4 uTexST;  // offset xy, scale zw
out vec2 vUV;
out vec4 vMul;  // texture times this
out vec3 vAdd;  // plus this (the fog's share)
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 light = vec3(1.0);
#ifdef PL_LIT
  {
    // For model = R * S (no shear) the inverse transpose is model * S^-2.
    mat3 m3 = mat3(model);
    vec3 s2 = vec3(dot(m3[0], m3[0]), dot(m3[1], m3[1]), dot(m3[2], m3[2]));
    vec3 n = normalize(m3 * (aNormal / max(s2, vec3(1e-8))));
    if (uTwoSided == 1 && dot(n, uEye - world.xyz) < 0.0) n = -n;
    light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
  }
#endif
  float fog = FogFactor(length(world.xyz - uEye));
  vec4 c = uColor * aColor;
  vec3 lit = c.rgb * light * fog;
  vec3 add = uFogToBlack == 1 ? vec3(0.0) : uFogColor * (1.0 - fog);
#ifdef PL_PAINTED
  vPaint = vec4(lit + add, c.a);
#else
  vMul = vec4(lit, c.a);
  vAdd = add;
  // Texture v runs up the picture; our pixel rows run down it.
  vec2 uv = aUV * uTexST.zw + uTexST.xy;
  vUV = vec2(uv.x, 1.0 - uv.y);
#endif
  gl_Position = uViewProj * world;
}
)";

std::string GlShaders::WorldVertex(bool picture, bool lit) {
  return std::string(picture ? "" : "#define PL_PAINTED\n") + (lit ? "#define PL_LIT\n" : "") + kWorldVertex;
}

const char* const GlShaders::kWorldFragment = R"(
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vMul;
in vec3 vAdd;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 t = texture(uTexture, vUV);
  outColor = vec4(t.rgb * vMul.rgb + vAdd, t.a * vMul.a);
}
)";

const char* const GlShaders::kPaintedFragment = R"(
in vec4 vPaint;
layout(location = 0) out vec4 outColor;
void main() {
  outColor = vPaint;
}
)";

// The sky dome (SkyDome.h): the colour ramp, the horizon's fog and the
// panorama's coordinates per vertex; a pixel reads the panorama once.
const char* const GlShaders::kSkyVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec4 uFogSky;  // fog colour, on (0/1)
layout(location = 0) in vec3 aDir;
layout(location = 1) in vec3 aPanorama;  // u, v, weight
out vec2 vUV;
out vec4 vSky;  // the ramp's colour, the panorama's weight
out float vFog;
void main() {
  float e = aDir.y;
  vec3 c = e >= 0.0 ? mix(uHorizon, uTop, pow(clamp(e, 0.0, 1.0), 0.6))
                    : mix(uHorizon, uBottom, clamp(-e * 4.0, 0.0, 1.0));
  vSky = vec4(c, aPanorama.z);
  vFog = uFogSky.w > 0.5 ? 1.0 - smoothstep(-0.02, 0.12, e) : 0.0;
  vUV = aPanorama.xy;
  // Round the eye, on the far plane: drawn after the opaque pass, the depth
  // test leaves it only the pixels nothing else covered.
  vec4 p = uViewProj * vec4(uEye + aDir * 10.0, 1.0);
  gl_Position = p.xyww;
}
)";

const char* const GlShaders::kSkyFragment = R"(
uniform vec4 uFogSky;
uniform sampler2D uPanorama;
in vec2 vUV;
in vec4 vSky;
in float vFog;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 p = texture(uPanorama, vUV);
  vec3 c = mix(vSky.rgb, p.rgb, p.a * vSky.a);
  outColor = vec4(mix(c, uFogSky.rgb, vFog), 1.0);
}
)";

const char* const GlShaders::kParticleVertex = "uniform vec3 uEye;\n" PL_FOG_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out float vFog;
out vec2 vUV;
out vec4 vColor;
void main() {
  vFog = FogFactor(length(aPosition - uEye));
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kParticleFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform int uFogToBlack;
in float vFog;
in vec2 vUV;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 c = texture(uTexture, vUV) * uColor * vColor;
  c.rgb = uFogToBlack == 1 ? c.rgb * vFog : mix(uFogColor, c.rgb, vFog);
  outColor = c;
}
)";

// Converts pixels counted from the top left to clip space. On an 800 by 600 screen, (400, 150)
// becomes (0, 0.5).
const char* const GlShaders::kSpriteVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const GlShaders::kSpriteFragment = R"(
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
layout(location = 0) out vec4 outColor;
void main() {
  outColor = texture(uTexture, vUV) * vColor;
}
)";

#undef PL_FOG_GLSL

}  // namespace pl
