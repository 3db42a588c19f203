/*
 * Runs one monster from Open to Release and turns game events into its animations and effects. A
 * tap passes to StateUpdater, while OnSqueeze schedules an event that unlocked monsters listen
 * for: the one with the matching uid plays its press and juice, and the others drop back to idle.
 * Damage changes the stats first and then picks the idle pose from them. OnUpdate and the play
 * methods use _facade without a check, so Open must have succeeded before they run.
 */
#include "game/play/monsters/VoppyMonster.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/battle/ToastText.h"
#include "game/play/battle/operations/OperationExecuteBase.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/visuals/SceneEffects.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

namespace Game::Voppy {

using Ostrel::AssetService;

ENGINE_DESCRIBE(Game::Voppy::VoppyMonster, Engine::Component) {
    ENGINE_FIELDS(Bouncer, Root);
}

// The setting is checked first because InitVisual reads the prefab, skin and scale from it. On
// failure nothing has been subscribed or announced yet.
bool VoppyMonster::Open(VoppyUnitController& controller, bool isLock,
                        std::shared_ptr<const VoppyMonsterSetting> setting) {
    _controller = controller;
    _isLock = isLock;
    _monsterSetting = std::move(setting);
    if (!_monsterSetting)
        Engine::Log::Error("VoppyMonsterSetting == null");
    if (!_monsterSetting || !InitVisual())
        return false;
    InitController();

    // A locked monster returns before the listener is added and the creation event is scheduled,
    // so squeezes elsewhere can't knock it out of its lock pose.
    if (_isLock) {
        ReleaseVoppyFx();
        Play(StateName::S_Lock, false, true);
        return true;
    }
    PlayIdle();
    Event::OnSqueezeMonster::AddListener(*this, &VoppyMonster::OnSqueezeMonsterCallback);
    EventRouter::Schedule<Event::OnCreateVoppyMonster>().VoppyMonster = this;
    return true;
}

bool VoppyMonster::InitVisual() {
    // A visual that is still there is kept when the monster is opened again. Release clears
    // _facade, so the next Open after it builds a new one.
    if (_facade)
        return true;
    const Engine::Ref<Engine::Node> visual = AssetService::Instantiate(_monsterSetting->Prefab, Root.Get());
    if (!visual)
        return false;
    _facade = visual->Add<VoppyMonsterFacade>();
    // The two stun sequences are handed over as stop exclusions, because idle and press plays ask
    // for the others to be stopped.
    _facade->Open({_monsterSetting->InitialSkin,
                   {Engine::EnumName(StateName::S_Stun_On), Engine::EnumName(StateName::S_Stun_Off)}});
    Root->SetScale({_monsterSetting->Scale, 1});
    return true;
}

void VoppyMonster::InitController() {
    StatController.Init(_monsterSetting->Stat,
                        EngineExtension::RandomRange(_controller->StageData->RegenTimeSec, 0.2f));
    // State changes only raise a flag. OnUpdate plays the result once, so several states added or
    // removed between two updates cause one animation change.
    _stateController.OnAddStateCallback = [this](const Battle::IState&) { _isDirtyState = true; };
    _stateController.OnRemoveStateCallback = _stateController.OnAddStateCallback;
}

void VoppyMonster::OnUpdate(float deltaTime) {
    // While the monster can't move its visual gets zero time, but stats, touch states and
    // operations below still get the full delta.
    _facade->OnUpdate(_stateController.UnableMove() ? 0 : deltaTime);
    StatController.OnUpdate(deltaTime);
    StateUpdater.OnUpdate(deltaTime);
    _operationController.Update(deltaTime);
    // The flag is cleared as it is read, so a state change during Play is kept for the next
    // update. The stun sequence runs beside the current pose, since stopOthers is false.
    if (std::exchange(_isDirtyState, false))
        Play(_stateController.UnableMove() ? StateName::S_Stun_On : StateName::S_Stun_Off, true, false);
}

// Members are emptied before their nodes are destroyed. With _facade null, OnPress ignores taps
// from here on.
void VoppyMonster::Release() {
    _monsterSetting = nullptr;
    EngineExtension::DettachAndDestory(std::exchange(VoppyFxGo, nullptr));
    if (const auto facade = std::exchange(_facade, nullptr))
        EngineExtension::DettachAndDestory(facade->GetNode());
}

void VoppyMonster::OnPress(glm::vec2 touchPos) {
    if (!_isLock && _facade)
        StateUpdater.OnTouch(touchPos);
}

void VoppyMonster::OnSqueeze(glm::vec2 touchPos) {
    // The event is filled in after Schedule returns it. The uid decides which monster reacts, so
    // two monsters must not share one.
    auto& squeeze = EventRouter::Schedule<Event::OnSqueezeMonster>();
    squeeze.Uid = _uid;
    squeeze.Color = _monsterSetting->ColorType;
    squeeze.ColPos = touchPos;
    squeeze.Pos = GetNode().WorldPosition();
}

void VoppyMonster::OnSqueezeMonsterCallback(const Event::OnSqueezeMonster& e) {
    if (e.Uid != _uid) {
        // The bucket has moved on.
        if (_facade->IsPlaying(Engine::EnumName(StateName::S_Press)))
            PlayIdle();
        return;
    }
    // The target height has to be set before PlayJuiceFx, which places the effect at the target.
    // Without a bucket the juice keeps the height it had.
    if (const Engine::Ref<VoppyBucket> bucket = _controller->VoppyArea->BucketController->VoppyBucket)
        _facade->SetJuiceTargetPosition(bucket->GetNode().WorldPosition());
    PlayJuiceFx();
    // When the press ends, PlayIdle also hides the juice and destroys its effect through
    // ReleaseVoppyFx.
    Play(StateName::S_Press, true, true, [this] { PlayIdle(); });
    PlayFx(_monsterSetting->PressFxPrefab);
}

// Immunity ends the call before stats, bounce or pose are touched. The bounce is decided before
// the damage is taken, so the killing hit still bounces and hits on a dead monster don't.
void VoppyMonster::Damage(int amount, float /*force*/) {
    if (_stateController.ImmuneDamage())
        return ShowDebugText(fmt::format("Immune Damage {}", amount));
    if (!StatController.IsDead() && Bouncer)
        Bouncer->Play();
    StatController.TakeDamage(amount);
    PlayIdle();
}

// Reads the whole-number overload and converts it. The output is overwritten even when the result
// is false.
bool VoppyMonster::GetStat(Battle::StatType statType, float& stat) const {
    int whole = 0;
    const bool known = GetStat(statType, whole);
    stat = static_cast<float>(whole);
    return known;
}

void VoppyMonster::AddOperation(float delay, std::shared_ptr<Battle::OperationExecuteBase> operation) {
    // The name has to be read first, because the operation is moved away on the next line.
    ShowDebugText(std::string(operation->Name()));
    _operationController.Add(delay, std::move(operation));
}

void VoppyMonster::PlayIdle() {
    ReleaseVoppyFx();
    // Hit points serve directly as the enum value, so S_Idle_0 to S_Idle_5 must stay the first six
    // entries, in order. With 3 hit points it plays S_Idle_3, and with 8 it plays S_Idle_5.
    const int pose = Engine::Clamp(StatController.Hp(), 0, static_cast<int>(StateName::S_Idle_5));
    Play(static_cast<StateName>(pose), false, true);
}

// The enumerator's own name is the sequence name, so renaming a StateName entry changes which
// animation is asked for.
void VoppyMonster::Play(StateName sequence, bool restart, bool stopOthers, std::function<void()> onComplete) {
    _facade->PlayAnimation(Engine::EnumName(sequence), restart, std::move(onComplete), stopOthers);
}

void VoppyMonster::PlayFx(const Engine::AssetRef& effect) {
    if (effect.IsValid())
        AssetService::Instantiate(effect, Root.Get());
}

void VoppyMonster::PlayJuiceFx() {
    if (Engine::Node* juice = _facade->GetJuiceSpine())
        juice->SetActive(true);
    // The last effect goes first. Otherwise a second squeeze during the press would overwrite the
    // only reference held here and leave the old effect in the scene.
    EngineExtension::DettachAndDestory(VoppyFxGo);
    VoppyFxGo = AssetService::Instantiate(_monsterSetting->JuiceFxPrefab);
    if (const Engine::Node* target = _facade->GetJuiceTarget(); target && VoppyFxGo)
        VoppyFxGo->SetWorldPosition(target->WorldPosition());
}

// Undoes PlayJuiceFx and brings the juice target back to the monster's own height. It needs
// _facade, so Open calls it only after InitVisual.
void VoppyMonster::ReleaseVoppyFx() {
    if (Engine::Node* juice = _facade->GetJuiceSpine())
        juice->SetActive(false);
    _facade->SetJuiceTargetPosition(GetNode().WorldPosition());
    EngineExtension::DettachAndDestory(std::exchange(VoppyFxGo, nullptr));
}

void VoppyMonster::ShowDebugText(std::string text) {
    // The text is dropped when the node carries no ToastText.
    if (auto* toastText = GetNode().Get<Battle::ToastText>())
        toastText->Add(std::move(text), 1);
}

}
