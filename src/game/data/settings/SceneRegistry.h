/*
 * Keeps the references to the logo, lobby and game scenes together.
 */
#pragma once

#include "kit/common/AssetSingleton.h"

class SceneRegistry final : public SettingsSingleton<SceneRegistry> {
public:
    ENGINE_OBJECT(SceneRegistry);

    Engine::AssetRef LogoScene;
    Engine::AssetRef LobbyScene;
    Engine::AssetRef GameScene;
};
