/*
 * Loads sounds by checking the container's signature and keeping the bytes encoded, so a stream
 * that cannot be decoded only shows up when it is played.
 */
#include "engine/audio/Sound.h"

#include "engine/content/AssetLoader.h"
#include "engine/core/Describe.h"

namespace Engine {
namespace {

std::shared_ptr<Sound> LoadSound(const AssetSource& source) {
    if (!source.Bytes.starts_with("OggS"))
        throw std::runtime_error("not an Ogg file");
    auto sound = std::make_shared<Sound>();
    // Copied, because source.Bytes is only a view.
    sound->Encoded = std::make_shared<const std::string>(source.Bytes);
    return sound;
}

} // namespace

ENGINE_ASSET_LOADER("Sound", Sound, LoadSound);

} // namespace Engine

ENGINE_DESCRIBE(Engine::Sound, Engine::Asset) {}
