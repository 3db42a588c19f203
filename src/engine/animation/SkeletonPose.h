#pragma once

#include "engine/animation/SkeletonData.h"

namespace Engine {

// A bone's placement in the skeleton's own space, which has no depth: an Affine in 24 bytes rather than 32.
struct FlatAffine {
    FlatAffine() = default;
    explicit FlatAffine(const Affine& affine) : X(affine.X), Y(affine.Y), Origin(affine.Origin) {}

    Affine ToAffine() const { return {X, Y, glm::vec3(Origin, 0)}; }

    glm::vec2 X{1, 0};
    glm::vec2 Y{0, 1};
    glm::vec2 Origin{0};
};

// Where the bones of a skeleton are and what its slots show, at one instant.
struct SkeletonPose {
    struct Slot {
        Color Tint;
        int Attachment = SkeletonData::None;
    };

    void SetToSetup(const SkeletonData& data);
    void SetSlotsToSetup(const SkeletonData& data);
    // Adds a clip's keys to the setup pose.
    void Apply(const SkeletonClip& clip, float time);
    // At weight 0 the bones and colours are those of `earlier`, at 1 they stay as they are.
    void FadeFrom(const SkeletonPose& earlier, float weight);
    // Each bone's placement in the skeleton's own space.
    void Place(const SkeletonData& data, std::vector<FlatAffine>& placements) const;

    std::vector<BonePose> Bones;
    std::vector<Slot> Slots;
};

}
