#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

// A paint with its properties looked up.
struct ResolvedPaint {
    const Texture* Image = nullptr;
    UvRect Uv;
    // Premultiplied, for the vertex colours.
    glm::vec4 Tint{1};
    // Equal to Effects{} when the paint shows none.
    Engine::Effects Effects;
};

ResolvedPaint Resolve(const Paint& paint);

} // namespace Engine
