/*
 * Makes each container node on first request and returns it again while its reference holds. Only
 * the first kind is marked to outlive its scene.
 */
#include "kit/common/SingletonMono.h"

namespace Mox::Common {

Engine::Node& SingletonHolder::SingletonContainer() {
    if (!_container) {
        _container = Engine::Node::Create(std::string(SingletonContainerName));
        _container->KeepAcrossScenes();
    }
    return *_container;
}

Engine::Node& SingletonHolder::SceneSingletonContainer() {
    if (!_sceneContainer)
        _sceneContainer = Engine::Node::Create(std::string(SceneSingletonContainerName));
    return *_sceneContainer;
}

}
