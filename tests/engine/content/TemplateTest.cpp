/*
 * Builds node trees from JSON templates and checks links, overrides, placement and the lifetime of
 * assets. One component type carries a field for each kind of value, and notes on creation what it
 * could already see. Most tests start from the installed "button" template, nested in others or
 * instantiated alone. Mistakes are expected in the captured log, while the rest of the tree is
 * still built.
 */
#include "engine/content/Template.h"

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace TemplateTests {

struct Linked : Component {
    ENGINE_OBJECT(Linked);

    int Number = 0;
    std::string Word;
    Ref<Node> Target;
    Ref<Linked> Peer;
    std::shared_ptr<TextAsset> Note;
    std::string Seen;

    // Records the path and the peer's number at the moment of creation, so a test can tell that
    // the parent, the links and the fields were in place by then. Without a peer the number is 0.
    void OnCreate() override { Seen = fmt::format("{} {}", GetNode().Path(), Peer ? Peer->Number : 0); }
};

} // namespace TemplateTests

ENGINE_DESCRIBE(TemplateTests::Linked, Component) {
    ENGINE_FIELDS(Number, Word, Target, Peer, Note);
}

using TemplateTests::Linked;

class Templates : public Testing::EngineTest {
protected:
    // The label's peer is ".", the root of the button, wherever the button is later nested. The
    // "loop" template names itself as its own child.
    Templates() {
        content.AddText("note", "hello")
            .AddTemplate("button", R"({"Name": "Button", "Position": [1, 2],
                "Components": {"Linked": {"Number": 1, "Word": "base", "Target": "Face/Label", "Note": "note"}},
                "Children": [{"Name": "Face", "Children": [{"Name": "Label", "Components": {"Linked": {"Peer": "."}}}]}]})")
            .AddTemplate("loop", R"({"Children": [{"Template": "loop"}]})")
            .Install();
    }

    Testing::TestContent content;
    Testing::LogCapture log;
};

TEST_F(Templates, LinksStartAtTheRootOfTheFileThatWroteThem) {
    // Ok and No are both copies of the button. "No#2" means the second Linked on No, which this
    // file adds beside the one from the button. The override under Ok is written here too, so its
    // links start at Popup and not at the button.
    const auto popup = Template::FromJson(R"({"Name": "Popup", "Children": [
        {"Name": "Ok", "Template": "button", "Components": {"Linked": {"Number": 2, "Peer": "No#2"}},
         "Overrides": {"Face/Label": {"Active": false, "Components": {"Linked": {"Target": "No"}},
                                      "Children": [{"Name": "Badge", "Components": {"Linked": {"Target": "."}}}]}}},
        {"Name": "No", "Template": "button", "Components": {"Linked#2": {"Number": 9}}}]})");
    // An extra copy comes first, so links that led to another copy, or a template changed by
    // building, would show in the second.
    popup->Instantiate();
    Node& root = popup->Instantiate();

    const Linked& ok = *root.FindPath("Ok")->Get<Linked>();
    Node& label = *root.FindPath("Ok/Face/Label");
    // Only Number and Peer were overridden, so Word still comes from the button.
    EXPECT_EQ(ok.Word, "base");
    EXPECT_EQ(ok.Target.Get(), &label);
    EXPECT_EQ(ok.Seen, "Popup/Ok 9");
    EXPECT_FALSE(label.IsActive());
    // The button's file wrote this link, so "." is Ok here, while the same "." on the Badge below
    // is Popup.
    EXPECT_EQ(label.Get<Linked>()->Peer.Get(), &ok);
    EXPECT_EQ(label.Get<Linked>()->Target.Get(), root.FindPath("No"));
    EXPECT_EQ(label.FindPath("Badge")->Get<Linked>()->Target.Get(), &root);
    EXPECT_EQ(root.FindPath("No")->Get<Linked>()->Number, 1);
    // The override added the Badge to the label under Ok, and the other copy must not have it.
    EXPECT_EQ(root.FindPath("No/Face/Label")->ChildCount(), 0);
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_F(Templates, ACopyIsInPlaceBeforeItsComponentsAreCreated) {
    const auto button = Content::Get().Load<Template>("button");
    Node& parent = Node::Create("Parent");
    parent.SetPosition(glm::vec2(10, 0));

    Node& local = button->Instantiate(&parent);
    EXPECT_EQ(local.Get<Linked>()->Seen, "Parent/Button 0");
    // By default the template's position counts from the parent: 10 + 1 = 11. With Keep::World it
    // is the position in the world, and stays at 1.
    EXPECT_EQ(local.WorldPosition(), glm::vec3(11, 2, 0));
    EXPECT_EQ(button->Instantiate(&parent, Keep::World).WorldPosition(), glm::vec3(1, 2, 0));

    const Node& posed = button->Instantiate({5, 5, 0}, {0, 0, 90}, &parent);
    // The given position is in the world, so the local x under a parent at 10 is 5 - 10 = -5.
    EXPECT_EQ(posed.Position(), glm::vec3(-5, 5, 0));
    EXPECT_EQ(posed.Angle(), 90);
}

TEST_F(Templates, ACopyKeepsItsAssetsWhenTheTemplateIsGone) {
    // The template is held just for this statement, so from here on the copy has to keep the note
    // alive.
    Node& copy = Content::Get().Load<Template>("button")->Instantiate();
    RunFrames();
    // Weak, so that the test does not itself hold the asset. Had the copy let go of it, this
    // pointer would already be empty.
    const std::weak_ptr note = Content::Get().Load<TextAsset>("note");
    EXPECT_EQ(copy.Get<Linked>()->Note, note.lock());

    copy.Destroy();
    RunFrames();
    EXPECT_TRUE(note.expired());
}

TEST_F(Templates, OnlyTheRootAnswersForComponents) {
    EXPECT_TRUE(Template::FromJson(R"({"Template": "button"})")->Has<Linked>());
    // A null removes the component that the button brought. The label further down still has one,
    // but it does not count.
    EXPECT_FALSE(Template::FromJson(R"({"Template": "button", "Components": {"Linked": null}})")->Has<Linked>());
}

TEST_F(Templates, MistakesAreLoggedOnceAndTheRestIsBuilt) {
    const auto broken = Template::FromJson(R"({"Name": "A", "Components": {"Nothing": {},
        "Linked": {"Colour": 1, "Number": "one", "Target": "Nowhere", "Note": "lost", "Word": "kept"}}})");
    EXPECT_EQ(broken->Instantiate().Get<Linked>()->Word, "kept");
    // The matcher also fixes the order: the unknown type and the bad fields come before the link
    // and the asset that cannot be found.
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Nothing"), HasSubstr("Colour"), HasSubstr("A: Linked.Number"),
                                        HasSubstr("Nowhere"), HasSubstr("lost")));
}

TEST_F(Templates, OneThatContainsItselfIsRefused) {
    // The child that would start the endless nesting is left out, and the root is still built.
    EXPECT_EQ(Content::Get().Load<Template>("loop")->Instantiate().ChildCount(), 0);
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("loop"), HasSubstr("contains itself"))));
}
