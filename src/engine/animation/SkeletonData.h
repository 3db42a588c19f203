#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Affine.h"
#include "engine/core/Asset.h"
#include "engine/core/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Sprite;

// A placement relative to a bone, in canvas units and degrees.
struct BonePose {
    glm::vec2 Position{0};
    float Rotation = 0;
    glm::vec2 Scale{1};

    Affine ToAffine() const;
};

// The keys of one value of one bone or slot, in order of time.
template <class Value>
struct KeyTrack {
    struct Key {
        float Time = 0;
        Value Is{};
        // How the value arrives here from the key before.
        Ease Arrival = Ease::Linear;
    };

    std::size_t Target = 0;
    std::vector<Key> Keys;
};

struct SkeletonClip {
    struct Event {
        float Time = 0;
        std::string Name;
    };

    std::string Name;
    float Duration = 0;
    // Seconds of cross-fade from whatever played before.
    float Mix = 0;
    std::vector<KeyTrack<glm::vec2>> Positions;
    std::vector<KeyTrack<float>> Rotations;
    std::vector<KeyTrack<glm::vec2>> Scales;
    std::vector<KeyTrack<Color>> Colors;
    std::vector<KeyTrack<int>> Attachments;
    std::vector<Event> Events;
};

// A character's bones, pictures, skins and animations, shared by everything that shows it.
// docs/ANIMATION.md describes the file.
class SkeletonData final : public Asset {
public:
    ENGINE_OBJECT(SkeletonData);

    static constexpr int None = -1;

    struct Bone {
        std::string Name;
        // Always an earlier bone.
        int Parent = None;
        BonePose Setup;
    };

    struct Slot {
        std::string Name;
        std::size_t Bone = 0;
        Affine Placement;
        Color Tint;
        int Attachment = None;
    };

    struct Attachment {
        std::shared_ptr<Sprite> Picture;
        Affine Placement;
        Color Tint;
    };

    // What each attachment looks like in this skin.
    struct Skin {
        std::string Name;
        std::vector<Attachment> Attachments;
    };

    int FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    std::vector<Bone> Bones;
    // Back to front.
    std::vector<Slot> Slots;
    // The first has no name, and shows the attachments as they are without a skin.
    std::vector<Skin> Skins{1};
    std::string FirstSkin;
    std::vector<SkeletonClip> Clips;
};

}
