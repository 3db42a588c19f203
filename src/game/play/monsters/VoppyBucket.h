#pragma once

#include "engine/core/Asset.h"
#include "game/play/Controllers.h"
#include "game/play/ITouch.h"
#include "game/play/events/GameEvents.h"
#include "game/play/potion/PotionStack.h"

#include <optional>

namespace Engine {
class WorldText;
}

namespace Game::Voppy {

// The sliding cup under the monsters. Holds the potion being mixed.
class VoppyBucket final : public Engine::Component, public ITouch {
public:
    ENGINE_OBJECT(VoppyBucket);

    static constexpr std::string_view PotionCompleteKey = "Assets/FX/Prefab/Effect/FX_Potion_Complete.prefab";

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClick(VoppyBucket& bucket) = 0;
    };

    // Also empties it.
    VoppyBucket& Init(IListener& listener);
    void SetMoveTarget(glm::vec3 position);
    void Add(MonsterColorType color);
    void Clear() { PotionStack->Clear(); }
    void OnBucketReady();

    void OnPress(glm::vec2 touchPos) override;
    void OnRelease(glm::vec2) override {}

    Engine::Ref<Engine::SpriteRenderer> Bg;
    Engine::Ref<Voppy::PotionStack> PotionStack;
    // The effect of a finished potion goes under it.
    Engine::Ref<Engine::Node> Root;

private:
    struct MoveToTarget {
        static constexpr float Duration = 0.05f;
        glm::vec3 Curr;
        glm::vec3 Target;
        float Time = 0;
    };

    // Runs on engine time, so a slide finishes even while the play is paused.
    void OnFrame() override;
    static bool IsDebug() { return false; }
    void UpdateCountText();

    std::optional<MoveToTarget> _target;
    Engine::Ref<IListener> _listener;
    Engine::Ref<Engine::WorldText> TextMesh;
};

// Fills the bucket from squeezes, and fires its potion at a tap.
class BucketController final : public VoppyController, public VoppyBucket::IListener {
public:
    ENGINE_OBJECT(BucketController);

    void Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float) override {}
    void OnClick(Voppy::VoppyBucket& bucket) override;

    Engine::AssetRef VoppyBucketRef;
    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Voppy::VoppyBucket> VoppyBucket;

private:
    void CreateBucket();
    void OnSqueezeMonster(const Event::OnSqueezeMonster& e);
    // Where the bucket may stand, nearest x.
    float ClearOfButton(float x) const;
};

}
