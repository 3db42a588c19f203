/*
 * Feeds small JSON command sets to the command executor and checks their effect on scene nodes, on
 * the shared context and on the pools. Run builds a context around root, thing and target, parses
 * the commands and hands both to the manager; the tests then advance time by calling Update.
 * Commands run one after another, and the next one starts in the update after the one that
 * finished its predecessor. That is why many tests add a step of zero seconds before they look at
 * landings.
 */
#include "game/play/commands/CommandExecutor.h"
#include "kit/assets/AssetObjectPoolManager.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Game::Command {
namespace {

using Engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Land = R"({"$type": "ObjectCallback", "CallbackKey": "End1"})";
constexpr std::string_view Splash = R"({"$type": "CreateAsset", "SceneObjectKey": "SceneObject2",
    "AssetRef": {"$type": "FromKey", "Key": "templates/fx/FX_Monster_Juice"},
    "Position": {"$type": "TrsPosition", "Pivot": "Target"}, "Offset": [0, 1, 0]})";

struct Commands : Testing::GameDataTest {
    Testing::LogCapture log;
    Node& root = Node::Create("Root");
    Node& thing = Node::Create("Thing");
    Node& target = Node::Create("Target");
    // Plays the pooled object that thing belongs to. The using declaration makes ExpireRefs
    // callable here, so a test can act as the pool taking the node back.
    struct Pooled : Engine::Object {
        using Object::ExpireRefs;
    } owner;
    std::shared_ptr<CommandContext> context;
    int landings = 0;

    // Each set ends by calling End1, as a shot does.
    ExecutorHandle Run(std::string_view commands, float expireDelay = 0) {
        // The target is put back on each Run, but thing stays where the last set left it.
        target.SetPosition({4, 0, 0});
        context = CommandContext::GetOrCreate();
        context->Init(&root, thing, target);
        context->AddSceneObject(SceneObjectKey::SceneObject1, thing, &owner);
        context->AddCallback(CallbackKey::End1, [this](Node*) { ++landings; });
        // Doubled braces are literal ones to fmt. The commands argument may hold several objects
        // separated by commas, but needs at least one, because a comma follows it.
        const auto set = Engine::ReadJson<std::shared_ptr<CommandDataSet>>(Engine::ParseJson(
            fmt::format(R"({{"ExpireDelay": {}, "Commands": [{}, {}]}})", expireDelay, commands, Land)));
        return CommandExecutorManager::Instance()->Create(set, context);
    }

    static void Update(float deltaTime, int count = 1) {
        while (count-- > 0)
            CommandExecutorManager::Instance()->OnUpdate(deltaTime);
    }
};

TEST_F(Commands, ALobFollowsItsTargetAndThenTheSpotWhereItWasLastSeen) {
    Run(R"({"$type": "MoveToTarget", "SceneObjectKey": "SceneObject1", "MaxDistance": 8, "MinDuration": 0.5,
            "MaxDuration": 1.5, "MaxRotaion": 180, "MaxHeight": 4, "HeightCurve": [[0, 0], [0.5, 1], [1, 0]]})");
    // This step starts the lob with the target 4 away, half of MaxDistance. That ratio is kept:
    // the duration is 1, the height 2 and the turn 90, though the target then moves to 6. Halfway,
    // x is 3 and y is 2.
    Update(0);
    target.SetPosition({6, 0, 0});
    Update(0.5f);
    EXPECT_EQ(thing.Position(), glm::vec3(3, 2, 0));

    target.DestroyNow();
    Update(0.5f);
    EXPECT_EQ(thing.Position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(thing.Angle(), 90);
    EXPECT_EQ(landings, 0);
    Update(0);
    EXPECT_EQ(landings, 1);
}

TEST_F(Commands, AMoveWithoutDurationOrDistanceArrivesEvenWhilePaused) {
    for (const char* kind : {"MoveToTarget", "MoveToTargetHermiteCurve", "BounceTarget"}) {
        landings = 0;
        Run(fmt::format(R"({{"$type": "{}", "SceneObjectKey": "SceneObject1"}})", kind));
        // The first step moves the thing, the second calls End1.
        Update(0, 2);
        EXPECT_EQ(landings, 1) << kind;
        EXPECT_EQ(thing.Position(), glm::vec3(4, 0, 0)) << kind;
    }

    // Without a MaxDistance every lob is the longest, even one that starts on its target.
    Run(R"({"$type": "MoveToTarget", "SceneObjectKey": "SceneObject1", "MaxDuration": 1, "MaxRotaion": 90})");
    // The ratio counts as 1 here, so half of MaxDuration gives half of the 90 degrees.
    Update(0.5f);
    EXPECT_EQ(thing.Angle(), 45);
}

