#pragma once

#include "engine/core/Asset.h"
#include "engine/ui/Image.h"

#include <functional>
#include <map>

namespace Game::Tutorial {

// One hole in the mask. Positions are in the world, sizes in canvas units.
class FocusUnit final : public Engine::Component {
public:
    ENGINE_OBJECT(FocusUnit);

    class IClickListener {
    public:
        virtual ~IClickListener() = default;
        virtual void OnClick(int id) = 0;
    };

    void Init(int id, IClickListener& listener);

    // Each also stops it from taking taps.
    void SetFocus(float x, float y, float w, float h);
    // Follows the point wherever it goes.
    void SetFocus(std::function<glm::vec3()> where, float w, float h);
    void SetFocus(const Engine::UiRect& sRect, glm::vec2 offset, glm::vec2 size);
    // Stays where it is, and reads its place no more, until it is given one again.
    void Hold() { _place = nullptr; }
    // Lays `target` over `source`. A part of `forceSize` that is not 0 replaces that length.
    static void AdjustRect(const Engine::UiRect& source, Engine::UiRect& target, glm::vec2 forceSize);

    // Logs an error for a hole of no size.
    bool CanClick() const;
    void SetRaycast(bool active) { FocusImage->Hittable = active; }
    void OnClickFocus();

    Engine::Ref<Engine::UiRect> Focus;
    Engine::Ref<Engine::Image> FocusImage;

private:
    // The canvas fits the screen anew when it changes shape, which would carry the hole off what it shows.
    void OnLateFrame() override;

    int _id = 0;
    Engine::Ref<IClickListener> _listener;
    // Lays the hole over what it shows, as it lies now.
    std::function<void()> _place;
};

// Dims the screen but for its holes. Each is made when its id is first named; the Try operations answer false when it
// cannot be.
class UIFocus final : public Engine::Component, public FocusUnit::IClickListener {
public:
    ENGINE_OBJECT(UIFocus);

    Engine::Ref<FocusUnit> GetOrCreate(int id);
    bool TryFocus(int key, std::function<glm::vec3()> where, float w, float h);
    bool TryFocus(int key, const Engine::UiRect& rect, float x, float y, float w, float h);
    // Also false for a hole that cannot be tapped.
    bool TrySetCallback(int key, std::function<void()> callback);
    void OnClick(int id) override;

    // Hides the mask. The holes come back with it.
    void ClearFocus();
    // Also destroys the holes.
    void Reset();

    Engine::Ref<Engine::UiRect> MaskBG;
    Engine::AssetRef FocusUnitRef;

private:
    Engine::Ref<FocusUnit> Show(int key);

    std::map<int, Engine::Ref<FocusUnit>> _focusUnitContainer;
    std::map<int, std::function<void()>> _callbackContainer;
};

}
