/*
 * Reads a running battle and plays it through screen taps. PlayState describes the battle as JSON,
 * while RunBot loops over frames, asks Bot for the next thing to tap and taps the middle of its
 * box. Bot works out which potion the enemies still need, picks monsters by colour until the
 * bucket holds it, then taps the bucket to throw. Both views take the enemies from Attackers, so
 * the order of the enemies reported is also the order in which they are served.
 */
#include "playtest/Play.h"

#include "engine/async/Generators.h"
#include "engine/async/Time.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/states/GameStates.h"
#include "game/play/visuals/IUnitFacade.h"
#include "kit/ui/UIBase.h"
#include "kit/ui/UIManager.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "playtest/Tutorial.h"

#include <algorithm>
#include <cmath>

namespace Playtest {
namespace {

using namespace Game;
using Engine::Json;

// An instance without a StateUpdater does not count as a play yet, so callers may use the updater
// without a check.
GameInstance* RunningPlay() {
    return GameInstance::IsValidInstance() && GameInstance::Current().StateUpdater ? &GameInstance::Current() : nullptr;
}

// What a tap can hit of a monster or the bucket, in screen pixels.
Engine::Rect TapArea(const Engine::Component& component) {
    const Engine::Node& node = component.GetNode();
    const Engine::Ref box(node.Get<Engine::BoxCollider>());
    const Engine::Ref camera(Engine::Camera::Main());
    // The collider's box is local to the node. The world transform brings in the node's place and
    // scale at this moment, so the area must be asked for anew before each tap.
    const Engine::Rect world = node.WorldTransform().Bounds(Engine::Rect::FromCenter(box->Offset, box->Size));
    return {camera->WorldToScreen(world.Min), camera->WorldToScreen(world.Max)};
}

// A point of the battle, in screen pixels, as the in-game page shows it. A point outside the view lands on its border.
glm::vec2 BattleToScreen(const GameInstance& game, glm::vec3 position) {
    return Engine::Ref(Engine::Camera::Main())->WorldToScreen(glm::vec2(game.BattleArea->GetWorldPosition(position)));
}

Engine::Rect BattleToScreen(const GameInstance& game, const Engine::Rect& rect) {
    // Only two opposite corners are mapped, which is enough as long as the view does not turn the
    // rectangle.
    return {BattleToScreen(game, glm::vec3(rect.Min, 0)), BattleToScreen(game, glm::vec3(rect.Max, 0))};
}

// The ground as the view shows it now, from the start line to the castle: where the enemies must walk. It is worked out
// from the nodes that the camera frames, not from what the battle remembers of them.
Engine::Rect Ground(const GameInstance& game) {
    const Battle::BattleUnitController& units = *game.BattleArea->BattleUnitController;
    const glm::vec2 start = units.StartPos->WorldPosition();
    const float end = units.Castle->GetNode().WorldPosition().x;
    // The start position marks the middle of the field's height. With a start at (-5, 1), a castle
    // at x = 4 and a height of 2, the ground begins at (-5, 0) and measures 9 by 2.
    return Engine::Rect::FromSize({start.x, start.y - units.FieldHeight / 2}, {end - start.x, units.FieldHeight});
}

// A bonus enemy has to keep to the height of its own start position; the others may be anywhere in
// the height of the ground. The limits in x are the same for both. The slack takes up rounding, so
// feet at 2.0005 still pass where the ground ends at 2.
bool OnGround(const GameInstance& game, const Battle::BattleUnit& unit) {
    constexpr float Slack = 1e-3f;
    const glm::vec2 feet = unit.GetNode().WorldPosition();
    const Engine::Rect ground = Ground(game);
    const float bonusHeight = game.BattleArea->BattleUnitController->StartPosBonus->WorldPosition().y;
    const bool atHeight = unit.EnemyData().UnitType == UNITTYPE::BONUS
                              ? std::abs(feet.y - bonusHeight) < Slack
                              : feet.y > ground.Min.y - Slack && feet.y < ground.Max.y + Slack;
    return atHeight && feet.x > ground.Min.x - Slack && feet.x < ground.Max.x + Slack;
}

// An enemy's picture has no box of its own. This one stands on its feet and reaches as far above the head pivot as
// half the way up to it, as wide as it is high.
Engine::Rect EnemyArea(const GameInstance& game, Battle::BattleUnit& unit) {
    const glm::vec3 feet = unit.GetNode().WorldPosition();
    const Engine::Node* head = unit.Facade() ? unit.Facade()->GetPivot(PivotName::Head) : nullptr;
    // A head 1 unit above the feet gives a square of 1.5. The floor of 0.5 serves when there is no
    // facade or head pivot, or when the head is hardly above the feet.
    const float height = std::max(head ? 1.5f * (head->WorldPosition().y - feet.y) : 0.0f, 0.5f);
    return BattleToScreen(game, Engine::Rect::FromSize({feet.x - height / 2, feet.y}, {height, height}));
}

// Those that still walk, nearest the castle first.
std::vector<Battle::BattleUnit*> Attackers(const GameInstance& game) {
    // This is a copy, so the filter and the sort below leave the battle's own list as it is. The
    // units themselves still belong to the battle.
    std::vector<Battle::BattleUnit*> units = game.BattleArea->BattleUnitController->GetUnitList();
    std::erase_if(units, [](const Battle::BattleUnit* unit) { return unit->Expire.has_value(); });
    // Being stable, the sort leaves enemies at equal distance in list order, so the choice between
    // them does not flicker from call to call.
    std::ranges::stable_sort(units, {}, &Battle::BattleUnit::SqrDistanceToEnd);
    return units;
}

// Popups are known by their class name alone. A new way for a play to end needs its popup named
// here, or RunBot will go on until its time limit.
bool IsEndPopupOpen() {
    return std::ranges::any_of(Mox::UI::UIManager::Instance()->GetOpenedPopup(), [](const auto& popup) {
        const std::string_view name = popup->GetType().ShortName();
        return name == "UIStageClearPopUp" || name == "UIFailedPopUp" || name == "UIRankResultPopup";
    });
}

// A tidy player: it serves the enemy nearest the castle, and remembers what it has in the air.
class Bot final : public Engine::Object {
public:
    Bot(GameInstance& game, double mistakeRate) : _game(game), _mistakeRate(mistakeRate) {
        // A hit settles one throw: the oldest of that potion still on record. A hit by a potion
        // that has already been given up finds nothing and changes nothing.
        Event::OnHitEnemy::AddListener(*this, [this](const Event::OnHitEnemy& hit) {
            const auto landed = std::ranges::find(_inFlight, *hit.PotionStackInfo, &Throw::Potion);
            if (landed != _inFlight.end())
                _inFlight.erase(landed);
        });
    }

