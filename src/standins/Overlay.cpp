#include "standins/Overlay.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

ENGINE_DESCRIBE(Standins::ModalOverlay, Engine::Component) {}

namespace Standins {

using namespace Engine;

Node* ShowOverlay(std::string_view address) {
    const auto overlay = Content::Get().Load<Template>(address);
    if (!overlay)
        return nullptr;
    Node& node = overlay->Instantiate();
    node.KeepAcrossScenes();
    return &node;
}

bool IsNetworkReachable() {
    return Service<Platform>().GetReachability() != Reachability::None;
}

// Its canvas lies on top, and has had the frame's pointer events by then. What is left would reach those who read the
// input themselves.
void ModalOverlay::OnEnable() {
    _inputTaking = Runtime::On(Phase::Io).Connect([this] {
        Input& input = Service<Input>();
        const bool back = input.KeyReleased(Key::Back);
        input.BeginFrame();
        if (back)
            OnBackKey();
    });
}

void ModalOverlay::Dismiss() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}