TEST_F(Commands, ASwingLeavesAndArrivesInItsDirections) {
    Run(R"({"$type": "MoveToTargetHermiteCurve", "SceneObjectKey": "SceneObject1", "Duration": 1, "Rotaion": 90,
            "StartDir": [0, 8], "EndDir": [0, -8]},
           {"$type": "SetActive", "SceneObjectKey": "SceneObject1"})");
    // At the middle a Hermite curve adds an eighth of the start direction and takes off an eighth
    // of the end direction: y is 8/8 + 8/8 = 2.
    Update(0.5f);
    EXPECT_EQ(thing.Position(), glm::vec3(2, 2, 0));
    target.SetPosition({5, 1, 0});
    Update(0.5f);
    EXPECT_EQ(thing.Position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(thing.Angle(), 90);
    EXPECT_TRUE(thing.IsActive());
    Update(0);
    EXPECT_FALSE(thing.IsActive());
}

TEST_F(Commands, AMoveLetsGoOfANodeThatWentBackToItsPool) {
    Run(R"({"$type": "BounceTarget", "SceneObjectKey": "SceneObject1", "PushCurve": "Linear", "PushDir": [1, 0, 0],
            "PushForceRange": 2, "DurationPerUnit": 0.5})");
    // A push of 2 units at 0.5 seconds each lasts 1 second, so a quarter of it gives x = 0.5.
    // After the refs expire x must stay there, while the set still goes on to End1.
    Update(0.25f);
    owner.ExpireRefs();
    Update(0.25f, 2);
    EXPECT_FLOAT_EQ(thing.Position().x, 0.5f);
    EXPECT_EQ(landings, 1);
}

TEST_F(Commands, AStoredFloatCanBeReadBackAndABrokenCommandIsSkipped) {
    Run(R"({"$type": "ContextAddNumber", "Key": "Int1", "Value": {"$type": "DivideFloat",
               "float1": {"$type": "TargetDistance"}, "float2": {"$type": "Constant", "Value": 1.5}}},
           {"$type": "DelayTime"},
           {"$type": "DelayTime", "Time": {"$type": "GetCache", "Key": "Int1"}})");
    // The stored value is 4 / 1.5, about 2.67. One step stores it, one goes to the broken command
    // and three to the delay, so End1 comes in the sixth. Cut down to 2, the value would bring it
    // in the fifth.
    Update(1, 5);
    EXPECT_EQ(landings, 0);
    Update(1);
    EXPECT_EQ(landings, 1);
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("command 1")));
}

TEST_F(Commands, WhatASetCreatedStaysUntilItExpiresAndTheContextIsReused) {
    ExecutorHandle handle = Run(Splash, 100);
    Update(1, 10);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0).WorldPosition(), glm::vec3(4, 1, 0));

    handle.SetExpire();
    Update(0);
    EXPECT_EQ(root.ChildCount(), 0);
    ASSERT_EQ(CommandContext::GetOrCreate(), context);
    EXPECT_FALSE(context->GetCallback(CallbackKey::End1));

    // No update runs in between, so an executor that expires before its first step must give its
    // context back as well.
    CommandExecutorManager::Instance()->Create(std::make_shared<CommandDataSet>(), context).SetExpire();
    EXPECT_EQ(CommandContext::GetOrCreate(), context);
}

TEST_F(Commands, AManagerThatGoesDownReleasesEveryExecutorEvenOneThatHasNotRun) {
    Run(Splash, 100);
    Update(1);
    const auto running = context;
    Run(Splash, 100);
    CommandExecutorManager::Instance()->GetNode().DestroyNow();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_FALSE(running->GetCallback(CallbackKey::End1) || context->GetCallback(CallbackKey::End1));
    // Compared as sets, because the order in which the two contexts come back does not matter.
    EXPECT_EQ((std::set{CommandContext::GetOrCreate(), CommandContext::GetOrCreate()}), (std::set{running, context}));
    EXPECT_EQ(landings, 0);
}

TEST_F(Commands, ASceneThatGoesDownMakesNoNewPools) {
    Run(Splash, 100);
    Update(1);
    Engine::World& world = Engine::Service<Engine::World>();
    // Closing the scene ends the running set, and giving back its context and asset must not
    // create a pool again.
    world.OpenScene("Next", Engine::SceneMode::Single, [] {});
    EXPECT_FALSE(world.Find<CommandContextPool>() || world.Find<AssetObjectPoolManager>());
    EXPECT_THAT(log.Errors, ElementsAre());
}

}
}
