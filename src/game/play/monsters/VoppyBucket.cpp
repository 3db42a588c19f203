/*
 * Collects squeezed juice in one bucket and sends it off on a tap. A squeeze event makes
 * BucketController slide the bucket towards the squeezed spot and add the colour. A press goes
 * from the bucket back to the controller through IListener, and the controller schedules
 * OnReadyBucket with the contents. The same bucket is then initialised again for the next filling.
 */
#include "game/play/monsters/VoppyBucket.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "game/play/GameInstance.h"
#include "game/play/hud/GameUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/monsters/VoppyArea.h"
#include "kit/assets/AssetService.h"
#include "kit/common/TestUtil.h"

namespace Game::Voppy {

ENGINE_DESCRIBE(Game::Voppy::VoppyBucket, Engine::Component) {
    ENGINE_FIELDS(Bg, PotionStack, Root);
}

ENGINE_DESCRIBE(Game::Voppy::BucketController, Engine::Component) {
    ENGINE_FIELDS(VoppyBucketRef, Root);
}

// Runs at creation and again after each throw. The label is made only when there is none yet, and
// has to exist before UpdateCountText writes to it.
VoppyBucket& VoppyBucket::Init(IListener& listener) {
    PotionStack->Init();
    _listener = listener;
    if (!TextMesh) {
        TextMesh = TestUtil::CreateWorldText("", &GetNode(), glm::vec3(0), 20, Engine::Color::Black(), 1);
        TextMesh->GetNode().SetScale({5, 5, 0});
    }
    UpdateCountText();
    TextMesh->GetNode().SetActive(IsDebug());
    return *this;
}

void VoppyBucket::SetMoveTarget(glm::vec3 position) {
    // Starts from the present position, so a squeeze during a slide redirects the bucket without a
    // jump.
    _target = MoveToTarget{GetNode().WorldPosition(), position};
}

void VoppyBucket::Add(MonsterColorType color) {
    PotionStack->AddStack(color);
    UpdateCountText();
}

void VoppyBucket::UpdateCountText() {
    TextMesh->Text = fmt::format("{0}/{1}", PotionStack->CurrentStack(), PotionStack->MaxStack());
}

void VoppyBucket::OnBucketReady() {
    Ostrel::AssetService::Instantiate(PotionCompleteKey, Root.Get());
}

void VoppyBucket::OnPress(glm::vec2) {
    if (_listener)
        _listener->OnClick(*this);
}

void VoppyBucket::OnFrame() {
    if (_target) {
        _target->Time += Engine::Time::Delta();
        GetNode().SetWorldPosition(
            Engine::Lerp(_target->Curr, _target->Target, _target->Time / MoveToTarget::Duration));
    }
}

void BucketController::Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData) {
    VoppyController::Init(voppyArea, std::move(stageData));
    Event::OnSqueezeMonster::AddListener(*this, &BucketController::OnSqueezeMonster);
    CreateBucket();
}

void BucketController::CreateBucket() {
    if (VoppyBucketRef.IsValid())
        VoppyBucket = Ostrel::AssetService::Instantiate<Voppy::VoppyBucket>(VoppyBucketRef, Root.Get());
    if (VoppyBucket)
        VoppyBucket->Init(*this);
}

void BucketController::OnSqueezeMonster(const Event::OnSqueezeMonster& e) {
    // Only x follows the squeeze; the height stays.
    VoppyBucket->SetMoveTarget({ClearOfButton(e.Pos.x), VoppyBucket->GetNode().WorldPosition().y, 0});
    VoppyBucket->Add(e.Color);
}

// The special-shot button sits low beside the last monster. The bucket stops short of it, so that it is neither drawn
// under the button nor thrown by a tap on it.
float BucketController::ClearOfButton(float x) const {
    const GameUI* page = VoppyArea->GameIns ? VoppyArea->GameIns->GameUI.Get() : nullptr;
    Engine::Node* button = page && page->HolyMoly ? &page->HolyMoly->GetNode() : nullptr;
    const Engine::Canvas* canvas = button ? button->FindAbove<Engine::Canvas>() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without the button, its canvas or a camera there is nothing to measure against, and x
    // stands.
    if (!canvas || !camera)
        return x;
    const Engine::Rect screen = canvas->ScreenRect(Engine::UiRect::Of(*button));
    const glm::vec2 corner = camera->ScreenToWorld(screen.Min);
    const glm::vec2 opposite = camera->ScreenToWorld(screen.Max);
    // Sorted again for each axis, so that Min stays below Max even if the conversion swaps the
    // corners.
    const Engine::Rect blocked{glm::min(corner, opposite), glm::max(corner, opposite)};

    // The bounds belong to the bucket's present place, so they are shifted to where it would stand
    // at x.
    Engine::Rect drawn = VoppyBucket->Bg->WorldBounds();
    const glm::vec2 shift{x - VoppyBucket->GetNode().WorldPosition().x, 0};
    drawn = {drawn.Min + shift, drawn.Max + shift};
    if (drawn.Intersection(blocked).IsEmpty())
        return x;
    // Moves just far enough to touch the button's edge, on the side of its centre where x lies.
    // With the bucket drawn from 3 to 5 at x 4 and the button from 4.5 to 6, x becomes 4 - 0.5 =
    // 3.5.
    return x < blocked.Center().x ? x - (drawn.Max.x - blocked.Min.x) : x + (blocked.Max.x - drawn.Min.x);
}

void BucketController::OnClick(Voppy::VoppyBucket& bucket) {
    const PotionStackInfo& potion = bucket.PotionStack->PotionStackInfo();
    // An empty bucket is not thrown.
    if (potion.Count() == 0)
        return;
    // The event gets its own copy, taken before Init restarts the stack that potion was read from.
    EventRouter::Schedule<Event::OnReadyBucket>().StackInfo = std::make_shared<PotionStackInfo>(potion);
    bucket.OnBucketReady();
    bucket.Init(*this);
}

}
