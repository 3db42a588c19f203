#pragma once

#include "engine/ui/Image.h"
#include "kit/ui/InputManager.h"

namespace Mox::UI {

// The one full-screen image behind the top popup. It catches what misses the popup and passes it to InputManager.
class TransparentInputBG final : public Engine::Component,
                                 public Engine::IPointerClickListener,
                                 public Engine::IPointerDownListener,
                                 public Engine::IPointerUpListener,
                                 public Engine::IBeginDragListener,
                                 public Engine::IDragListener,
                                 public Engine::IEndDragListener {
public:
    ENGINE_OBJECT(TransparentInputBG);

    // Dimmed or clear; behind the parent's other children or over them.
    void SetParent(Engine::Node& parent, bool isBlack, bool first);

    void OnPointerClick(const Engine::UiEvent& event) override { Raise(&InputManager::PointerClick, event); }
    void OnPointerDown(const Engine::UiEvent& event) override { Raise(&InputManager::PointerDown, event); }
    void OnPointerUp(const Engine::UiEvent& event) override { Raise(&InputManager::PointerUp, event); }
    void OnBeginDrag(const Engine::UiEvent& event) override { Raise(&InputManager::BeginDrag, event); }
    void OnDrag(const Engine::UiEvent& event) override { Raise(&InputManager::Drag, event); }
    void OnEndDrag(const Engine::UiEvent& event) override { Raise(&InputManager::EndDrag, event); }

private:
    void OnCreate() override;
    static void Raise(InputManager::OnEventData InputManager::* signal, const Engine::UiEvent& event);

    Engine::Ref<Engine::Image> _image;
    Engine::Color _baseColor;
};

}
