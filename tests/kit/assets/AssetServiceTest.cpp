/*
 * Exercises asset loading, scopes, instantiation and pooling against a few texts, two templates
 * and one scene. The fixture installs that content first, then opens the scene and awaits the
 * service, so a test starts with the service running. Scope tests hold weak pointers, which expire
 * when the owning scope lets go of the asset. Failures show up as empty results and in the
 * captured log, and the pool test uses a component that hands itself back.
 */
#include "kit/assets/AssetService.h"

#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/scene/Collider.h"
#include "kit/assets/AddressableKey.h"
#include "kit/assets/AssetObjectPoolManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

using namespace Engine;
using namespace Ostrel;
using Game::AssetObjectPoolManager;
using testing::ElementsAre;
using testing::ThrowsMessage;

namespace AssetTests {

struct Shot : Component, Game::IPooledObject<>, Game::IPooledObject<Shot> {
    ENGINE_OBJECT(Shot);

    using Component::OnCreate;
    // Keeps the pool so that OnRelease can hand the object back, which means OnRelease needs this
    // call first. The count tells a reused instance from a fresh one.
    void OnCreate(std::shared_ptr<Game::InstancePool<Shot>> objectPool) override {
        Pool = std::move(objectPool);
        ++Creations;
    }
    void OnRelease() override { Pool->Release(this); }

    std::shared_ptr<Game::InstancePool<Shot>> Pool;
    int Creations = 0;
};

} // namespace AssetTests

ENGINE_DESCRIBE(AssetTests::Shot, Component) {}

using AssetTests::Shot;

class Assets : public Testing::EngineTest {
protected:
    Assets() {
        // The position and scale of "shot" differ from the defaults, so a test can see whether
        // they were applied or reset. "cut" is JSON that ends too early, so it is found but cannot
        // be loaded.
        content.AddText("a", "A")
            .AddText("b", "B")
            .AddText("c", "C")
            .AddTemplate("shot", R"({"Position": [3, 4], "Scale": [2, 2], "Components": {"AssetTests.Shot": {}}})")
            .AddTemplate("cut", "{")
            .AddScene("scene", "{}")
            .Install();
        Content::Get().OpenScene("scene");
        Await(AssetService::Initialize());
    }

    void LoadScene(SceneMode mode = SceneMode::Single) {
        Await(AssetService::LoadSceneAsync("scene", mode).Completion());
    }

    // The shared pointer dies on return, so what keeps the asset alive afterwards is the scope's
    // own hold on it. The scope may be a life scope or a manual scope's name.
    template <class Scope>
    static std::weak_ptr<TextAsset> Load(const char* key, Scope scope) {
        return AssetService::LoadAsset<TextAsset>(key, scope);
    }

    Testing::TestContent content;
    Testing::LogCapture log;
};

