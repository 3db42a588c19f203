#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {

// Both append quads that fill `rect` with the sprite. `scale` is the size of one of the sprite's canvas units in the
// units of `rect`.

// Keeps the corners and stretches the rest. The borders shrink when they do not fit.
void AppendSliced(std::vector<Quad>& quads, const Sprite& sprite, const Rect& rect, float scale, VertexColor color,
                  bool fillCenter = true);
// Repeats the picture from the bottom left.
void AppendTiled(std::vector<Quad>& quads, const Sprite& sprite, const Rect& rect, float scale, VertexColor color);

} // namespace Engine
