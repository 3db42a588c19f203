/*
 * Registers a loader under "Text" that puts the source's bytes, neither decoded nor checked, into
 * a new TextAsset.
 */
#include "engine/content/TextAsset.h"

#include "engine/content/AssetLoader.h"
#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Engine::TextAsset, Engine::Asset) {}

namespace Engine {

static std::shared_ptr<TextAsset> LoadText(const AssetSource& source) {
    auto asset = std::make_shared<TextAsset>();
    asset->Text = source.Bytes;
    return asset;
}

ENGINE_ASSET_LOADER("Text", TextAsset, LoadText);

} // namespace Engine
