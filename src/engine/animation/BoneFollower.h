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

private:
    friend class SkeletonPlayer;

    void OnEnable() override;
    void Follow();
    int BoneIn(const SkeletonData& skeleton);

    // What Follow reads fills the line after the component's node pointer, so that a crowd's followers cost two lines
    // each a frame: the fields above and these, before the name.
    int _bone = -1;
    const SkeletonData* _boneOf = nullptr;
    Ref<Node> _skeletonNode;

public:
    // When empty, the node's name. It is looked up once for each skeleton that it follows.
    std::string Bone;
};

}
