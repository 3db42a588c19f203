#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace Engine {

class SkeletonData;
class SkeletonPlayer;

// Keeps its node on a bone, so that whatever hangs under the node moves with the character. The node is placed when its
// place is read, so a bone that nothing hangs from and nothing asks about costs nothing.
class BoneFollower final : public Component, private PlaceSource {
public:
    ENGINE_OBJECT(BoneFollower);

    // When empty, the nearest skeleton above. It is read when the follower is enabled.
    Ref<SkeletonPlayer> Skeleton;
    // When empty, the node's name. It is looked up once for each skeleton that it follows.
    std::string Bone;
    bool FollowRotation = true;
    bool FollowScale = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePlace() override;
    void Follow(SkeletonPlayer& skeleton);
    int BoneIn(const SkeletonData& skeleton);

    int _bone = -1;
    const SkeletonData* _boneOf = nullptr;
    Ref<Node> _skeletonNode;
    // The skeleton that counts this among its followers, and the pose that the node was last placed from.
    Ref<SkeletonPlayer> _counted;
    unsigned _followed = 0;
};

}
