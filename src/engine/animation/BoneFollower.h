#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class SkeletonData;
class SkeletonPlayer;

// Keeps its node on a bone, so that whatever hangs under the node moves with the character.
class BoneFollower final : public Component {
public:
    ENGINE_OBJECT(BoneFollower);

    // When empty, the nearest skeleton above.
    Ref<SkeletonPlayer> Skeleton;
    bool FollowRotation = true;
    bool FollowScale = true;
    // When empty, the node's name. It is looked up once for each skeleton that it follows.
    std::string Bone;

private:
    friend class SkeletonPlayer;

    void OnEnable() override;
    void Follow();
    int BoneIn(const SkeletonData& skeleton);

    // What each frame reads lies together.
    int _bone = -1;
    const SkeletonData* _boneOf = nullptr;
    Ref<Node> _skeletonNode;
};

}
