/*
 * Provides the fixture for battle tests: a battle rig, a log that is checked at the end, and
 * helpers to spawn units, alter table rows and listen to events. A test usually changes a copy of
 * a row, spawns from it, advances the rig and then looks at the unit or at the recorded events.
 * Expected errors must be removed with TakeErrors before the test ends.
 */
#pragma once

#include "engine/content/AssetLoader.h"
#include "engine/content/Content.h"
#include "support/BattleRig.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace Testing {

// Every error that is logged fails the test, unless the test takes it.
class BattleTest : public GameDataTest {
protected:
    using Unit = Engine::Ref<Game::Battle::BattleUnit>;

    // Rows of the enemy table.
    enum { Goblin = 1, Helmeted = 2, Balloon = 3, Cart = 8, Imp = 11, Shaman = 21, Knight, King = 31, Golem };

    // This runs before the members are destroyed, so errors logged while the rig is taken down are
    // not looked at.
    ~BattleTest() override { EXPECT_THAT(Log.Errors, testing::IsEmpty()); }

    std::vector<std::string> TakeErrors() { return std::exchange(Log.Errors, {}); }

    static Row<EnemyDataTableRecord> Changed(int index, const std::function<void(EnemyDataTableRecord&)>& change) {
        // The change is made to a copy, so the table's own row stays as it is for later spawns.
        auto row = std::make_shared<EnemyDataTableRecord>(*BattleRig::Enemy(index));
        change(*row);
        return row;
    }

    static Unit Spawn(int index, float x = -2) { return BattleRig::Spawn(BattleRig::Enemy(index), x); }

    // One that stays where it is, has no skills, and needs these potions, the last page first.
    static Unit Needing(const std::vector<Game::PotionStackInfo>& potions, float x = -2, int pageSize = 5) {
        const Unit unit = BattleRig::Spawn(Changed(Goblin,
                                                   [&](EnemyDataTableRecord& row) {
                                                       row.MoveSpeed = 0;
                                                       // One entry of 1 for each potion: three potions give
                                                       // a unit with 3 Hp.
                                                       row.HpStack.assign(potions.size(), 1);
                                                   }),
                                           x);
        std::vector<Game::Potion> needed;
        for (const Game::PotionStackInfo& potion : potions)
            needed.push_back(std::make_shared<Game::PotionStackInfo>(potion));
        // Replaced after the spawn, which has already given the unit a set of its own. Potions
        // keep the order given here, and the set serves them from the back.
        unit->Info.HpSet = std::make_shared<Game::PotionStackInfoSet>(needed, pageSize);
        return unit;
    }

    static int Hp(const Unit& unit) { return unit->StatController.GetStat(Game::Battle::StatType::Hp); }
    static float X(const Unit& unit) { return unit->GetNode().WorldPosition().x; }

    static std::shared_ptr<Game::Battle::SkillData> Skill(std::string_view json) {
        auto skill = std::make_shared<Game::Battle::SkillData>();
        Engine::ContentReader(Engine::Content::Get().Library(), "skill").ReadObject(*skill, Engine::ParseJson(json));
        skill->SetAddress("the test's skill");
        return skill;
    }

    // Copies of the events of that kind, from now on.
    template <class Event>
    const std::vector<Event>& Record() {
        // The listener shares ownership of the vector, so the returned reference stays valid while
        // the connection is kept below.
        const auto heard = std::make_shared<std::vector<Event>>();
        _listeners.push_back(Event::AddListener([heard](const Event& event) { heard->push_back(event); }));
        return *heard;
    }

    static int CountNodes(std::string_view name) {
        int count = 0;
        BattleRig::Area().GetNode().Walk([&](const Engine::Node& node) { count += node.Name() == name; });
        return count;
    }

    // Declared before the rig, so it already listens while the rig is built and outlives it.
    LogCapture Log;
    BattleRig Rig;

private:
    // Destroyed before the rig and the log, as it is declared last.
    std::vector<Engine::Connection> _listeners;
};

}
