#pragma once

#include "engine/animation/SkeletonPose.h"
#include "engine/core/Describe.h"
#include "engine/core/Signal.h"

#include <optional>

namespace Engine {

class BoneFollower;
class DrawList;
class Material;
class PropertyBlock;

enum class SkeletonUpdate { Manual, Automatic };
BOOST_DESCRIBE_ENUM(SkeletonUpdate, Manual, Automatic)

// The animation that a skeleton is playing.
struct SkeletonTrack {
    const std::string& Name() const { return Clip->Name; }
    // It has reached its end at least once.
    bool IsComplete() const { return Passes > 0; }

    const SkeletonClip* Clip = nullptr;
    bool Loop = false;
    float Speed = 1;
    // Into the current pass.
    float Time = 0;
    int Passes = 0;
};

// Animates one skeleton. It is the shared half of SkeletonRenderer (world) and SkeletonImage (UI), and either can be
// found on a node as this. Listeners may play another animation from inside a notification.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    // Fades over from the present pose. The new pose shows without any update when nothing has moved yet. An unknown
    // name is logged, changes nothing and answers false.
    bool Play(std::string_view animation, bool loop = false, float speed = 1);
    // Null while nothing has been played.
    SkeletonTrack* Track();
    void Advance(float deltaTime);
    // Asks for the lines that Advance reads, without waiting for them.
    void ForeseeAdvance() const {
        __builtin_prefetch(&Skeleton);
        __builtin_prefetch(&_followers);
    }

    // Throws std::invalid_argument for a skin that the skeleton lacks.
    void SetSkin(const std::string& skin);
    const std::string& SkinName();
    void SetSlotsToSetupPose();

    // In the space of the skeleton's node.
    std::optional<Affine> BonePlacement(std::string_view bone);

    // Each carries the animation's name; an event also carries its own.
    Signal<const std::string&> Started;
    Signal<const std::string&> Completed;
    Signal<const std::string&, const std::string&> EventFired;

    // What it begins with.
    std::string Skin;
    std::string Animation;
    // What every frame reads, from here to the followers, lies together.
    std::shared_ptr<SkeletonData> Skeleton;
    bool Loop = true;
    float Speed = 1;
    bool Unscaled = false;

    // Automatic advances on the frame's clock, Manual only through Advance.
    SkeletonUpdate UpdateMode() const { return _updateMode; }
    void SetUpdateMode(SkeletonUpdate mode);

protected:
    // `scale` is the size of a canvas unit in the node's space.
    explicit SkeletonPlayer(float scale) : _scale(scale) {}

    void SetRunning(bool running);
    void Emit(DrawList& list, const Material* material, const PropertyBlock* properties, const Affine& toWorld,
              Color tint);
    // Asks for what Emit reads: at step 0 the player's own lines, at step 1 what they point to.
    void ForeseeEmit(int step) const;

    template <class T>
    static void DescribePlayer(TypeBuilder<T>& type) {
        ENGINE_FIELDS(Skeleton, Skin, Animation, Loop, Speed);
        ENGINE_PROPERTY(UpdateMode);
        ENGINE_FIELDS(Unscaled);
        ENGINE_METHODS(SetSkin);
    }

private:
    friend class BoneFollower;

    // Sets up on first use, since a neighbour may play an animation before this component's own creation step.
    bool Prepare();
    void Start(const SkeletonClip& clip, bool loop, float speed);
    // The pose is worked out when something reads it: the drawing, a follower whose node is read, or a caller. A crowd
    // that is advanced in one pass and drawn in another then writes each pose where it is read.
    void PoseChanged();
    void CatchUpPose();
    // The pose at this instant, in a buffer that every skeleton on this thread shares and the next call overwrites.
    const SkeletonPose& WorkOutPose() const;
    // In the space of the skeleton's node.
    Affine Placement(int bone);
    // Answers false when a listener played something else.
    bool FireEvents(float after, float until);

    float _scale;
    // The one that the state below belongs to.
    std::shared_ptr<SkeletonData> _prepared;
    const SkeletonData::Skin* _skin = nullptr;
    std::optional<SkeletonTrack> _track;
    // Counts the animations started.
    unsigned _turn = 0;
    bool _startPending = false;
    bool _atStart = true;
    bool _hasMoved = false;
    float _mixLeft = 0;
    bool _poseIsStale = false;
    // Counts the changes of pose, for the followers.
    unsigned _poses = 0;
    int _followers = 0;
    // What the pose shows and where its bones are. The bones' own keys are worked out anew each time and kept only as a
    // fade's start, so that a crowd's poses take fewer lines of the cache.
    std::vector<SkeletonPose::Slot> _slots;
    std::vector<FlatAffine> _placements;
    SkeletonPose _fadingPose;
    SkeletonUpdate _updateMode = SkeletonUpdate::Automatic;
    bool _running = false;
    // Only while running on the frame's clock.
    Connection _update;
};

}
