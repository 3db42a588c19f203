/*
 * Checks the order in which the scene runtime calls components by comparing one string per frame.
 * Probe components append "name.callback " to a trace owned by the fixture, and the hooks in On
 * let a test act from inside a callback. Frame empties the trace, runs one frame and returns what
 * was added, so callbacks fired during setup must be compared before the first Frame call. The
 * later tests leave the trace aside and look at refs, transforms, colliders and bindings read from
 * JSON.
 */
#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Collider.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace SceneTest {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes each callback into a trace, and runs the hook of that name.
class Probe : public Component {
public:
    ENGINE_OBJECT(Probe);

    Probe(std::string& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    // Keyed by the word given to Note, such as "frame" or "destroy", and not by the method name
    // OnFrame.
    std::map<std::string, std::function<void()>> On;

    void Note(std::string what) {
        // Written before the hook runs, so whatever the hook sets off appears after its cause in
        // the trace.
        _trace += _name + "." + what + " ";
        // Asking first keeps On[what] from inserting an empty function, whose call would throw.
        if (On.contains(what))
            On[what]();
    }

    // Reads members after the wait, so the component's memory has to outlast its destruction. The
    // word written tells whether it was still alive by then.
    Task<> NoteLater(int frames) {
        co_await WaitFrames(frames);
        Note(IsAlive() ? "resumed" : "resumed-dead");
    }

    // Has no end of its own: it stops when the runtime stops it, which is what the routine test
    // observes.
    Routine Tick() {
        for (;;) {
            Note("tick");
            co_await NextFrame();
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& _trace;
    std::string _name;
};

// Makes Note callable by name, as the binding test does with "Probe.Note".
ENGINE_DESCRIBE(SceneTest::Probe, Component) {
    ENGINE_METHODS(Note);
}

struct Scenes : testing::Test {
    // Declared before the runtime, hence destroyed after it: a probe that still writes while the
    // runtime goes down has a string to write to.
    std::string trace;
    Testing::LogCapture log;
    Runtime runtime;
    World& world = Service<World>();

    Probe& AddProbe(const std::string& name, Node* parent = nullptr) {
        return Node::Create(name, parent).Add<Probe>(trace, name);
    }

    // What the frame added to the trace.
    std::string Frame() {
        trace.clear();
        runtime.RunFrame(1.0f / 60.0f);
        return trace;
    }
};

TEST_F(Scenes, AFrameRunsInOrder) {
    Probe& probe = AddProbe("a");
    EXPECT_EQ(trace, "a.create a.enable ");
    // Connected in a shuffled order, so the result shows the order of the phases and not that of
    // the connections.
    const std::pair<Phase, const char*> marks[] = {{Phase::Commit, "commit "},      {Phase::Draw, "draw "},
                                                   {Phase::Layout, "layout "},      {Phase::Animation, "tween "},
                                                   {Phase::SceneSwitch, "switch "}, {Phase::Input, "input "}};
    for (const auto& [phase, mark] : marks)
        Runtime::On(phase).Connect(world, [this, mark] { trace += mark; });
    Runtime::Post([this] { trace += "io "; });
    probe.NoteLater(1).Forget();
    // Asked for before the frame, yet the probe still starts, updates and resumes its task. Its
    // disable and destroy come after draw and just before commit.
    probe.GetNode().Destroy();

    EXPECT_EQ(Frame(),
              "input io switch a.start a.frame a.resumed tween a.late layout draw a.disable a.destroy commit ");
}

TEST_F(Scenes, ASwitchRunsInOrderAndStartsOnTheThirdFrame) {
    Ref<Probe> old;
    // The setup function has run by the time OpenScene returns, since old is used right below.
    world.OpenScene("old", SceneMode::Single, [&] { old = AddProbe("old"); });
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Ref<Node> madeInTeardown;
    // A node created while the old scene is torn down goes with that scene, so this ref ends up
    // empty.
    old->On["destroy"] = [&] { madeInTeardown = Node::Create(); };
    world.SceneLoaded.Connect(world, [&](const Scene& scene, SceneMode) { trace += scene.Name + "-loaded "; });

    // Holding the component lets its Note run after old.destroy, which is where old.exit appears
    // in the trace.
    world.LoadScene("new", SceneMode::Single, [&] { AddProbe("new"); }).WhenDone([held = Hold(*old)] {
        held->Note("exit");
    });
    Frame();
    EXPECT_EQ(Frame(), "old.frame old.late ");
    EXPECT_EQ(Frame(),
              "old.disable old.destroy new.create new.enable new-loaded old.exit new.start new.frame new.late ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(madeInTeardown);
    // The kept node and the one of the new scene.
    EXPECT_EQ(world.NodeCount(), 2U);
}

TEST_F(Scenes, DetachingIsImmediateAndDestructionEmptiesRefsAtTheEndOfTheFrame) {
    Node& parent = Node::Create("parent");
    const Ref<Probe> probe = AddProbe("a", &parent);
    const Ref<Node> node = probe->GetNode();
    // The parent's child count changes at once, whereas the refs stay filled until the frame has
    // run.
    node->SetParent(nullptr);
    node->Destroy();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(probe);

    Frame();
    // Created after the destruction: the old refs must stay empty even if a new node takes over
    // the freed place.
    const Ref<Node> newcomer = Node::Create();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(node);
    EXPECT_THROW(node->SetActive(false), EmptyRefError);
}

TEST_F(Scenes, AMemberTaskKeepsItsDestroyedComponentInMemory) {
    Probe& probe = AddProbe("a");
    const std::weak_ptr<Object> memory = probe.weak_from_this();
    // Destruction comes at the end of the first frame and the task resumes in the second. In
    // between the task keeps the memory, though GetNode already throws.
    probe.NoteLater(2).Forget();
    probe.GetNode().Destroy();
    Frame();
    EXPECT_THROW(probe.GetNode(), EmptyRefError);
    EXPECT_EQ(Frame(), "a.resumed-dead ");
    // The finished task was the last to hold the component.
    EXPECT_TRUE(memory.expired());
}

TEST_F(Scenes, CallbacksMayDestroyMoveAndThrowWhileTheFrameGoesOn) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b", &a.GetNode());
    Probe& rescued = AddProbe("rescued", &a.GetNode());
    Probe& c = AddProbe("c");
    // Gets the start callbacks out of the way, so the next trace holds just what the hooks cause.
    Frame();
    a.On["frame"] = [&] { a.GetNode().DestroyNow(); };
    a.On["destroy"] = [&] { rescued.GetNode().SetParent(&c.GetNode()); };
    b.On["destroy"] = [&] { AddProbe("added", &a.GetNode()); };
    c.On["frame"] = [] { throw std::runtime_error("boom"); };

    // Disabling covers the whole subtree before any destroy. The hook of a then moves rescued
    // under c, where it is enabled again and gets its frame. What b adds to the dying a is created
    // and destroyed without being enabled. The exception from c is logged and c.late still
    // follows.
    EXPECT_EQ(Frame(), "a.frame a.disable b.disable rescued.disable a.destroy rescued.enable b.destroy added.create "
                       "added.destroy rescued.frame c.frame rescued.late c.late ");
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("boom"), HasSubstr("Probe::OnFrame on \"c\""))));
}

