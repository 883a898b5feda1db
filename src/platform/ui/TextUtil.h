#pragma once
// Text helpers of the labels: UTF-8 decoding with the <color> rich-text tag,
// and upper case for the alphabets the game's languages use.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

// Decodes UTF-8 (invalid bytes become U+FFFD). With `rich`, "<color=#RRGGBB>"
// or "<color=#RRGGBBAA>" ... "</color>" (nestable) set the colour of the
// characters between them and are removed; anything else stays text.
void DecodeRichText(const std::string& utf8, bool rich, std::u32string& chars, std::vector<Color>& colors,
                    std::vector<uint8_t>& colored);
// Capital of a Latin, Greek, Cyrillic or Armenian letter; others unchanged.
char32_t ToUpper(char32_t c);

}  // namespace pl
