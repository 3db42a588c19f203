#pragma once

#include "engine/ui/Image.h"

#include <optional>
#include <span>

namespace Ostrel {

// A progress bar in the shape of any strip mesh: its texture scrolls along the strip, and a handle rides on it.
// The scroll is written into the material itself, so each slider needs its own.
class CustomMeshSlider : public Engine::Image {
public:
    ENGINE_OBJECT(CustomMeshSlider);

    enum class SliderType { ToRight, ToLeft };
    BOOST_DESCRIBE_NESTED_ENUM(SliderType, ToRight, ToLeft)

    struct CenterLinePoint {
        // A u of the mesh.
        float Progress = 0;
        glm::vec2 Pos{0};
    };

    CustomMeshSlider() { Mode = Engine::ImageMode::CustomMesh; }

    float Progress() const { return progress; }
    void SetProgress(float value);
    Engine::Ref<Engine::Node> Handle() const { return handle; }
    void SetHandle(Engine::Ref<Engine::Node> value);

    // One point for each u, in rising order.
    static std::vector<CenterLinePoint> GetCenterLine(const Engine::Mesh* mesh);
    // The ends of the segment around a u; beyond the line, its first or last segment.
    static std::optional<std::pair<int, int>> FindCenterPosSideIndex(std::span<const CenterLinePoint> list,
                                                                     float progress);

protected:
    virtual void OnChangedProgress();
    void OnEnable() override;

private:
    struct Place {
        glm::vec2 Pos{0};
        float Degrees = 0;
    };

    void UpdateOffset();
    void UpdateHandle();
    std::optional<Place> GetCenterPos(float u) const;

    float progress = 0;
    SliderType sliderType = SliderType::ToRight;
    Engine::Ref<Engine::Node> handle;
    std::string textureName = "_MainTex";
    // Built once: a new mesh needs a new component.
    std::vector<CenterLinePoint> _centerLinePoints;
};

}
