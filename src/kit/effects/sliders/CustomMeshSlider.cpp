/*
 * Turns a progress value into a texture offset and into a place for the handle on the centre line
 * of a mesh. A change of progress or handle updates both. The line is built when the handle first
 * needs it, with its points sorted by u, and the handle's place is interpolated between the two
 * points around the progress.
 */
#include "kit/effects/sliders/CustomMeshSlider.h"

#include "engine/core/Describe.h"

#include <algorithm>
#include <map>

namespace Ostrel {

using namespace Engine;

void CustomMeshSlider::SetProgress(float value) {
    // Before creation the value is only stored, and OnEnable applies it to the texture later.
    if (std::exchange(progress, value) != value && IsCreated())
        OnChangedProgress();
}

void CustomMeshSlider::SetHandle(Ref<Node> value) {
    if (std::exchange(handle, value) != value && IsCreated())
        OnChangedProgress();
}

void CustomMeshSlider::OnChangedProgress() {
    UpdateOffset();
    UpdateHandle();
}

void CustomMeshSlider::OnEnable() {
    Image::OnEnable();
    UpdateOffset();
}

void CustomMeshSlider::UpdateOffset() {
    // The default material is left alone, since other widgets share it. A progress of 0.25 gives
    // an offset of 0.75 to the right or -0.75 to the left, and full progress gives 0 both ways.
    if (Material && Material != DefaultMaterial())
        Material->SetTextureOffset(textureName, {sliderType == SliderType::ToRight ? 1 - progress : progress - 1, 0});
}

void CustomMeshSlider::UpdateHandle() {
    const glm::vec2 meshSize = MeshSize();
    // The size is a divisor below, so neither side may be 0.
    if (!handle || meshSize.x == 0 || meshSize.y == 0)
        return;
    if (_centerLinePoints.empty())
        _centerLinePoints = GetCenterLine(mesh.get());

    // To the left, the line is read from its far end: a progress of 0.25 looks up u = 0.75.
    // Without a line, the place is the origin at 0 degrees.
    const Place place = GetCenterPos(sliderType == SliderType::ToRight ? progress : 1 - progress).value_or(Place());
    const glm::vec2 local = place.Pos / meshSize * MeshDrawSize() - MeshDrawOffset();
    handle->SetWorldPosition(GetNode().WorldTransform().Point(glm::vec3(local, 0)));
    handle->SetWorldRotation(GetNode().WorldRotation() + glm::vec3(0, 0, place.Degrees));
}

std::vector<CustomMeshSlider::CenterLinePoint> CustomMeshSlider::GetCenterLine(const Mesh* mesh) {
    if (!mesh)
        return {};
    // Groups the vertices by exactly equal u and sorts the groups, as the binary search later
    // needs.
    std::map<float, std::vector<glm::vec2>> columns;
    for (std::size_t i = 0; i < std::min(mesh->Positions.size(), mesh->Uvs.size()); ++i)
        columns[mesh->Uvs[i].x].emplace_back(mesh->Positions[i]);

    std::vector<CenterLinePoint> line;
    line.reserve(columns.size());
    // The middle of a column is that of its first two vertices. Further ones are ignored, and a
    // single one stands for itself.
    for (const auto& [u, positions] : columns)
        line.push_back({u, positions.size() > 1 ? (positions[0] + positions[1]) / 2.0F : positions[0]});
    return line;
}

std::optional<std::pair<int, int>> CustomMeshSlider::FindCenterPosSideIndex(std::span<const CenterLinePoint> list,
                                                                            float progress) {
    if (list.size() == 1)
        return std::pair(0, 0);
    if (list.empty() || std::isnan(progress))
        return std::nullopt;
    const auto after = std::ranges::upper_bound(list, progress, {}, &CenterLinePoint::Progress);
    // The clamp keeps both ends inside the list. For points at 0, 0.5 and 1, a progress of 0.5 or
    // 1 gives (1, 2), and -1 gives (0, 1).
    const int rhs = std::clamp(static_cast<int>(after - list.begin()), 1, static_cast<int>(list.size()) - 1);
    return std::pair(rhs - 1, rhs);
}

std::optional<CustomMeshSlider::Place> CustomMeshSlider::GetCenterPos(float u) const {
    const auto sides = FindCenterPosSideIndex(_centerLinePoints, u);
    if (!sides)
        return std::nullopt;
    const CenterLinePoint& a = _centerLinePoints[sides->first];
    const CenterLinePoint& b = _centerLinePoints[sides->second];
    // The angle is that of the whole segment, so the handle turns in steps from one segment to the
    // next.
    const glm::vec2 direction = Normalized(b.Pos - a.Pos);
    return Place{Lerp(a.Pos, b.Pos, InverseLerp(a.Progress, b.Progress, u)),
                 glm::degrees(std::atan2(direction.y, direction.x))};
}

ENGINE_DESCRIBE(Ostrel::CustomMeshSlider, Image) {
    ENGINE_FIELDS(progress, sliderType, handle, textureName);
    // The value is already stored through the `progress` field.
    ENGINE_PROPERTY(Progress).IsStored = false;
    ENGINE_METHODS(SetProgress);
}

}
