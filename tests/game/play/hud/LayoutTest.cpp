#include "HudTest.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/play/hud/BossGauge.h"
#include "game/play/hud/GameTopUI.h"
#include "game/play/hud/MonsterGauge.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/ViewSettings.h"

namespace Game {
namespace {

// Where the play's parts are on screens of several shapes, in the canvas's units, which on a screen no wider than 9:16
// are the same across every width.
struct Layout : Testing::HudTest {
    void Reshape(glm::ivec2 size) {
        GetPlatform().GetDisplay().Resize(size);
        RunFrames(3);
    }

    float UnitsPerPixel() { return 720.0f / static_cast<float>(GetPlatform().GetDisplay().Size().x); }

    // In units from the bottom left of the screen.
    Engine::Rect OnScreen(const Engine::UiRect& rect) {
        const Engine::Rect pixels = rect.GetNode().FindAbove<Engine::Canvas>()->ScreenRect(rect);
        return {pixels.Min * UnitsPerPixel(), pixels.Max * UnitsPerPixel()};
    }

    Engine::Rect TapArea(const Voppy::VoppyMonster& monster) {
        const Engine::Node& node = monster.GetNode();
        const Engine::BoxCollider& box = *node.Get<Engine::BoxCollider>();
        const Engine::Rect world = node.WorldTransform().Bounds(Engine::Rect::FromCenter(box.Offset, box.Size));
        const Engine::Camera& camera = *Engine::Camera::Main();
        return {camera.WorldToScreen(world.Min) * UnitsPerPixel(), camera.WorldToScreen(world.Max) * UnitsPerPixel()};
    }

    static const std::vector<Engine::Ref<Voppy::VoppyMonster>>& Monsters() {
        return Play().VoppyArea->VoppyUnitController->MonsterContainer;
    }

    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) { return !a.Intersection(b).IsEmpty(); }
};

// The monsters, the bucket and the items keep to the bottom of a tall screen as on a 9:16 one, and the battle above
// them reaches down to the divider whatever the height.
TEST_F(Layout, ATallScreenGivesItsHeightToTheBattle) {
    Begin();
    Reshape({720, 1280});
    const Engine::UiRect& battle = *Play().GameUI->TopUI->renderTarget;
    const float monsters = TapArea(*Monsters().front()).Min.y;
    const float divider = OnScreen(battle).Min.y;
    for (const glm::ivec2 size : {glm::ivec2(1080, 2520), {400, 1000}, {540, 960}}) {
        Reshape(size);
        EXPECT_NEAR(TapArea(*Monsters().front()).Min.y, monsters, 1) << size.x << "x" << size.y;
        EXPECT_NEAR(OnScreen(battle).Min.y, divider, 1) << size.x << "x" << size.y;
        EXPECT_NEAR(OnScreen(battle).Max.y, static_cast<float>(size.y) * UnitsPerPixel(), 1);
    }
}

// Each monster's gauge stands on its monster from the first frame of a new shape.
TEST_F(Layout, TheGaugesKeepToTheirMonstersFromTheFirstFrameOfANewShape) {
    Begin();
    const glm::vec2 offset = HudSettings::Get().MonsterGaugeHud.Offset;
    for (const glm::ivec2 size : {glm::ivec2(1080, 2520), {960, 540}, {400, 1000}, {540, 960}}) {
        GetPlatform().GetDisplay().Resize(size);
        RunFrames(1);
        const std::vector<UI_Monster_Gauge*> gauges = Engine::Service<Engine::World>().FindAll<UI_Monster_Gauge>();
        ASSERT_EQ(gauges.size(), Monsters().size());
        for (const UI_Monster_Gauge* gauge : gauges) {
            const glm::vec2 foot = glm::vec2(gauge->GetNode().WorldPosition()) - offset;
            EXPECT_TRUE(std::ranges::any_of(Monsters(),
                                            [&](const auto& monster) {
                                                return glm::distance(
                                                           foot, glm::vec2(monster->GetNode().WorldPosition())) < 0.01f;
                                            }))
                << size.x << "x" << size.y;
        }
    }
}

// Two elites show their recipes where a boss shows its own, under the stage's title, and leave the monsters free.
TEST_F(Layout, TheElitesRecipesStayClearOfTheMonsters) {
    Begin();
    Spawn(UNITTYPE::ELITE);
    Spawn(UNITTYPE::ELITE);
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {1080, 2520}, {768, 1024}}) {
        Reshape(size);
        const std::vector<BossGauge*> recipes = Engine::Service<Engine::World>().FindAll<BossGauge>();
        ASSERT_EQ(recipes.size(), 2u);
        const Engine::Rect title = OnScreen(Engine::UiRect::Of(*Play().GameUI->TopUI->StageRoot));
        for (const BossGauge* recipe : recipes) {
            const Engine::Rect shown = OnScreen(Engine::UiRect::Of(recipe->GetNode()));
            EXPECT_LE(shown.Max.y, title.Min.y + 1) << size.x << "x" << size.y;
            for (const auto& monster : Monsters())
                EXPECT_FALSE(Overlap(shown, TapArea(*monster))) << size.x << "x" << size.y;
        }
    }
}

}
}
