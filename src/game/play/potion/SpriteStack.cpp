/*
 * Builds a potion display from one sprite node per colour, stacked from the bottom of the
 * background upwards. Adding a slice refits them all, and the colours are read back from the
 * slices themselves, so there is no second list to keep in step.
 */
#include "game/play/potion/SpriteStack.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "kit/common/EngineExtension.h"

#include <algorithm>

namespace Game {

ENGINE_DESCRIBE(Game::SpriteStack, Engine::Component) {
    ENGINE_FIELDS(Bg, StackSprite, StackCount);
    ENGINE_METHODS(AddStackTest, RemoveStack, Clear);
}

void SpriteStack::AddStack(Engine::Color color) {
    if (IsContainColor(color))
        return;
    auto& slice =
        Engine::Node::Create(fmt::format("stack{}", _slices.size()), &GetNode()).Add<Engine::SpriteRenderer>();
    slice.Sprite = StackSprite;
    slice.Color = color;
    // Each slice is drawn only inside the mask, which trims the stretched picture to the mask's
    // shape.
    slice.Masking = Engine::MaskMode::Inside;
    _slices.emplace_back(slice);
    Fit();
}

void SpriteStack::AddStackTest() {
    Engine::Log::Info("AddStack");
    AddStack(EngineExtension::GetRandomColor());
}

// The slices that remain keep their size and place until the next Fit. An empty stack is left
// alone.
void SpriteStack::RemoveStack() {
    if (_slices.empty())
        return;
    // The node is destroyed through the last reference, so this must come before the pop.
    _slices.back()->GetNode().Destroy();
    _slices.pop_back();
}

void SpriteStack::Clear() {
    while (!_slices.empty())
        RemoveStack();
}

bool SpriteStack::IsContainColor(Engine::Color color) const {
    return std::ranges::count(GetColorStack(), color) != 0;
}

Engine::Color SpriteStack::AnyColor() const {
    return _slices.empty() ? Engine::Color::White() : _slices.back()->Color;
}

std::vector<Engine::Color> SpriteStack::GetColorStack() const {
    std::vector<Engine::Color> colors;
    colors.reserve(_slices.size());
    for (const auto& slice : _slices)
        colors.push_back(slice->Color);
    return colors;
}

// Room is kept for the planned number of slices, or for more once there are more.
void SpriteStack::Fit() {
    // Slices are placed in this node's space, so the background's world bounds are brought into it
    // first.
    const Engine::Rect area = GetNode().WorldTransform().Inverse().Bounds(Bg->WorldBounds());
    // The 1 prevents a division by zero. With a planned count of 4 and a height of 2, each slice
    // is 0.5 high, and a fifth slice makes them all 0.4.
    const auto count = static_cast<float>(std::max<std::ptrdiff_t>({StackCount, std::ssize(_slices), 1}));
    const glm::vec2 size(area.Width(), area.Height() / count);
    glm::vec2 corner = area.Min;
    for (const auto& slice : _slices) {
        // An empty picture can't be scaled to a size, but its slot is still passed over below.
        if (const Engine::Rect picture = slice->LocalBounds(); !picture.IsEmpty()) {
            const glm::vec2 scale = size / picture.Size();
            slice->GetNode().SetScale(scale);
            // Takes the picture's own offset out, so its lower corner lands on the slot wherever
            // its pivot is. A picture starting at -0.5 and scaled by 2 is moved up by 1.
            slice->GetNode().SetPosition(corner - picture.Min * scale);
        }
        corner.y += size.y;
    }
}

}