TEST_F(Assets, EachScopeReleasesItsOwn) {
    const auto global = Load("a", AssetLifeScope::Global);
    const auto game = Load("b", AssetLifeScope::Game);
    const auto scene = Load("c", AssetLifeScope::Scene);
    // Equal handles show two things: Game is the default scope, and a second load of a key within
    // a scope shares the first one's handle.
    EXPECT_EQ(AssetService::LoadAssetAsync<TextAsset>("b"),
              AssetService::LoadAssetAsync<TextAsset>("b", AssetLifeScope::Game));

    LoadScene(SceneMode::Additive);
    EXPECT_FALSE(scene.expired());
    LoadScene();
    EXPECT_TRUE(scene.expired());
    EXPECT_FALSE(game.expired());

    const auto nextScene = Load("c", AssetLifeScope::Scene);
    AssetService::GameScopeReset();
    EXPECT_TRUE(nextScene.expired() && game.expired());
    EXPECT_FALSE(global.expired());
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_F(Assets, ManualScopesFollowTheirParents) {
    const auto outer = AssetService::CreateManualAssetScope("outer", AssetLifeScope::Game);
    EXPECT_EQ(AssetService::CreateManualAssetScope("outer", AssetLifeScope::Game), outer);
    AssetService::CreateManualAssetScope("inner", "outer");
    const auto asset = Load("a", "inner");
    EXPECT_FALSE(asset.expired());

    // Without the Game parent, "outer" is not the same request as before: the old scope is
    // replaced, and "inner" and its asset go with it.
    EXPECT_NE(AssetService::CreateManualAssetScope("outer"), outer);
    EXPECT_TRUE(asset.expired());
    EXPECT_FALSE(AssetService::ReleaseManualAssetScope("inner"));
    EXPECT_FALSE(Await(AssetService::InstantiateAsync("shot", "inner").Task()));
    EXPECT_THAT([] { AssetService::CreateManualAssetScope("x", "inner"); },
                ThrowsMessage<std::runtime_error>("Create Manual AssetHelper Failed!. Parent Key not found : inner"));

    outer->AddHandle({});
    EXPECT_THAT(log.Errors, ElementsAre("Using Disposed AssetScope"));
}

TEST_F(Assets, DisposalCancelsAndReleasesALoadUnderWay) {
    const auto handle = AssetService::LoadAssetAsync<TextAsset>("a");
    const auto run = handle.Task();
    AssetService::GameScopeReset();
    RunFrames(2);
    EXPECT_EQ(run.Status(), TaskStatus::Cancelled);
    // The engine's load ran to its end, but as a released one it keeps nothing.
    EXPECT_EQ(handle->Status(), LoadStatus::Succeeded);
    EXPECT_FALSE(handle.Result());
}

TEST_F(Assets, ABlockingLoadFinishesAnAwaitedOneWithoutResumingIt) {
    const auto run = AssetService::LoadAssetAsync<TextAsset>("a").Task();
    const auto asset = AssetService::LoadAsset<TextAsset>("a");
    ASSERT_TRUE(asset);
    // The load itself is over, but the awaiting task resumes in a later frame, so the blocking
    // call runs none of its continuation.
    EXPECT_FALSE(run.IsDone());
    EXPECT_EQ(Await(run), asset);
}

TEST_F(Assets, WhatIsMissingIsReportedEveryTime) {
    const std::size_t nodes = Service<World>().NodeCount();
    EXPECT_FALSE(AssetService::LoadAsset<Template>("a"));
    EXPECT_FALSE(AssetService::Instantiate("a"));
    EXPECT_FALSE(AssetService::Instantiate<Collider>("shot"));
    EXPECT_EQ(Service<World>().NodeCount(), nodes);
    const char* invalidKey = "AssetService Exception, Invalid Key a, Type Template";
    EXPECT_THAT(log.Errors,
                ElementsAre(invalidKey, invalidKey,
                            "When creating the object, the specified component could not be found. shot, Collider"));
    EXPECT_TRUE(AssetService::CheckAddressesExist<Asset>("a"));
}

TEST_F(Assets, AFailedLoadIsHandedOverAndThenReleased) {
    LoadHandle failed;
    AssetService::OnAssetLoadFailed = [&](const LoadHandle& handle) { failed = handle; };
    EXPECT_FALSE(AssetService::LoadAsset<Template>("cut"));
    EXPECT_TRUE(failed.IsValid());
    // A failed load still belongs to its scope, so the handle stays valid until the reset.
    AssetService::GameScopeReset();
    EXPECT_FALSE(failed.IsValid());
}

TEST_F(Assets, AnInstantiationWaitsOnlyForATemplateThatIsNotThere) {
    Node& doomed = Node::Create();
    const auto orphan = AssetService::InstantiateAsync("shot", &doomed);
    const auto first = AssetService::InstantiateAsync<Shot>("shot");
    // The parent goes while both loads are pending: the instantiation without a parent still
    // succeeds, and the one meant for this node gives nothing. The request further down finds its
    // template loaded and needs no frame.
    doomed.DestroyNow();
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(Await(first.Task()));
    EXPECT_FALSE(Await(orphan.Task()));

    const auto second = AssetService::InstantiateAsync("shot");
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(second.Task().Result(), second.Result());
}

TEST_F(Assets, QuittingEndsTheService) {
    // One hook is emptied and one filled, so that a reset on quitting shows in both.
    AssetService::OnAssetServiceException = nullptr;
    AssetService::OnDownloadRetry.Add(this, [](std::string) { return Task<>(); });
    Runtime::Quitting().Emit();
    LoadScene();
    RunSeconds(0.2);

    EXPECT_EQ(Coroutine::LiveCount(), 0u);
    EXPECT_FALSE(AssetService::GetSceneScopeAsyncOperationContainer());
    EXPECT_TRUE(AssetService::OnAssetServiceException && AssetService::OnDownloadRetry.IsEmpty());
    EXPECT_THAT([] { Load("a", AssetLifeScope::Global); },
                ThrowsMessage<std::runtime_error>("Asset Service not initialized"));
    EXPECT_THAT([] { Load("a", AssetLifeScope::Scene); },
                ThrowsMessage<std::runtime_error>("asset Service not GameStart"));
}

TEST_F(Assets, APoolHandsOutWhatItGotBack) {
    const auto pools = AssetObjectPoolManager::Instance();
    const AssetRef key{"shot"};
    Node& parent = Node::Create();
    parent.SetPosition(glm::vec2(10, 10));

    const Ref<Shot> shot = pools->Get<Shot>(key, &parent);
    Node& node = shot->GetNode();
    // Taken by key under a parent, the instance gets a neutral local transform in place of the
    // template's (3, 4) and (2, 2).
    EXPECT_EQ(node.Position(), glm::vec3(0));
    EXPECT_EQ(node.Scale(), glm::vec3(1));

    // A new reference to the same address is refused while a copy of the original is accepted, so
    // the pool goes by the reference's identity and not by its text.
    EXPECT_FALSE(pools->Release(AssetRef{"shot"}, shot));
    EXPECT_TRUE(pools->Release(AssetRef(key), shot));
    EXPECT_TRUE(node.Parent() == &pools->GetNode() && !node.IsActive());
    EXPECT_THROW(shot->OnRelease(), std::logic_error);

    EXPECT_EQ(pools->Get<Shot>(key), shot);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(shot->Creations, 1);
    // By plain address the template's world position is kept: (3, 4) and not (13, 14) under the
    // parent at (10, 10).
    EXPECT_EQ(pools->Get<Shot>("shot", &parent)->GetNode().WorldPosition(), glm::vec3(3, 4, 0));
    EXPECT_THAT(log.Errors, ElementsAre());

    EXPECT_FALSE(pools->Get(key));
    EXPECT_FALSE(pools->Get("nothing", &parent));
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(AddressableKeys, AVariantHasItsOwnEventFolder) {
    using com::Tarnwick::Brimlet::AddressableKey;
    // The folder is lower-cased while the model's name keeps its case. The part after @ picks the
    // model and the event folder _Gold, but the data prefab's path leaves it out.
    const auto address = AddressableKey::GetCharacterAddress("Hero/Knight@Gold").value();
    EXPECT_EQ(address.label, "hero/knight@gold");
    EXPECT_EQ(address.modelKey, "hero/knight/Models/Knight@Gold.prefab");
    EXPECT_EQ(address.dataKey, "hero/knight/Data/Data.prefab");
    EXPECT_EQ(address.eventHitKey, "hero/knight/Data/_Gold/EventHIT.csv");
    EXPECT_EQ(AddressableKey::GetCharacterAddress("Hero", "Knight").eventVfxKey, "hero/knight/Data/EventVFX.csv");
    EXPECT_FALSE(AddressableKey::GetCharacterAddress("Knight"));
}
