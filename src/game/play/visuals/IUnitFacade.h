#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace Game {

struct OpenData {
    // Empty keeps the template's.
    std::string SkinName;
    // Sequences that go on when another one asks the rest to stop.
    std::vector<std::string> StopExcludeSeqNames;
};

// How the rules see anything that has a body.
class IUnitFacade {
public:
    virtual ~IUnitFacade() = default;

    virtual void Open(const OpenData& openData) = 0;
    virtual void PlayAnimation(std::string_view name, bool restart, std::function<void()> onComplete,
                               bool stopOthers) = 0;
    virtual bool IsPlaying(std::string_view name) const = 0;
    virtual void SetSkin(std::string_view objName, std::string_view skin) = 0;
    virtual std::string GetSkinName() const = 0;
    virtual Engine::Node* GetPivot(std::string_view name) = 0;
    virtual void OnUpdate(float deltaTime) = 0;
};

namespace PivotName {
inline constexpr std::string_view Head = "B_head";
inline constexpr std::string_view Fire = "Fx_Slot";
inline constexpr std::string_view Body = "B_body";
inline constexpr std::string_view Top = "Top";
inline constexpr std::string_view Bottom = "Bottom";
inline constexpr std::string_view Item = "Item";
}

}
