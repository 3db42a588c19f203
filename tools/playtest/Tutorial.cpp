#include "playtest/Tutorial.h"

#include "game/data/user/ClientInfoManager.h"
#include "game/tutorial/UITutorialWindow.h"
#include "kit/ui/UIManager.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "playtest/Target.h"

namespace Playtest {
namespace {

using Mox::UI::UIManager;

// `tutorials done`, before the title has gone: the game opens on the lobby, and no tutorial shows. The player's coins
// and next stage stay those of a new one.
Engine::Json Tutorials(Driver&, Arguments& arguments) {
    arguments.OneOf({"done"});
    ClientInfoManager& player = ClientInfoManager::Instance();
    // Or the first login would wipe the records.
    if (player.UserInfo().DeviceId().empty())
        player.SetDefaultInfo();
    player.StageInfo().SetStageClear(1, true);
    for (const int tutorial : {1, 2, 3})
        player.TutorialInfo().Apply(tutorial, true);
    return {};
}

PLAYTEST_COMMAND("tutorials", Tutorials);

}

bool FollowTutorial(Driver& driver) {
    constexpr double ReactionSeconds = 0.25;

    if (!UIManager::IsValidInstance() || !UIManager::Instance()->GetUIBase<Game::Tutorial::UITutorialWindow>())
        return false;
    driver.RunSeconds(ReactionSeconds);
    if (Engine::Node* confirm = FindTarget("UITutoriallGuidePopup/Ok"))
        driver.Tap(ScreenCenterOf(*confirm));
    else if (Engine::Node* hand = FindTarget("UITutorialWindow/Cursor"))
        driver.Tap(ScreenCenterOf(*hand));
    return true;
}

}
