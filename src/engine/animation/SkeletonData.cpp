/*
 * Turns a bone's pose into an affine transform, and finds bones, skins and clips by walking their
 * lists to the first entry of that name.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/core/Describe.h"

#include <algorithm>

namespace Engine {

Affine BonePose::ToAffine() const {
    if (Rotation == 0)
        return {{Scale.x, 0}, {0, Scale.y}, {Position, 0}};
    // The Y axis is the X axis turned a quarter further: at 90 degrees with a scale of (2, 3), X
    // becomes (0, 2) and Y becomes (-3, 0).
    const glm::vec2 turn(std::cos(glm::radians(Rotation)), std::sin(glm::radians(Rotation)));
    return {turn * Scale.x, glm::vec2(-turn.y, turn.x) * Scale.y, {Position, 0}};
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(Bones, name, &Bone::Name);
    return bone == Bones.end() ? None : static_cast<int>(bone - Bones.begin());
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto skin = std::ranges::find(Skins, name, &Skin::Name);
    return skin == Skins.end() ? nullptr : &*skin;
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &SkeletonClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

ENGINE_DESCRIBE(Engine::SkeletonData, Asset) {}

}
