#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/core/Asset.h"

namespace Game::inline UI {

// One of the castle's hearts.
class UI_HplCount_Icon final : public Engine::Component {
public:
    ENGINE_OBJECT(UI_HplCount_Icon);

    void SetIcon(bool active);

    Engine::Ref<Engine::Node> Icon;
    // Icon is hidden at once, so this animates something else.
    Engine::Ref<Engine::SequenceController> DisappearSeq;
    Engine::Ref<Engine::SequenceController> WarningSeq;
};

// A heart for each hit point of the castle. The last one left beats.
class CastleHp final : public Engine::Component {
public:
    ENGINE_OBJECT(CastleHp);

    void Init();
    void UpdateUI(int currHp);

    Engine::AssetRef HpIcon;
    Engine::Ref<Engine::Node> Root;

private:
    std::vector<Engine::Ref<UI_HplCount_Icon>> _hpIcons;
};

}
