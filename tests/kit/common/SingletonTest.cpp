/*
 * Checks how four kinds of singleton come into being and go away: a plain class, a component that
 * outlives scenes, a component bound to its scene, and an asset loaded from content. Small sample
 * types record what happens to them, such as how often they were constructed or initialised. The
 * instances are static to their types, so the order of the calls within a test matters.
 */
#include "kit/common/Singleton.h"

#include "engine/core/Describe.h"
#include "kit/common/AppConfig.h"
#include "kit/common/SingletonMono.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

#include <thread>

using namespace Engine;
using namespace Mox::Common;

namespace SingletonSamples {

class Counted final : public Singleton<Counted> {
public:
    // Atomic because the constructor may run on one of several threads while the test counts the
    // runs.
    static inline std::atomic<int> Made = 0;

private:
    // Names the base class Singleton<Counted>, which could not call the private constructor
    // otherwise.
    friend Singleton;
    Counted() { ++Made; }
};

class Exposed final : public Singleton<Exposed> {
public:
    Exposed() = default;
};

struct Lasting final : SingletonMono<Lasting> {
    // Asks for the instance while it is still waking. The pointer must already be registered by
    // then, or this call would not find the component itself.
    void AwakeInternal() override { SeenWhileWaking = Instance().Get(); }
    Lasting* SeenWhileWaking = nullptr;
};

struct Passing final : SceneSingletonMono<Passing> {};

// Asks for a scene singleton in the middle of a scene's teardown, the moment at which a new one
// must not be made.
struct AsksOnDestroy final : Component {
    void OnDestroy() override { std::ignore = Passing::Instance(); }
};

template <class T>
struct Initializing : AssetSingleton<T> {
    void OnInitialize() override { ++Initialized; }
    int Initialized = 0;
};

struct Unmarked final : Initializing<Unmarked> {
    ENGINE_OBJECT(Unmarked);
};

struct Absent final : Initializing<Absent> {
    ENGINE_OBJECT(Absent);
};

struct Late final : SettingsSingleton<Late> {
    ENGINE_OBJECT(Late);
};

}

ENGINE_DESCRIBE(SingletonSamples::Unmarked, Asset) {}
ENGINE_DESCRIBE(SingletonSamples::Late, Asset) {}
// Absent alone carries a path mark. Unmarked gets an instance without any asset, whereas Absent
// stays null when nothing is found.
ENGINE_DESCRIBE(SingletonSamples::Absent, Asset) {
    type.Mark(AssetPathAttribute{"Absent", true});
}

namespace {

using namespace SingletonSamples;

struct Singletons : Testing::EngineTest {
    static void SwitchScene() {
        // The new scene is built by an empty function, so a node found after the switch was made
        // by something else.
        Service<World>().OpenScene("Next", SceneMode::Single, [] {});
    }
};

TEST(PlainSingleton, IsMadeOnceAcrossThreadsAndRefusesAPublicConstructor) {
    EXPECT_FALSE(Counted::IsValidInstance());
    {
        // A jthread joins in its destructor, so leaving this block guarantees that all eight calls
        // have finished before Made is read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back(Counted::Instance);
    }
    EXPECT_EQ(Counted::Made, 1);
    EXPECT_TRUE(Counted::IsValidInstance());

    // The second attempt shows that a refused construction leaves nothing behind that a later call
    // would return.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Exposed::Instance, testing::ThrowsMessage<std::logic_error>(
                                           testing::StartsWith("Exposed has at least one accesible ctor")));
}

TEST_F(Singletons, AComponentOutlivesScenesButNotTheDestructionOfADuplicate) {
    EXPECT_FALSE(Lasting::IsValidInstance());
    const Ref<Lasting> instance = Lasting::Instance();
    EXPECT_EQ(instance->SeenWhileWaking, instance.Get());
    EXPECT_EQ(instance->GetNode().Path(), "[SingletonContainer]/SingletonSamples.Lasting (Singleton)");
    SwitchScene();
    EXPECT_TRUE(instance);
    EXPECT_EQ(Lasting::Instance(), instance);

    // Destroying a duplicate ends the singleton for good: Instance then returns null and does not
    // make a new one.
    Node::Create().Add<Lasting>().GetNode().DestroyNow();
    EXPECT_FALSE(Lasting::Instance());
    EXPECT_FALSE(Lasting::IsValidInstance());
}

TEST_F(Singletons, ASceneSingletonIsAdoptedInPlaceAndMadeAfreshAfterASwitch) {
    const Ref placed = Node::Create().Add<Passing>();
    Node::Create().Add<AsksOnDestroy>();
    // The component already in the scene is taken as the instance and stays at the root. One that
    // has to be made goes under the container, as the path below shows.
    EXPECT_EQ(Passing::Instance(), placed);
    EXPECT_EQ(placed->GetNode().Parent(), nullptr);

    SwitchScene();
    EXPECT_EQ(Service<World>().NodeCount(), 0) << "nothing is made for a scene that is being torn down";
    EXPECT_EQ(Passing::Instance()->GetNode().Path(),
              "[SceneSingletonContainer]/SingletonSamples.Passing (SceneSingleton)");
}

TEST_F(Singletons, OnlySettingsLookAgainForAMissingAsset) {
    EXPECT_EQ(AppConfig::AppVersion(), Application::Version);
    Unmarked::Initialize();
    // Initialize followed by Instance must run OnInitialize once, not twice.
    EXPECT_EQ(Unmarked::Instance()->Initialized, 1);
    EXPECT_FALSE(Absent::Instance());
    EXPECT_FALSE(Late::Instance());

    // Both types were asked for before their assets were mounted. Absent remembers the miss and
    // stays null, while Late searches again and is found.
    Testing::TestContent content;
    content.AddSettings("settings/Absent", R"({"$type": "Absent"})")
        .AddSettings("settings/Late", R"({"$type": "Late"})")
        .Mount();
    EXPECT_FALSE(Absent::Instance());
    EXPECT_TRUE(Late::Instance());
}

}
