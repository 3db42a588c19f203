/*
 * Builds bold world texts on nodes of their own. The toast uses the centred overload, which in
 * turn uses the full one, and then adds a tween that removes the node. The two CreateWorldText
 * overloads are told apart by whether the parent or the text comes first.
 */
#include "kit/common/TestUtil.h"

#include "engine/animation/Tween.h"
#include "kit/common/EngineExtension.h"

namespace TestUtil {

using namespace Engine;

WorldText& CreateWorldText(Node* parent, std::string text, glm::vec3 localPosition, int fontSize, Color color,
                           TextAnchor textAnchor, TextAlignment textAlignment, int sortingOrder) {
    Node& node = Node::Create("World_Text", parent);
    node.SetPosition(localPosition);
    auto& label = node.Add<WorldText>();
    label.CharacterSize = 0.05f;
    label.Anchor = textAnchor;
    label.Alignment = textAlignment;
    label.Text = std::move(text);
    label.FontSize = static_cast<float>(fontSize);
    label.Color = color;
    label.Bold = true;
    label.SortingOrder = sortingOrder;
    return label;
}

WorldText& CreateWorldText(std::string text, Node* parent, glm::vec3 localPosition, int fontSize, Color color,
                           int sortingLayer) {
    // The sortingLayer argument ends up as the label's SortingOrder.
    return CreateWorldText(parent, std::move(text), localPosition, fontSize, color, TextAnchor::MiddleCenter,
                           TextAlignment::Center, sortingLayer);
}

void CreateWorldTextToast(std::string text, float duration, Node* parent, glm::vec3 localPosition, int fontSize,
                          Color color, int sortingLayer) {
    const Ref node = CreateWorldText(std::move(text), parent, localPosition, fontSize, color, sortingLayer).GetNode();
    // The move is relative: a toast placed at y 2 ends at y 3. The callback holds its own copy of
    // the reference, since it runs after this function has returned.
    Tween::By(*node, "Position.y", 1.0f, duration).OnComplete([node] { EngineExtension::DettachAndDestory(node); });
}

}