    // Nothing when the best move is to wait.
    const Engine::Component* NextTap() {
        const Voppy::VoppyBucket& bucket = *_game->VoppyArea->BucketController->VoppyBucket;
        const PotionStackInfo& mixed = bucket.PotionStack->PotionStackInfo();
        const Potion goal = ChoosePotion(mixed);
        const auto& monsters = Monsters();

        // A mistake needs a goal, so a bot with nothing to mix makes none. The random monster may
        // happen to be the right one, so the rate is an upper bound on wrong taps.
        if (goal && _random.Value() < _mistakeRate)
            return monsters[_random.Range(0, static_cast<int>(monsters.size()))].Get();
        // CanFinish has made sure that what is mixed is the beginning of the goal, so its count is
        // also the index of the next colour. With A mixed towards A, B, B the count is 1 and the
        // next colour is B.
        if (goal && goal->Count() > mixed.Count())
            return BestMonster(goal->MonsterColorList()[mixed.Count()]);
        // Finished, or of use to nobody.
        if (mixed.Count() > 0) {
            // Booked before the tap, so that the next ChoosePotion already knows that this potion
            // is on its way.
            _inFlight.push_back({mixed, Engine::Time::Now() + LongestFlight});
            return &bucket;
        }
        // With an empty bucket and no goal, a monster that counts as dead gets the tap, if there
        // is one.
        const auto dry = std::ranges::find_if(monsters, [](const auto& m) { return m->StatController.IsDead(); });
        return dry == monsters.end() ? nullptr : dry->Get();
    }

private:
    // In seconds of game time. A throw that has hit nothing by then is forgotten, and its potion
    // may be made again.
    static constexpr double LongestFlight = 1.2;

