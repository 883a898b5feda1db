/*
 * Turns shape distances (negative inside) into alpha and blends the result through Image::Paint.
 * Solid fills and outlines both go through the brush form of Fill, while Shadow, Glow and
 * Supersample work out their own alpha per pixel.
 */
#include "Painter.h"

void Painter::Fill(const Sdf& shape, Color colour) {
  Fill(shape, [colour](Vec2) { return colour; });
}

void Painter::Fill(const Sdf& shape, const Brush& brush) {
  image.Paint([&](Vec2 p) {
    const float c = Coverage(shape(p));
    // The brush is called only where the shape covers the pixel, so costly patterns cost nothing
    // outside it.
    if (c <= 0.0f) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    Color colour = brush(p);
    colour.a *= c;
    return colour;
  });
}

void Painter::Outline(const Sdf& shape, float halfWidth, Color colour) {
  Fill([&](Vec2 p) { return std::fabs(shape(p)) - halfWidth; }, colour);
}

void Painter::Shadow(const Sdf& shape, Vec2 offset, float blur, Color colour) {
  image.Paint([&](Vec2 p) {
    const float d = shape(p - offset);
    // The fade is centred on the edge and 2 * blur wide: at d = 0 half the alpha is left.
    return WithAlpha(colour, colour.a * (1.0f - Smoothstep(-blur, blur, d)));
  });
}

void Painter::Glow(const Sdf& shape, float radius, Color colour) {
  image.Paint([&](Vec2 p) {
    const float d = std::max(shape(p), 0.0f);
    // Inside, d is 0 and the glow is at full strength; halfway out t * t leaves a quarter.
    const float t = Clamp01(1.0f - d / radius);
    return WithAlpha(colour, colour.a * t * t);
  });
}

void Painter::Supersample(int n, const Brush& brush) {
  const float step = 1.0f / static_cast<float>(n);
  image.Paint([&](Vec2 p) {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (int sy = 0; sy < n; ++sy) {
      for (int sx = 0; sx < n; ++sx) {
        const Vec2 q{p.x - 0.5f + (static_cast<float>(sx) + 0.5f) * step, p.y - 0.5f + (static_cast<float>(sy) + 0.5f) * step};
        const Color c = brush(q);
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      }
    }
    if (a <= 0.0f) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    // Colours were summed weighted by alpha, so dividing by a restores them and transparent
    // samples cannot darken an edge.
    return Color{r / a, g / a, b / a, a * step * step};
  });
}
