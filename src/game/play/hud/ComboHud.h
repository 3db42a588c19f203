#pragma once

#include "engine/ui/Label.h"
#include "game/play/GameCache.h"
#include "game/play/commands/CommandData.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/UIHudContorller.h"

namespace Game::inline UI {

// A HUD item that lasts for a time.
class UIHudText : public UIHudBase {
public:
    ENGINE_OBJECT(UIHudText);

    void Open(int combo, float duration);
    void OnUpdate(float deltaTime) override { _timer += deltaTime; }
    bool IsExpired() const override { return _timer > _duration; }

private:
    virtual void OpenInternal(int /*combo*/) {}

    float _timer = 0;
    float _duration = 0;
};

// "7 combo!", in the look that was made for that count.
class UIComboText final : public UIHudText {
public:
    ENGINE_OBJECT(UIComboText);

    struct TrsComboPair {
        ENGINE_RECORD(TrsComboPair);
        int Combo = 0;
        Engine::Ref<Engine::Node> Trs;
        std::string LocalKey;
        Engine::Ref<Engine::Label> Text;
    };

    std::vector<TrsComboPair> TrsList;

private:
    void OpenInternal(int combo) override;
};

// Counts hits in a row, shows the count, and turns each full run into a charge of the special shot.
class ComboHudController final : public UIHudContorller<UIHudText> {
public:
    ENGINE_OBJECT(ComboHudController);

    void Init();
    void OnShotEndCallback(const Event::OnShotEnd& onShotEnd);
    static bool IsComboStack(int combo);

    // Flies from the hit that completes a run to the special-shot button. May be empty.
    std::shared_ptr<Command::CommandDataSet> ComboTrail;
    int Combo = 0;

private:
    // Only the count at the end of a frame can charge: two hits that carry it past a multiple charge nothing.
    void LateUpdateHud() override;
    void PlayTrail(glm::vec3 from);

    std::shared_ptr<GameCache> _gameCache;
};

}
