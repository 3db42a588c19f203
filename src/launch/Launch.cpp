#include "launch/Launch.h"

#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "game/app/SceneBase.h"
#include "kit/ui/ResolutionManager.h"

namespace Launch {

void Start(const Options& options) {
    if (options.TestContent)
        Engine::Content::Get().Mount(Engine::TestPackageFolder());
    InstallStandIns(options);
    auto& world = Engine::Service<Engine::World>();
    world.FirstSceneLoaded.Connect(world, SceneBase::OnAfterSceneLoad);
    world.FirstSceneLoaded.Connect(world, Mox::UI::ResolutionManager::InitializeOnLoad);
    Engine::Content::Get().OpenScene(options.Scene);
}

} // namespace Launch
