/*
 * Paints lettering back to front from one distance field, widened by a different amount for the
 * shadow and outline, the rim and the fill, so each layer leaves a border of the one beneath it.
 */
#include "Lettering.h"

#include "Painter.h"

void Lettering::Paint(Image& image, const DistanceField& strokes, const LetteringStyle& s, float capTop, float capBottom) {
  Painter painter(image);
  const Sdf fill = strokes.AsSdf(s.halfWidth);
  const Sdf outer = strokes.AsSdf(s.halfWidth + s.outlineWidth);
  const Sdf rim = strokes.AsSdf(s.halfWidth + s.rimWidth);
  const float span = capBottom - capTop;
  painter.Shadow(outer, s.shadowOffset, s.shadowBlur, WithAlpha(Hex(0x000000), s.shadowAlpha));
  painter.Fill(outer, s.outline);
  painter.Fill(rim, s.rim);
  painter.Fill(fill, [&](Vec2 p) {
    // The gradient covers the pen's overhang too: t is 0 at capTop - halfWidth and 1 at capBottom
    // + halfWidth.
    const float t = Clamp01((p.y - capTop + s.halfWidth) / (span + 2.0f * s.halfWidth));
    Color c = Mix(s.top, s.bottom, t);
    const float bevel = Bevel(fill, p, s.halfWidth * 0.45f, {-0.5f, -0.85f});
    c = bevel > 0.0f ? Tint(c, 0.45f * bevel) : Tint(c, 0.35f * bevel);
    // Gloss: the upper part of each stroke, ending in a soft edge.
    const float centreLine = strokes.Sample(p);
    const float upper = Smoothstep(0.15f, -0.25f, (p.y - capTop) / span - 0.5f);
    c = Tint(c, s.gloss * upper * Smoothstep(s.halfWidth, s.halfWidth * 0.3f, centreLine));
    return c;
  });
}
