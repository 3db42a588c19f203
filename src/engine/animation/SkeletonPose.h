#pragma once

#include "engine/animation/SkeletonData.h"

namespace Engine {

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
    void Place(const SkeletonData& data, std::vector<Affine>& placements) const;

    std::vector<BonePose> Bones;
    std::vector<Slot> Slots;
};

}
