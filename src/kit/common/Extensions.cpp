#include "kit/common/Extensions.h"

#include "engine/async/Wait.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "kit/common/EngineExtension.h"

namespace com::Tarnwick::Brimlet::Extensions {

using Engine::Inactive;
using Engine::Node;

std::vector<Node*> Detail::Hierarchy(Receiver self, bool includeInactive) {
    std::vector<Node*> nodes;
    self->Walk([&](Node& node) { nodes.push_back(&node); }, includeInactive ? Inactive::Include : Inactive::Skip);
    return nodes;
}

std::vector<Node*> GetChildren(Receiver self, bool includeInactive) {
    std::vector<Node*> nodes = Detail::Hierarchy(self, includeInactive);
    std::erase(nodes, &*self);
    return nodes;
}

std::vector<Node*> GetChildrenWithoutGrandchildren(Receiver self) {
    return {self->Children().begin(), self->Children().end()};
}

bool InParentPrefix(Receiver self, std::string_view prefix) {
    for (const Node* node = &*self; node; node = node->Parent()) {
        if (node->Name().starts_with(prefix) && node->Get<Engine::UiRect>())
            return true;
    }
    return false;
}

Node* Find(Receiver self, std::string_view name) {
    return self->FindPath(name);
}

Node* FindSceneObject(Receiver self, std::string_view name) {
    return self->FindPath(name);
}

Node* GetChildSceneObjectByName(Receiver self, std::string_view name, bool /*includeInactive*/) {
    return self->FindNamed(name, Inactive::Include);
}

bool HasChild(Receiver self) {
    return self->ChildCount() > 0;
}

bool HasParent(Receiver self) {
    return self->Parent() != nullptr;
}

Node& GetChild(Receiver self, int index) {
    return self->Child(index);
}

Node* GetParent(Receiver self) {
    return self->Parent();
}

Node& GetRoot(Receiver self) {
    return self->Parent() ? GetRoot(*self->Parent()) : *self;
}

void SetParent(Receiver self, Node* parent) {
    self->SetParent(parent, Engine::Keep::World);
}

void SetParentEx(Receiver tr, Node* parnet, glm::vec3 localPos, glm::vec3 localScale) {
    tr->SetParent(parnet);
    tr->SetPosition(localPos);
    tr->SetScale(localScale);
    tr->SetRotation(glm::vec3(0));
}

void SetPosition(Receiver self, float x, float y, float z, Space relativeTo) {
    if (relativeTo == Space::Self)
        self->SetPosition({x, y, z});
    else if (relativeTo == Space::World)
        self->SetWorldPosition({x, y, z});
}

void SetLayer(Receiver self, Engine::Layer layer) {
    self->SetLayer(layer);
}

void SetLayer(Receiver self, std::string_view layerName) {
    self->SetLayer(Engine::Layer(layerName));
}

bool SetActive(const Engine::Ref<Engine::Component>& self, bool value) {
    EngineExtension::SetActive(self, value);
    return value;
}

float VectorToRad(glm::vec2 thisVec) {
    return std::atan2(thisVec.y, thisVec.x);
}

float VectorToDeg(glm::vec2 thisVec) {
    return glm::degrees(VectorToRad(thisVec));
}

glm::vec2 RadToVector(float thisFloat) {
    return {std::cos(thisFloat), std::sin(thisFloat)};
}

glm::vec2 DegToVector(float thisFloat) {
    return RadToVector(glm::radians(thisFloat));
}

Engine::Routine AsIEnumerator(Engine::Task<> task) {
    while (!task.IsDone())
        co_await Engine::NextFrame();
    task.Result();
}

float GetChildNormalizedPosition(const Engine::ScrollView& scroll, int childIdx, int childCount, bool alignmentToLast) {
    Engine::Service<Engine::UiSystem>().Refresh();
    const int axis = scroll.Horizontal ? 0 : 1;
    const float contentSize = scroll.Content->Size()[axis];
    const float viewSize = scroll.GetViewport().Size()[axis];
    if (childCount <= 0 || contentSize <= viewSize)
        return 0;

    const float itemSize = contentSize / static_cast<float>(childCount);
    const float position = itemSize * (static_cast<float>(childIdx) - 1) - (alignmentToLast ? viewSize - itemSize : 0);
    return Engine::Clamp01(position / (contentSize - viewSize));
}

void ScrollToChild(Engine::ScrollView& scroll, int childIdx, int childCount, bool alignmentToLast) {
    const float position = GetChildNormalizedPosition(scroll, childIdx, childCount, alignmentToLast);
    if (scroll.Horizontal)
        scroll.SetHorizontalPosition(position);
    else
        scroll.SetVerticalPosition(position);
}

std::shared_ptr<Engine::Sprite> ConvertTextureToSprite(std::shared_ptr<Engine::Texture> texture) {
    if (!texture)
        throw Engine::EmptyRefError();
    return std::make_shared<Engine::Sprite>(std::move(texture));
}

}
