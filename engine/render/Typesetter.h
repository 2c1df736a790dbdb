// Sets a text in a TrueType font.
#pragma once

#include "engine/scene/Label.h"

namespace engine {

// A white picture of the text; null for an empty text or an unusable font.
Texture* Typeset(std::string_view text, const TextStyle& style);
// In units, as one line.
float TextWidth(std::string_view text, const TextStyle& style);

void CloseFonts();

}  // namespace engine