    struct Throw {
        PotionStackInfo Potion;
        double GivenUpAt;
    };

    const std::vector<Engine::Ref<Voppy::VoppyMonster>>& Monsters() const {
        return _game->VoppyArea->VoppyUnitController->MonsterContainer;
    }

    // The fullest one of that colour that is not stunned.
    Voppy::VoppyMonster* BestMonster(MonsterColorType color) const {
        Voppy::VoppyMonster* best = nullptr;
        for (const auto& monster : Monsters()) {
            if (monster->MonsterSetting()->ColorType == color && !monster->StateController().UnableMove() &&
                (!best || monster->StatController.Hp() > best->StatController.Hp()))
                best = monster.Get();
        }
        return best;
    }

    // True when the mix is a beginning of the potion and each colour still missing has a monster
    // able to give it. With A, B mixed, A, B, B passes if a B monster is free; A, C, B fails at
    // the second colour. An empty mix begins every potion, and a mix longer than the potion fails.
    bool CanFinish(const PotionStackInfo& potion, const PotionStackInfo& mixed) const {
        const auto [unmixed, rest] = std::ranges::mismatch(mixed.MonsterColorList(), potion.MonsterColorList());
        return unmixed == mixed.MonsterColorList().end() &&
               std::all_of(rest, potion.MonsterColorList().end(), [this](auto color) { return BestMonster(color); });
    }

    // Walks the needs from the enemy nearest the castle and returns the first that is neither
    // covered by a throw nor out of reach; null when there is none.
    Potion ChoosePotion(const PotionStackInfo& mixed) {
        std::erase_if(_inFlight, [](const Throw& thrown) { return thrown.GivenUpAt < Engine::Time::Now(); });
        // Claims are struck off a copy, because they hold for this pass only. If two enemies need
        // A and one A is in the air, the nearer enemy claims it and the second one's need is
        // returned.
        std::vector<Throw> unclaimed = _inFlight;
        for (const Battle::BattleUnit* unit : Attackers(*_game)) {
            for (const Potion& needed : unit->Info.HpSet->Currenct()) {
                if (const auto claim = std::ranges::find(unclaimed, *needed, &Throw::Potion); claim != unclaimed.end())
                    unclaimed.erase(claim);
                else if (CanFinish(*needed, mixed))
                    return needed;
            }
        }
        return nullptr;
    }

