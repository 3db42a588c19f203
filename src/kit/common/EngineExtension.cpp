#include "kit/common/EngineExtension.h"

#include "engine/animation/Animator.h"
#include "engine/async/Generators.h"
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace EngineExtension {

using namespace Engine;

namespace {

NodeRef NodeOf(const ComponentRef& component) {
    return component ? &component->GetNode() : nullptr;
}

}

void SetActive(const NodeRef& node, bool active) {
    if (node)
        node->SetActive(active);
}

void SetActive(const ComponentRef& component, bool active) {
    SetActive(NodeOf(component), active);
}

bool GetActive(const ComponentRef& component) {
    return component && component->GetNode().IsActive();
}

void SetActive(std::span<const NodeRef> nodes, bool active) {
    for (const NodeRef& node : nodes)
        node->SetActive(active);
}

void SetEnable(const ComponentRef& component, bool enable) {
    if (component)
        component->SetEnabled(enable);
}

void SetDisable(const ComponentRef& component) {
    SetEnable(component, false);
}

void DettachAndDestory(const NodeRef& node) {
    if (!node)
        return;
    node->SetParent(nullptr, Keep::World);
    node->Destroy();
}

void DestoryChild(const NodeRef& node) {
    if (!node)
        return;
    for (const NodeRef& child : std::vector<NodeRef>(node->Children().rbegin(), node->Children().rend()))
        DettachAndDestory(child);
}

UiRect* GetRectTransform(const NodeRef& node) {
    return node ? node->Get<UiRect>() : nullptr;
}

UiRect* GetRectTransform(const ComponentRef& component) {
    return GetRectTransform(NodeOf(component));
}

void ForceRebuildLayoutImmediate(const NodeRef& node) {
    if (GetRectTransform(node))
        Service<UiSystem>().LayOutNow(*node);
}

void ForceRebuildLayoutImmediate(const ComponentRef& component) {
    ForceRebuildLayoutImmediate(NodeOf(component));
}

void SetInit(Node& node) {
    node.SetScale(1.0f);
    node.SetPosition(glm::vec3(0));
}

void SetInit(UiRect& rect) {
    rect.GetNode().SetScale(1.0f);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta({});
}

void SetSortingOrder(Node& node, std::string_view sortingLayerName, int sortingOrder) {
    for (MeshRenderer* renderer : node.FindAllBelow<MeshRenderer>()) {
        renderer->SetSortingLayer(sortingLayerName);
        renderer->SortingOrder = sortingOrder;
    }
}

void ChangeLayersRecursively(Node& node, std::string_view name) {
    node.Walk([layer = Layer(name)](Node& each) { each.SetLayer(layer); }, Inactive::Include);
}

std::string GetHierarchy(const Node& /*node*/) {
    return {};
}

float UnitPerPixel(const Sprite& sprite) {
    return 1 / sprite.PixelsPerUnit;
}

float GetWidthUnit(const Sprite& sprite, float scaleX) {
    return sprite.WorldSize().x * scaleX;
}

float GetHeightUnit(const Sprite& sprite, float scaleY) {
    return sprite.WorldSize().y * scaleY;
}

glm::vec2 GetSizeUnit(const Sprite& sprite, glm::vec2 scale) {
    return sprite.WorldSize() * scale;
}

glm::vec2 GetSizeUnit(const SpriteRenderer& renderer, glm::vec2 scale) {
    if (!renderer.Sprite)
        throw EmptyRefError();
    return GetSizeUnit(*renderer.Sprite, scale);
}

bool IsContainEvent(const AnimationClip* clip, std::string_view name) {
    return clip && std::ranges::count(clip->Events, name, &AnimationClip::Event::Function) > 0;
}

float GetClipLength(const Ref<Animator>& animator, std::string_view clipName) {
    const AnimationClip* clip = animator ? animator->FindClip(clipName) : nullptr;
    return clip ? clip->Length : 0;
}

std::string GetCurrentClipName(const Ref<Animator>& animator) {
    const AnimationClip* clip = animator ? animator->CurrentClip() : nullptr;
    return clip ? clip->Name : std::string();
}

bool IsPlaying(const Ref<Animator>& animator, std::string_view stateName) {
    return !stateName.empty() && GetCurrentClipName(animator) == stateName;
}

float RandomRange(float value, float rangeRatio) {
    return GameRandom().Range(value - value * rangeRatio, value + value * rangeRatio);
}

Color GetRandomColor() {
    Random& random = GameRandom();
    return {random.Value(), random.Value(), random.Value(), 1};
}

void SetOn(Node& node, const Type& type, const void* instance) {
    std::vector<std::pair<Node*, OnOffAttribute>> members;
    for (const Field& field : type.Fields()) {
        const auto* mark = field.Marks.Find<OnOffAttribute>();
        if (!mark || field.ValueType() != TypeOf<NodeRef>())
            continue;
        field.Visit(instance, [&](const void* value) {
            if (Node* member = static_cast<const NodeRef*>(value)->Get())
                members.emplace_back(member, *mark);
        });
    }

    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == &node; });
    const OnOffAttribute chosen = found == members.end() ? OnOffAttribute() : found->second;
    for (const auto& [member, mark] : members) {
        if (chosen.groupID == 0 || mark.groupID == chosen.groupID)
            member->SetActive(!mark.isOn && mark.coupleID != chosen.coupleID);
    }
    node.SetActive(true);
}

Task<> CountUp(Ref<Object> target, double from, double to, float duration, std::function<void(double)> show) {
    const double start = Time::Now();
    while (target && Time::Now() < start + duration) {
        show(std::nearbyint(std::lerp(from, to, (Time::Now() - start) / duration)));
        co_await NextFrame();
    }
    if (target)
        show(to);
}

void StartGaugeUp(Ref<Slider> slider, float from, float to, float duration) {
    CountUp(slider, from, to, duration, [slider](double value) {
        slider->SetValue(static_cast<float>(value));
    }).Forget();
}

Task<> SetButtonClickDelay(Ref<Control> button, float delay) {
    if (button)
        button->Interactable = false;
    co_await Delay(delay);
    if (button)
        button->Interactable = true;
}

}