TEST_F(Scenes, ARoutineDiesWithItsNodesActivityEvenFromInside) {
    Probe& probe = AddProbe("a");
    // A disabled component still runs its routine; it is the node's activity that counts.
    probe.SetEnabled(false);
    const RoutineHandle routine = probe.StartRoutine(probe.Tick());
    EXPECT_EQ(Frame(), "a.tick ");

    // Deactivates the node from within the routine, so the routine is ended while its own code is
    // on the stack.
    probe.On["tick"] = [&] { probe.GetNode().SetActive(false); };
    EXPECT_EQ(Frame(), "a.tick ");
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(probe.StartRoutine(probe.Tick()).IsRunning());
    // Covers the refused routine too: its coroutine was already created by the call to Tick.
    EXPECT_EQ(Coroutine::LiveCount(), 0U);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPlacementAlsoUnderAFlatScale) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({1, 2, 0});
    parent.SetAngle(90);
    parent.SetScale({2, 2, 0});
    Node& child = Node::Create("child");
    child.SetPosition({1, 6, 3});
    const auto& collider = child.Add<BoxCollider>();

    child.SetParent(&parent, Keep::World);
    // The child is (0, 4) away from the parent. Turned back by 90 degrees that is (4, 0), and
    // divided by the scale of 2 it is (2, 0). Depth has a scale of 0 and cannot be divided, so z
    // becomes 0 and the z scale stays 1.
    EXPECT_LT(glm::distance(child.Position(), glm::vec3(2, 0, 0)), 1e-5f);
    EXPECT_EQ(child.Scale(), glm::vec3(0.5f, 0.5f, 1.0f));
    // 0.4 off the child's world centre (1, 6) on both axes, so the collider kept its place as
    // well.
    EXPECT_EQ(Collider::At({1.4f, 6.4f}), &collider);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    // With every axis flat no local position can reach (5, 5, 5); the result is zero instead of an
    // infinite or undefined number.
    parent.SetScale(0.0f);
    child.SetWorldPosition({5, 5, 5});
    EXPECT_EQ(child.Position(), glm::vec3(0.0f));
    EXPECT_EQ(Collider::At({1.0f, 2.0f}), nullptr);
}

