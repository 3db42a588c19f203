#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "kit/common/Extension.h"
#include "kit/common/ListExtensions.h"

#include <functional>

namespace Engine {
class ScrollView;
class Sprite;
class Texture;
}

namespace com::Tarnwick::Brimlet::Extensions {

// A node, or a component that stands for its node.
class Receiver {
public:
    Receiver(Engine::Node& node) : _node(node) {}
    Receiver(const Engine::Component& component) : _node(component.GetNode()) {}

    Engine::Node& operator*() const { return _node; }
    Engine::Node* operator->() const { return &_node; }

private:
    Engine::Node& _node;
};

enum class Space { World, Self };

template <class... Args>
void Call(const std::function<void(Args...)>& action, std::type_identity_t<Args>... args) {
    if (action)
        action(args...);
}

// The last argument is the result when there is no function.
template <class TResult, class... Args>
    requires(!std::is_void_v<TResult>)
TResult Call(const std::function<TResult(Args...)>& function, auto... argsAndResult) {
    static_assert(sizeof...(argsAndResult) == sizeof...(Args) + 1);
    const auto call = [&](Args... args, TResult result) { return function ? function(args...) : result; };
    return call(argsAndResult...);
}

using Extension::IsNullOrEmpty;

inline bool IsNullOrWhiteSpace(std::string_view self) {
    return Engine::Utf8::Trim(self).empty();
}

template <class T>
T& SafeGetComponent(Receiver self) {
    return self->GetOrAdd<T>();
}

template <class T>
bool HasComponent(Receiver self) {
    return self->Get<T>() != nullptr;
}

template <class T>
void RemoveComponent(Receiver self) {
    if (T* component = self->Get<T>())
        component->DestroyComponent();
}

template <class T>
void RemoveComponentImmediate(Receiver self) {
    if (T* component = self->Get<T>())
        component->DestroyComponentNow();
}

template <class T>
void RemoveComponents(Receiver self) {
    for (T* component : self->GetAll<T>())
        component->DestroyComponent();
}

template <class T>
void RemoveComponentsImmediate(Receiver self) {
    for (T* component : self->GetAll<T>())
        component->DestroyComponentNow();
}

// The name is a child's, or a path.
template <class T>
T* FindComponent(Receiver self, std::string_view name) {
    const Engine::Node* found = self->FindPath(name);
    return found ? found->Get<T>() : nullptr;
}

namespace Detail {

std::vector<Engine::Node*> Hierarchy(Receiver self, bool includeInactive);

// The test gets each node's name in lower case.
template <class T>
std::vector<T*> ComponentsNamed(Receiver self, bool includeInactive, auto test) {
    std::vector<T*> found;
    for (const Engine::Node* node : Hierarchy(self, includeInactive)) {
        if (test(Engine::Utf8::ToLower(node->Name())))
            std::ranges::copy(node->GetAll<T>(), std::back_inserter(found));
    }
    return found;
}

}

// These search the receiver and all below it, by node name in any letter case. No name takes any.
template <class T>
std::vector<T*> GetComponentsByName(Receiver self, std::optional<std::string_view> name, bool includeInactive = false) {
    return Detail::ComponentsNamed<T>(
        self, includeInactive, [&](const std::string& own) { return !name || own == Engine::Utf8::ToLower(*name); });
}

template <class T>
T* GetComponentByName(Receiver self, std::optional<std::string_view> name, bool includeInactive = false) {
    return ListExtensions::FindAt(GetComponentsByName<T>(self, name, includeInactive), 0);
}

template <class T>
std::vector<T*> GetComponentsByContainsName(Receiver self, std::string_view name, bool includeInactive = false) {
    return Detail::ComponentsNamed<T>(self, includeInactive, [&](const std::string& own) {
        return own.find(Engine::Utf8::ToLower(name)) != std::string::npos;
    });
}

// In spite of its name, the node's name must start with one of them.
template <class T>
std::vector<T*> GetComponentsByContainsAnyName(Receiver self, const std::vector<std::string>& anyData,
                                               bool includeInactive = false) {
    return Detail::ComponentsNamed<T>(self, includeInactive, [&](const std::string& own) {
        return std::ranges::any_of(anyData,
                                   [&](const auto& prefix) { return own.starts_with(Engine::Utf8::ToLower(prefix)); });
    });
}

template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(Receiver self, bool includeInactive = false) {
    std::vector<T*> found = GetComponentsByName<T>(self, std::nullopt, includeInactive);
    std::erase_if(found, [&](const T* component) { return &component->GetNode() == &*self; });
    return found;
}

// The first of each child that has one.
template <class T>
std::vector<T*> GetComponentsInDirectChildren(Receiver self) {
    std::vector<T*> found;
    for (const Engine::Node* child : self->Children()) {
        if (T* component = child->Get<T>())
            found.push_back(component);
    }
    return found;
}

// At any depth.
std::vector<Engine::Node*> GetChildren(Receiver self, bool includeInactive = false);
std::vector<Engine::Node*> GetChildrenWithoutGrandchildren(Receiver self);
// Whether the receiver or a node above it is a UI rectangle whose name starts with the prefix.
bool InParentPrefix(Receiver self, std::string_view prefix);
Engine::Node* Find(Receiver self, std::string_view name);
Engine::Node* FindSceneObject(Receiver self, std::string_view name);
// Finds inactive nodes whatever the flag says.
Engine::Node* GetChildSceneObjectByName(Receiver self, std::string_view name, bool includeInactive = false);
bool HasChild(Receiver self);
bool HasParent(Receiver self);
Engine::Node& GetChild(Receiver self, int index);
Engine::Node* GetParent(Receiver self);
Engine::Node& GetRoot(Receiver self);

// Keeps its place in the world.
void SetParent(Receiver self, Engine::Node* parent);
void SetParentEx(Receiver tr, Engine::Node* parnet, glm::vec3 localPos = glm::vec3(0),
                 glm::vec3 localScale = glm::vec3(1));
void SetPosition(Receiver self, float x, float y, float z, Space relativeTo);
void SetLayer(Receiver self, Engine::Layer layer);
void SetLayer(Receiver self, std::string_view layerName);
// Gives the value back, also for an empty Ref.
bool SetActive(const Engine::Ref<Engine::Component>& self, bool value);

float VectorToRad(glm::vec2 thisVec);
float VectorToDeg(glm::vec2 thisVec);
glm::vec2 RadToVector(float thisFloat);
glm::vec2 DegToVector(float thisFloat);

template <class T>
void Shuffle(std::vector<T>& listToShuffle, int numberOfTimesToShuffle) {
    for (int pass = 0; pass < numberOfTimesToShuffle; ++pass) {
        std::vector<T> rest = std::exchange(listToShuffle, {});
        while (!rest.empty()) {
            const int position =
                CollectionExtension::Detail::SharedGenerator().Range(0, CollectionExtension::GetCount(rest));
            listToShuffle.push_back(std::move(rest[position]));
            rest.erase(rest.begin() + position);
        }
    }
}

// A routine that looks at the task once a frame, and ends with it or with its error.
Engine::Routine AsIEnumerator(Engine::Task<> task);

// For children of equal size, counted from 1. It is 0 when the content fits the viewport.
float GetChildNormalizedPosition(const Engine::ScrollView& scroll, int childIdx, int childCount,
                                 bool alignmentToLast = false);
void ScrollToChild(Engine::ScrollView& scroll, int childIdx, int childCount, bool alignmentToLast = false);

std::shared_ptr<Engine::Sprite> ConvertTextureToSprite(std::shared_ptr<Engine::Texture> texture);

}
