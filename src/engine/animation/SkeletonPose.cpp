/*
 * Computes a skeleton's pose for one instant. SetToSetup must come first, because Apply works on
 * top of the values it finds; FadeFrom then mixes in an earlier pose, and Place multiplies the
 * bones down the hierarchy. Keys are looked up afresh at each call, so time may jump either way.
 */
#include "engine/animation/SkeletonPose.h"

#include <algorithm>

namespace Engine {
namespace {

// Finds the first key later than `time`; keys must be in rising order. A key exactly at `time`
// counts as reached.
template <class Value>
auto NextKey(const KeyTrack<Value>& track, float time) {
    return std::ranges::find_if(track.Keys, [time](const auto& key) { return key.Time > time; });
}

// Holds the first value before the first key and the last value after the last, so a track needs
// at least one key.
template <class Value>
Value Sample(const KeyTrack<Value>& track, float time) {
    const auto next = NextKey(track, time);
    if (next == track.Keys.begin())
        return next->Is;
    const auto last = next - 1;
    if (next == track.Keys.end())
        return last->Is;
    // The curve belongs to the key being approached. Between keys at 1 and 3, time 1.5 gives it a
    // share of 0.25. The lerp is unclamped so that a curve may overshoot.
    return LerpUnclamped(last->Is, next->Is, Evaluate(next->Arrival, (time - last->Time) / (next->Time - last->Time)));
}

}

void SkeletonPose::SetToSetup(const SkeletonData& data) {
    Bones.resize(data.Bones.size());
    std::ranges::transform(data.Bones, Bones.begin(), &SkeletonData::Bone::Setup);
    SetSlotsToSetup(data);
}

void SkeletonPose::SetSlotsToSetup(const SkeletonData& data) {
    Slots.resize(data.Slots.size());
    for (std::size_t i = 0; i < Slots.size(); ++i)
        Slots[i] = {data.Slots[i].Tint, data.Slots[i].Attachment};
}

// Positions and rotations add to the setup, while scales and tints multiply it. Calling this twice
// without a reset would pile the keys up.
void SkeletonPose::Apply(const SkeletonClip& clip, float time) {
    for (const auto& track : clip.Positions)
        Bones[track.Target].Position += Sample(track, time);
    for (const auto& track : clip.Rotations)
        Bones[track.Target].Rotation += Sample(track, time);
    for (const auto& track : clip.Scales)
        Bones[track.Target].Scale *= Sample(track, time);
    for (const auto& track : clip.Colors)
        Slots[track.Target].Tint = Slots[track.Target].Tint * Sample(track, time);
    // Attachments switch without blending, and before the first key the setup's attachment stays.
    for (const auto& track : clip.Attachments) {
        if (const auto next = NextKey(track, time); next != track.Keys.begin())
            Slots[track.Target].Attachment = (next - 1)->Is;
    }
}

void SkeletonPose::FadeFrom(const SkeletonPose& earlier, float weight) {
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        BonePose& bone = Bones[i];
        const BonePose& from = earlier.Bones[i];
        bone.Position = Lerp(from.Position, bone.Position, weight);
        // Turns the short way round: from 350 to 10 the difference 340 becomes -20, and at weight
        // 0.25 the result is -5, the same as 355.
        bone.Rotation += std::remainder(from.Rotation - bone.Rotation, 360.0F) * (1 - weight);
        bone.Scale = Lerp(from.Scale, bone.Scale, weight);
    }
    // Attachments are not mixed; the new pose's show from the fade's first frame.
    for (std::size_t i = 0; i < Slots.size(); ++i)
        Slots[i].Tint = Lerp(earlier.Slots[i].Tint, Slots[i].Tint, weight);
}

void SkeletonPose::Place(const SkeletonData& data, std::vector<FlatAffine>& placements) const {
    placements.resize(Bones.size());
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        // A parent must come before its children in the data, as its placement is read from this
        // same pass.
        const int parent = data.Bones[i].Parent;
        placements[i] = FlatAffine(parent == SkeletonData::None ? Bones[i].ToAffine()
                                                                : placements[parent].ToAffine() * Bones[i].ToAffine());
    }
}

}