TEST_F(Scenes, AWorldPlacementFollowsEveryMoveAboveItAndOnlyThose) {
    Node& root = Node::Create("root");
    Node& middle = Node::Create("middle", &root);
    Node& leaf = Node::Create("leaf", &middle);
    Node& sibling = Node::Create("sibling", &middle);
    leaf.SetPosition({1, 0, 0});
    const std::uint32_t first = leaf.TransformVersion();
    EXPECT_EQ(leaf.WorldPosition(), glm::vec3(1, 0, 0));

    sibling.SetPosition({7, 7, 0});
    EXPECT_EQ(sibling.WorldPosition(), glm::vec3(7, 7, 0));
    EXPECT_EQ(leaf.TransformVersion(), first);
    root.SetPosition({0, 0, 5});
    EXPECT_EQ(sibling.WorldPosition(), glm::vec3(7, 7, 5));
    EXPECT_NE(leaf.TransformVersion(), first);

    // The middle one is asked only after the leaf, and the root not at all.
    root.SetPosition({0, 0, 0});
    middle.SetAngle(90);
    root.SetPosition({2, 0, 0});
    // The quarter turn of middle takes the leaf's (1, 0) to (0, 1), and the root adds (2, 0).
    EXPECT_LT(glm::distance(leaf.WorldPosition(), glm::vec3(2, 1, 0)), 1e-5f);
    EXPECT_LT(glm::distance(middle.WorldPosition(), glm::vec3(2, 0, 0)), 1e-5f);
    const std::uint32_t moved = leaf.TransformVersion();
    EXPECT_NE(moved, first);
    EXPECT_EQ(leaf.TransformVersion(), moved);

    // A new parent whose version happens to equal the old one's still counts.
    Node& other = Node::Create("other");
    other.SetPosition({0, 9, 0});
    // Moves other until its version has caught up with that of middle. The assertion below ends
    // the test if the count stepped over it, as the case would then prove nothing.
    while (other.TransformVersion() < middle.TransformVersion())
        other.SetPosition(other.Position() + glm::vec3(0, 0, 1));
    ASSERT_EQ(other.TransformVersion(), middle.TransformVersion());
    leaf.SetParent(&other);
    // Depth is left out because the loop raised it by a number of steps the test does not fix.
    EXPECT_EQ(glm::vec2(leaf.WorldPosition()), glm::vec2(1, 9));
}

TEST_F(Scenes, ABindingCallsTheNearestHandlerAndReportsAMissingOne) {
    Node& button = Node::Create("button", &AddProbe("window").GetNode());
    // Three ways to write a call: a bare method, a type with its method, and an object with its
    // own argument, which replaces the one given to Invoke. The first has no handler, and the
    // other two still run.
    const auto binding =
        ReadJson<Binding>(ParseJson(R"(["Nothing", "Probe.Note", {"Method":"Note","Argument":"own"}])"));
    trace.clear();
    binding.Invoke(button, std::string("event"));
    EXPECT_EQ(trace, "window.event window.own ");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("no handler \"Nothing\"")));
    EXPECT_THAT(binding.Problem(button), HasSubstr("Nothing"));
}

}