    Engine::Ref<GameInstance> _game;
    double _mistakeRate;
    // Its own, so that a mistake does not change which enemies come.
    Engine::Random _random{Engine::Service<Engine::Generators>().Seeds.NextSeed()};
    // NextTap adds to it; a hit or old age takes away.
    std::vector<Throw> _inFlight;
};

Json ColorNames(const PotionStackInfo& potion) {
    return Engine::WriteJson(potion.MonsterColorList());
}

Json BotCommand(Driver& driver, Arguments& arguments) {
    const double tapsPerSecond = arguments.Number();
    const double mistakeRate = arguments.NumberOr(0);
    const BotResult result = RunBot(driver, tapsPerSecond, mistakeRate, arguments.AtEnd() ? "" : arguments.Word());
    const char* outcome = result.Won ? "win" : "lose";
    // Won alone would mislead when the bot stopped at its target, since it is also true while the
    // castle still stands. Only an open end popup makes it a result.
    return {
        {"result", IsEndPopupOpen() ? outcome : "stopped"}, {"seconds", result.Seconds}, {"castleHp", result.CastleHp}};
}

PLAYTEST_COMMAND("bot", BotCommand);

}

Json PlayState(Driver& driver) {
    const GameInstance* game = RunningPlay();
    // Outside a play the answer is a JSON null, not an empty object.
    if (!game)
        return nullptr;

    Json monsters = Json::array();
    for (const auto& monster : game->VoppyArea->VoppyUnitController->MonsterContainer) {
        monsters.push_back({{"color", Engine::EnumName(monster->MonsterSetting()->ColorType)},
                            {"hp", monster->StatController.Hp()},
                            {"rect", driver.ScriptRect(TapArea(*monster))}});
    }
    Json enemies = Json::array();
    int strays = 0;
    for (Battle::BattleUnit* unit : Attackers(*game)) {
        Json potions = Json::array();
        for (const Potion& potion : unit->Info.HpSet->Currenct())
            potions.push_back(ColorNames(*potion));
        enemies.push_back({{"uid", unit->Uid()},
                           {"x", unit->GetNode().WorldPosition().x},
                           {"rect", driver.ScriptRect(EnemyArea(*game, *unit))},
                           {"potions", potions}});
        // Adds 1 for each walking enemy whose feet are off the ground that the view shows.
        strays += !OnGround(*game, *unit);
    }
    return {{"stage", game->Stage->Index},
            {"state", game->StateUpdater->CurrentState()->Name()},
            {"castleHp", game->BattleArea->BattleUnitController->Castle->Hp},
            {"combo", game->StateUpdater->GameCache->ComboCache.Combo()},
            {"bucket", ColorNames(game->VoppyArea->BucketController->VoppyBucket->PotionStack->PotionStackInfo())},
            {"monsters", monsters},
            {"enemies", enemies},
            {"field", driver.ScriptRect(BattleToScreen(*game, Ground(*game)))},
            {"strays", strays}};
}

BotResult RunBot(Driver& driver, double tapsPerSecond, double mistakeRate, std::string_view untilTarget) {
    constexpr double LongestPlay = 600;
    // The bucket has to finish its slide.
    constexpr double ShortestPause = 0.1;

    // Gives a play that is still loading up to 5 seconds to begin.
    if (!driver.RunUntil(RunningPlay, 5))
        throw std::runtime_error("no play is running");
    const Engine::Ref game(RunningPlay());
    Bot bot(*game, mistakeRate);
    const double start = Engine::Time::UnscaledNow();
    // At a rate of 0 the first tap is due only when the time limit is reached, so the bot merely
    // watches, though it still follows a tutorial.
    double nextTap = tapsPerSecond > 0 ? start : start + LongestPlay;

    while (!IsEndPopupOpen() && (untilTarget.empty() || !FindTarget(untilTarget))) {
        const double now = Engine::Time::UnscaledNow();
        if (now - start > LongestPlay)
            throw std::runtime_error("the play did not end");
        // FollowTutorial runs frames itself when it returns true, so going straight round does not
        // stall the clock.
        if (FollowTutorial(driver))
            continue;
        const bool mayTap = now >= nextTap && !game->Time.IsPause() && !game->Input.IsLock();
        if (const Engine::Component* target = mayTap ? bot.NextTap() : nullptr) {
            // Counted from this tap, so late taps are not made up for. At 4 taps a second the
            // pause is 0.25 s; at 50 it is held at 0.1 s. The small cut keeps rounding from
            // pushing a pause of whole frames one frame further.
            nextTap = now + std::max(1 / tapsPerSecond, ShortestPause) - 1e-4;
            driver.Tap(TapArea(*target).Center());
        } else {
            // Frames must pass even when there is nothing to tap, or the loop would see the same
            // moment for ever.
            driver.RunFrames();
        }
    }

    const Battle::Castle& castle = *game->BattleArea->BattleUnitController->Castle;
    // In RANK mode a fallen castle counts as won too, so Won is false only when the castle falls
    // in another mode.
    return {!castle.IsDead() || game->Stage->Mode == STAGE_TYPE::RANK, Engine::Time::UnscaledNow() - start, castle.Hp};
}

}
