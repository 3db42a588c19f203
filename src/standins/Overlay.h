#pragma once

#include "engine/scene/Node.h"

namespace Standins {

// A copy of the template, outside every scene. Null, with a logged error, when it does not load.
Engine::Node* ShowOverlay(std::string_view address);

bool IsNetworkReachable();

// A screen that another application would put in front of the game, which gets no input meanwhile.
class ModalOverlay : public Engine::Component {
public:
    ENGINE_OBJECT(ModalOverlay);

protected:
    // How long it stays when no player is to end it.
    static constexpr float UnattendedSeconds = 0.5f;

    virtual void OnBackKey() = 0;
    void Dismiss();

private:
    void OnEnable() override;
    void OnDisable() override { _inputTaking.Disconnect(); }

    Engine::Connection _inputTaking;
};

}
