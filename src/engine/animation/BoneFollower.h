#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class SkeletonPlayer;

// Keeps its node on a bone, so that whatever hangs under the node moves with the character.
class BoneFollower final : public Component {
public:
    ENGINE_OBJECT(BoneFollower);

    // When empty, the nearest skeleton above.
    Ref<SkeletonPlayer> Skeleton;
    // When empty, the node's name.
    std::string Bone;
    bool FollowRotation = true;
    bool FollowScale = true;

private:
    friend class SkeletonPlayer;

    void OnEnable() override;
    void Follow();

    Ref<Node> _skeletonNode;
};

}
