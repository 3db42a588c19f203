/*
 * Places a node on a bone of a skeleton when the node's place is asked for. Enabling settles which
 * skeleton and bone to follow, adds one to the skeleton's follower count and registers this as the
 * node's place source; disabling undoes both. UpdatePlace compares pose numbers and calls Follow
 * only after a change, and Follow writes the bone's placement into the node's local position,
 * angle and scale.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace Engine {

void BoneFollower::OnEnable() {
    if (!Skeleton && GetNode().Parent())
        Skeleton = GetNode().Parent()->FindAbove<SkeletonPlayer>();
    if (Bone.empty())
        Bone = GetNode().Name();
    if (!Skeleton || !Skeleton->BonePlacement(Bone))
        return Log::Error("{} finds no bone \"{}\" to follow", GetNode().Path(), Bone);

    _skeletonNode = dynamic_cast<Component&>(*Skeleton).GetNode();
    // Bone may have been given another name while this was off, so the index is looked up afresh.
    _boneOf = nullptr;
    _counted = Skeleton;
    ++Skeleton->_followers;
    GetNode().SetPlaceSource(this);
    _followed = Skeleton->_poses;
    Follow(*Skeleton);
}

void BoneFollower::OnDisable() {
    // Another source may have been set in the meantime, and that one stays.
    if (GetNode().GetPlaceSource() == this)
        GetNode().SetPlaceSource(nullptr);
    if (SkeletonPlayer* counted = _counted.Get())
        --counted->_followers;
    _counted = nullptr;
}

// Follows the skeleton that was counted on enabling, which is the one whose changes reach this node.
void BoneFollower::UpdatePlace() {
    SkeletonPlayer* skeleton = _counted.Get();
    if (!skeleton || !IsLive() || skeleton->_poses == _followed)
        return;
    _followed = skeleton->_poses;
    Follow(*skeleton);
}

int BoneFollower::BoneIn(const SkeletonData& skeleton) {
    // A bone that was not found is remembered too, as None, and is not searched for again in the
    // same skeleton.
    if (_boneOf != &skeleton) {
        _boneOf = &skeleton;
        _bone = skeleton.FindBone(Bone);
    }
    return _bone;
}

void BoneFollower::Follow(SkeletonPlayer& skeleton) {
    if (!skeleton.Prepare())
        return;
    const int bone = BoneIn(*skeleton._prepared);
    if (bone == SkeletonData::None)
        return;
    Affine placement = skeleton.Placement(bone);
    Node& node = GetNode();
    // The placement is relative to the skeleton's node. A direct child can take it as it is;
    // elsewhere it goes through world space into the space of the node's own parent.
    if (node.Parent() != _skeletonNode.Get()) {
        const Affine toParent = node.Parent() ? node.Parent()->WorldTransform().Inverse() : Affine();
        placement = toParent * _skeletonNode->WorldTransform() * placement;
    }

    node.SetPosition(glm::vec2(placement.Origin));
    if (FollowRotation)
        node.SetAngle(glm::degrees(std::atan2(placement.X.y, placement.X.x)));
    if (FollowScale) {
        // A length has no sign, so a mirrored bone is told by its determinant and the flip goes
        // into the height: X (1, 0) and Y (0, -2) give a scale of (1, -2).
        const float height = std::copysign(glm::length(placement.Y), placement.Determinant());
        node.SetScale(glm::vec2(glm::length(placement.X), height));
    }
}

ENGINE_DESCRIBE(Engine::BoneFollower, Component) {
    ENGINE_FIELDS(Skeleton, Bone, FollowRotation, FollowScale);
}

}
