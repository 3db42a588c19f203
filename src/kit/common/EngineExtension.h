#pragma once

#include "engine/async/Task.h"
#include "engine/core/Asset.h"
#include "engine/core/TypeOf.h"
#include "engine/scene/Node.h"

namespace Engine {
class Animator;
struct AnimationClip;
class Control;
class Slider;
class Sprite;
class SpriteRenderer;
class UiRect;
}

// Marks a Ref<Node> field as one half of a couple in a radio group, for SetOn.
struct OnOffAttribute {
    int groupID = 0;
    int coupleID = 0;
    bool isOn = false;
};

// Whatever takes a Ref here does nothing, or answers false, 0 or empty, when the Ref is empty.
namespace EngineExtension {

using NodeRef = Engine::Ref<Engine::Node>;
using ComponentRef = Engine::Ref<Engine::Component>;

inline std::string GetRuntimeKey(const Engine::AssetRef& assetRef) {
    return assetRef.Key;
}

void SetActive(const NodeRef& node, bool active);
// These two go by the own flag of the component's node.
void SetActive(const ComponentRef& component, bool active);
bool GetActive(const ComponentRef& component);
// Throws at an element that is empty.
void SetActive(std::span<const NodeRef> nodes, bool active);
void SetEnable(const ComponentRef& component, bool enable = true);
void SetDisable(const ComponentRef& component);

// Out of the hierarchy at once, destroyed at the end of the frame.
void DettachAndDestory(const NodeRef& node);
void DestoryChild(const NodeRef& node);

template <class T>
T& GetComponentAuto(Engine::Node& node) {
    return node.GetOrAdd<T>();
}

template <class T>
T& GetOrAddComponent(Engine::Node& node) {
    return node.GetOrAdd<T>();
}

Engine::UiRect* GetRectTransform(const NodeRef& node);
Engine::UiRect* GetRectTransform(const ComponentRef& component);
void ForceRebuildLayoutImmediate(const NodeRef& node);
void ForceRebuildLayoutImmediate(const ComponentRef& component);
void SetInit(Engine::Node& node);
void SetInit(Engine::UiRect& rect);

// On the mesh renderers of the node and its active descendants.
void SetSortingOrder(Engine::Node& node, std::string_view sortingLayerName, int sortingOrder);
void ChangeLayersRecursively(Engine::Node& node, std::string_view name);
// Always empty; Node::Path has the names.
std::string GetHierarchy(const Engine::Node& node);

inline glm::vec2 ToVec2(glm::vec3 vector) {
    return vector;
}

// Mind the default: it suits a scale, not a position.
inline glm::vec3 ToVec3(glm::vec2 vector, float z = 1) {
    return {vector, z};
}

template <class T>
    requires std::is_enum_v<T>
int ToInt(T self) {
    return static_cast<int>(self);
}

// In world units.
float UnitPerPixel(const Engine::Sprite& sprite);
float GetWidthUnit(const Engine::Sprite& sprite, float scaleX = 1);
float GetHeightUnit(const Engine::Sprite& sprite, float scaleY = 1);
glm::vec2 GetSizeUnit(const Engine::Sprite& sprite, glm::vec2 scale = glm::vec2(1));
// Throws when it shows no sprite.
glm::vec2 GetSizeUnit(const Engine::SpriteRenderer& renderer, glm::vec2 scale = glm::vec2(1));

bool IsContainEvent(const Engine::AnimationClip* clip, std::string_view name);
float GetClipLength(const Engine::Ref<Engine::Animator>& animator, std::string_view clipName);
std::string GetCurrentClipName(const Engine::Ref<Engine::Animator>& animator);
bool IsPlaying(const Engine::Ref<Engine::Animator>& animator, std::string_view stateName);

// Within value x rangeRatio of the value, either way.
float RandomRange(float value, float rangeRatio);
Engine::Color GetRandomColor();

// Shows the node, and for every other couple of its group the half that is not marked isOn.
void SetOn(Engine::Node& node, const Engine::Type& type, const void* instance);

template <class T>
void SetOn(Engine::Node& node, const T& instance) {
    SetOn(node, Engine::TypeOf<T>(), &instance);
}

// Shows whole numbers from one value to the other, once a frame in scaled time, for as long as the target lives.
Engine::Task<> CountUp(Engine::Ref<Engine::Object> target, double from, double to, float duration,
                       std::function<void(double)> show);
void StartGaugeUp(Engine::Ref<Engine::Slider> slider, float from, float to, float duration);
// Locks the button for that many seconds.
Engine::Task<> SetButtonClickDelay(Engine::Ref<Engine::Control> button, float delay);

}

namespace Extension {

using EngineExtension::GetOrAddComponent;

}
