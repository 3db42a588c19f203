#include "launch/Launch.h"

#include "engine/content/Content.h"
#include "engine/content/Package.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "game/app/SceneBase.h"
#include "kit/ui/ResolutionManager.h"

namespace Launch {
namespace {

// The game is laid out for shapes from 9:21 to 3:4. A wider window shows it in a frame of 3:4 in the middle, beside
// which lies the night colour of the game's art.
void FrameTheGame() {
    Engine::Service<Engine::Platform>().GetDisplay().WidestAspect = 3.0f / 4.0f;
    Engine::Service<Engine::Renderer>().Border = Engine::Color::FromHex(0x140c20);
}

} // namespace

void Start(const Options& options) {
    if (options.TestContent)
        Engine::Content::Get().Mount(Engine::TestPackageFolder());
    InstallStandIns(options);
    FrameTheGame();
    auto& world = Engine::Service<Engine::World>();
    world.FirstSceneLoaded.Connect(world, SceneBase::OnAfterSceneLoad);
    world.FirstSceneLoaded.Connect(world, Mox::UI::ResolutionManager::InitializeOnLoad);
    Engine::Content::Get().OpenScene(options.Scene);
}

} // namespace Launch
