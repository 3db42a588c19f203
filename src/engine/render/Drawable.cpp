/*
 * Keeps the draw queue in step with which drawables are enabled. A sorting group registers twice:
 * as a drawable with its own place in the order, and in the queue's list of groups. When its turn
 * comes, its Draw hands control back to the queue, which draws the members.
 */
#include "engine/render/Drawable.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/SpriteRenderer.h"

#include <boost/describe/enum_from_string.hpp>

ENGINE_DESCRIBE(Engine::Drawable, Engine::Component) {
    ENGINE_FIELDS(SortingLayer, SortingOrder, Material, Masking, Mask);
}

ENGINE_DESCRIBE(Engine::SortingGroup, Engine::Drawable) {}

namespace Engine {

void Drawable::SetSortingLayer(std::string_view name) {
    // Copied because a view need not end in a null character, which the lookup relies on.
    if (!boost::describe::enum_from_string(std::string(name).c_str(), SortingLayer))
        Log::Error("There is no sorting layer named \"{}\"", name);
}

void Drawable::OnEnable() {
    Service<DrawQueue>().Add(*this);
}

void Drawable::OnDisable() {
    // Looked up rather than required, so that disabling without a queue does nothing.
    if (DrawQueue* queue = FindService<DrawQueue>())
        queue->Remove(*this);
}

void Drawable::Foresee(int step) const {
    if (step == 0)
        __builtin_prefetch(&Properties);
    else
        PrefetchAll(std::span(Properties.Entries()));
}

void SortingGroup::Draw(DrawList& list) {
    Service<DrawQueue>().DrawGroup(*this, list);
}

void SortingGroup::OnEnable() {
    Drawable::OnEnable();
    Service<DrawQueue>()._groups.push_back(this);
}

void SortingGroup::OnDisable() {
    Drawable::OnDisable();
    if (DrawQueue* queue = FindService<DrawQueue>())
        std::erase(queue->_groups, this);
}

} // namespace Engine
