/*
 * Gives the two permanent canvases their camera and layer number at creation and again after each
 * scene load, when the main camera may be another one.
 */
#include "kit/ui/UIRoot.h"

#include "engine/core/Describe.h"
#include "engine/ui/Canvas.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(Mox::UI::UIRoot, Engine::Component) {
    ENGINE_FIELDS(BaseCanvas, System);
}

namespace Mox::UI {

using namespace Engine;

void UIRoot::OnCreate() {
    SetUpCanvases();
    Service<World>().SceneLoaded.Connect(*this, [this](const Scene&, SceneMode) { SetUpCanvases(); });
}

void UIRoot::SetUpCanvases() {
    for (const auto& [canvas, layer] : {std::pair(BaseCanvas, eUILayer::BASE), std::pair(System, eUILayer::SYSTEM)}) {
        canvas->SetCamera(UIManager::UICamera());
        // Must match the layer value, since UIManager::CreateRoot reads it back as the layer.
        canvas->SortingOrder = static_cast<int>(layer);
    }
}

}
