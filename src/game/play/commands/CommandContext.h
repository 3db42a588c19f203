#pragma once

#include "engine/core/ObjectPool.h"
#include "engine/core/TypeOf.h"
#include "game/play/commands/Positions.h"
#include "kit/common/SingletonMono.h"

#include <any>

namespace Game::Command {

enum class NumberKey { None = 0, Int1 = 1, Int2 = 2, Float1 = 11, Float2 = 12 };
BOOST_DESCRIBE_ENUM(NumberKey, None, Int1, Int2, Float1, Float2)

BOOST_DEFINE_ENUM_CLASS(BoolKey, None, Bool1, Bool2, Bool3)
BOOST_DEFINE_ENUM_CLASS(SceneObjectKey, None, SceneObject1, SceneObject2, SceneObject3)

enum class ObjectKey { None = 0, Object1 = 1, Object2, Object3, String1 = 11, String2, String3 };
BOOST_DESCRIBE_ENUM(ObjectKey, None, Object1, Object2, Object3, String1, String2, String3)

// clang-format off
enum class CallbackKey {
    None = 0,
    Callback1 = 1, Callback2, Callback3,
    Init1 = 11, Init2, Init3,
    Start1 = 21, Start2, Start3,
    End1 = 31, End2, End3
};
// clang-format on
BOOST_DESCRIBE_ENUM(CallbackKey, None, Callback1, Callback2, Callback3, Init1, Init2, Init3, Start1, Start2, Start3,
                    End1, End2, End3)

// Which of a context's two positions a command means.
enum class TrsPivot { None = 0, Fired = 1, Target = 11 };
BOOST_DESCRIBE_ENUM(TrsPivot, None, Fired, Target)

// An entry's name: one of the enumeration's, or any other.
template <class Enumeration>
struct ContextKey {
    ContextKey(Enumeration key) : Name(Engine::EnumName(key)) {}
    ContextKey(const char* name) : Name(name) {}

    std::string Name;
};

// What only the requester of a visual knows, for its commands to read. Adding a key twice is logged and keeps the
// first; an absent key reads as 0, false or nothing.
class CommandContext : public std::enable_shared_from_this<CommandContext> {
public:
    // The node may be null. It is stored in the context, so it must not own the context.
    using Callback = std::function<void(Engine::Node*)>;

    // Hand it to CommandExecutorManager::Create, which releases it in the end.
    static std::shared_ptr<CommandContext> GetOrCreate();
    void Release();

    void Init(Engine::Node* root, glm::vec3 firedPos, glm::vec3 targetPos);
    void Init(Engine::Node* root, Engine::Node& fired, Engine::Node& target);
    void Init(Engine::Node* root, std::shared_ptr<IPosition> fired, std::shared_ptr<IPosition> target);

    // What commands create goes under it.
    Engine::Node* Root() const { return _root.Get(); }
    Engine::Node* UIRoot() const { return _uiRoot.Get(); }
    bool UsePooling() const;

    void AddInt(const ContextKey<NumberKey>& key, int value);
    void AddFloat(const ContextKey<NumberKey>& key, float value);
    void AddBool(const ContextKey<BoolKey>& key, bool value);
    // A node of something pooled names that owner, and reads as gone once the owner's Refs expire.
    void AddSceneObject(const ContextKey<SceneObjectKey>& key, Engine::Node& node, Engine::Object* owner = nullptr);
    // Text goes in as a std::string.
    void AddObject(const ContextKey<ObjectKey>& key, std::any value);
    void AddCallback(const ContextKey<CallbackKey>& key, Callback callback);

    // Either reads both kinds of number; a fraction is dropped.
    int GetInt(const ContextKey<NumberKey>& key) const;
    float GetFloat(const ContextKey<NumberKey>& key) const;
    bool GetBool(const ContextKey<BoolKey>& key) const;
    Engine::Node* GetSceneObject(const ContextKey<SceneObjectKey>& key) const;
    std::any GetObject(const ContextKey<ObjectKey>& key) const;
    Callback GetCallback(const ContextKey<CallbackKey>& key) const;

    // Where the effect starts and where it goes; never null.
    std::shared_ptr<IPosition> Fired = std::make_shared<TrsPositionCache>(glm::vec3(0));
    std::shared_ptr<IPosition> Target = Fired;

private:
    friend class CommandContextPool;

    struct SceneObject {
        Engine::Ref<Engine::Node> Node;
        Engine::Ref<Engine::Object> Owner;
    };
    // A handful of entries each, and no allocation once a pooled context has been used.
    template <class Value>
    using Entries = std::vector<std::pair<std::string, Value>>;

    void ClearEntries();

    Engine::Ref<Engine::Node> _root;
    Engine::Ref<Engine::Node> _uiRoot;
    Entries<double> _intDict;
    Entries<bool> _boolDict;
    Entries<SceneObject> _sceneObjectDict;
    Entries<std::any> _objectDict;
    Entries<Callback> _callbackDict;
};

class CommandContextPool final : public Mox::Common::SceneSingletonMono<CommandContextPool> {
public:
    ENGINE_OBJECT(CommandContextPool);

    std::shared_ptr<CommandContext> Get() { return _objectPool.Get(); }
    void Release(std::shared_ptr<CommandContext> context) { _objectPool.Release(std::move(context)); }

private:
    Engine::ObjectPool<std::shared_ptr<CommandContext>> _objectPool{
        {.Create = [] { return std::make_shared<CommandContext>(); }, .OnRelease = &CommandContext::ClearEntries}};
};

}
