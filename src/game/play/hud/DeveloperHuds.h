#pragma once

#include "game/play/hud/UIHudContorller.h"

// The places for a developer's panel over each enemy and each monster. Both are switched off, and hand out nothing.
namespace Game::inline UI {

class BattleUnitHudController final : public UIHudContorller<UIHudBase> {
public:
    ENGINE_OBJECT(BattleUnitHudController);

    static bool ShowHud() { return false; }
    void Init() {}
};

class VoppyMonsterHudController final : public UIHudContorller<UIHudBase> {
public:
    ENGINE_OBJECT(VoppyMonsterHudController);

    static bool ShowHud() { return false; }
    void Init() {}
};

}
