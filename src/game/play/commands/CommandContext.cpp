/*
 * Carries a request's root, two positions and named values from the requester to its commands. The
 * Add methods file values by name in one small list per kind, and the Get methods search those
 * lists. A context comes from GetOrCreate, is filled through Init and the Add methods, and goes
 * back through Release, which empties the lists for the next user.
 */
#include "game/play/commands/CommandContext.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/settings/GameSettings.h"

#include <algorithm>

namespace Game::Command {
namespace {

// The value's type is kept out of deduction, so the list alone decides it. That lets AddInt pass
// an int into a list of doubles and AddSceneObject pass a braced pair.
template <class Value>
void Add(std::vector<std::pair<std::string, Value>>& entries, const std::string& key,
         std::type_identity_t<Value> value) {
    if (std::ranges::any_of(entries, [&](const auto& entry) { return entry.first == key; }))
        Engine::Log::Error("[CommandContext] {} is set already.", key);
    else
        entries.emplace_back(key, std::move(value));
}

// Returns a copy, so what a caller holds stays valid after the entries are cleared.
template <class Value>
Value Find(const std::vector<std::pair<std::string, Value>>& entries, const std::string& key) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
    return found == entries.end() ? Value() : found->second;
}

}

ENGINE_DESCRIBE(Game::Command::CommandContextPool, Engine::Component) {}

std::shared_ptr<CommandContext> CommandContext::GetOrCreate() {
    const auto pool = CommandContextPool::Instance();
    // With no pool to ask, the context is a plain shared one that dies with its last holder.
    return pool ? pool->Get() : std::make_shared<CommandContext>();
}

// Asking for the instance would make a new pool in a scene that is going down.
void CommandContext::Release() {
    // The context must be held by a shared_ptr here, or shared_from_this throws. The pool runs
    // ClearEntries as its release hook, so both branches drop the entries.
    if (CommandContextPool::IsValidInstance())
        CommandContextPool::Instance()->Release(shared_from_this());
    else
        ClearEntries();
}

void CommandContext::Init(Engine::Node* root, glm::vec3 firedPos, glm::vec3 targetPos) {
    Init(root, std::make_shared<TrsPositionCache>(firedPos), std::make_shared<TrsPositionCache>(targetPos));
}

void CommandContext::Init(Engine::Node* root, Engine::Node& fired, Engine::Node& target) {
    Init(root, std::make_shared<TrsPositionCache>(fired), std::make_shared<TrsPositionCache>(target));
}

void CommandContext::Init(Engine::Node* root, std::shared_ptr<IPosition> fired, std::shared_ptr<IPosition> target) {
    // Tested before anything is assigned, so a failed Init leaves the context as it was.
    if (!fired || !target)
        throw Engine::EmptyRefError();
    _root = root;
    Fired = std::move(fired);
    Target = std::move(target);
}

bool CommandContext::UsePooling() const {
    return GameSettings::Get().UsePooling.CommandExecutor;
}

void CommandContext::AddInt(const ContextKey<NumberKey>& key, int value) {
    Add(_intDict, key.Name, value);
}

void CommandContext::AddFloat(const ContextKey<NumberKey>& key, float value) {
    // Shares the list with AddInt, so a name taken by an int cannot be added again as a float.
    Add(_intDict, key.Name, value);
}

void CommandContext::AddBool(const ContextKey<BoolKey>& key, bool value) {
    Add(_boolDict, key.Name, value);
}

void CommandContext::AddSceneObject(const ContextKey<SceneObjectKey>& key, Engine::Node& node, Engine::Object* owner) {
    // Without an owner the node stands as its own, so GetSceneObject has a single test for both
    // cases.
    Add(_sceneObjectDict, key.Name, {node, owner ? owner : &node});
}

void CommandContext::AddObject(const ContextKey<ObjectKey>& key, std::any value) {
    Add(_objectDict, key.Name, std::move(value));
}

void CommandContext::AddCallback(const ContextKey<CallbackKey>& key, Callback callback) {
    Add(_callbackDict, key.Name, std::move(callback));
}

int CommandContext::GetInt(const ContextKey<NumberKey>& key) const {
    // A 2.5 stored by AddFloat reads as 2 here and as 2.5 through GetFloat.
    return Engine::TruncateToInt(Find(_intDict, key.Name));
}

float CommandContext::GetFloat(const ContextKey<NumberKey>& key) const {
    return static_cast<float>(Find(_intDict, key.Name));
}

bool CommandContext::GetBool(const ContextKey<BoolKey>& key) const {
    return Find(_boolDict, key.Name);
}

Engine::Node* CommandContext::GetSceneObject(const ContextKey<SceneObjectKey>& key) const {
    const SceneObject object = Find(_sceneObjectDict, key.Name);
    // A pooled node can outlive its use, so the owner decides: once its Ref has expired the answer
    // is null, even if the node still exists.
    return object.Owner ? object.Node.Get() : nullptr;
}

std::any CommandContext::GetObject(const ContextKey<ObjectKey>& key) const {
    return Find(_objectDict, key.Name);
}

CommandContext::Callback CommandContext::GetCallback(const ContextKey<CallbackKey>& key) const {
    return Find(_callbackDict, key.Name);
}

// Clearing keeps each vector's capacity for reuse. The root and both positions are not touched;
// the next Init replaces them.
void CommandContext::ClearEntries() {
    _intDict.clear();
    _boolDict.clear();
    _sceneObjectDict.clear();
    _objectDict.clear();
    _callbackDict.clear();
}

}
