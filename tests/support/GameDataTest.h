#pragma once

#include "game/data/localization/LocalizeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/Singleton.h"
#include "support/EngineTest.h"

namespace Testing {

// The headless engine with the asset service, all tables and texts, and a new player's data, as the lobby finds them.
// The game's singletons are new for each test, as in a process of its own.
class GameDataTest : public EngineTest {
protected:
    explicit GameDataTest(Engine::HeadlessOptions options = {}) : EngineTest(std::move(options)) {
        Mox::Common::Singletons::StartOver();
        LoadGameData();
    }

    static TableDataManager& Tables() { return TableDataManager::Instance(); }
    static LocalizeManager& Texts() { return LocalizeManager::Instance(); }
    static ClientInfoManager& Player() { return ClientInfoManager::Instance(); }

    // The player's data is read again from the disk.
    void Restart(Engine::TimeSpan closedFor = {}) {
        EngineTest::Restart(closedFor);
        LoadGameData();
    }

private:
    void LoadGameData() {
        Await(Ostrel::AssetService::Initialize());
        Texts().Reload();
        Tables().Reload();
        Player().Reset();
        if (Player().UserInfo().DeviceId().empty())
            Player().SetDefaultInfo();
        Player().SetConstantData();
    }
};

}
