#pragma once

#include "engine/render/Sprite.h"

#include <boost/describe/enum.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The name of a shader property, hashed. A text converts to it, at compile time where it can.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    constexpr PropertyId(std::string_view name) : _hash(Hash(0xcbf29ce484222325, name)) {}

    // The vector that holds this texture's tiling (x, y) and offset (z, w): its name followed by "_ST".
    constexpr PropertyId Tiling() const {
        PropertyId id;
        id._hash = Hash(_hash, "_ST");
        return id;
    }

    constexpr explicit operator bool() const { return _hash != 0; }
    constexpr bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t Hash(std::uint64_t hash, std::string_view text) {
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return hash;
    }

    std::uint64_t _hash = 0;
};

// Values for the shaders. An object's own block wins over its material, and that over the global block.
// What has neither a material nor a block is drawn plainly, whatever the globals say.
class PropertyBlock {
public:
    struct Entry {
        PropertyId Id;
        glm::vec4 Value{};
        std::shared_ptr<Texture> Image;
        UvRect Uv;
    };

    static PropertyBlock& Globals();

    void SetFloat(PropertyId id, float value);
    void SetInt(PropertyId id, int value);
    void SetColor(PropertyId id, Color value);
    void SetVector(PropertyId id, glm::vec4 value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    // A picture of an atlas serves as a texture too.
    void SetPicture(PropertyId id, const std::shared_ptr<Sprite>& sprite);
    void SetTextureOffset(PropertyId texture, glm::vec2 offset);

    // Zero or null for a property that is not set.
    float GetFloat(PropertyId id) const;
    int GetInt(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    glm::vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    glm::vec2 GetTextureOffset(PropertyId texture) const;

    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    Entry& Slot(PropertyId id);

    std::vector<Entry> _entries;
};

enum class BlendMode { Normal, Additive };
BOOST_DESCRIBE_ENUM(BlendMode, Normal, Additive)

// Every material can show every effect; an effect whose amount is zero costs nothing and breaks no batch.
//
//   tint       _Color
//   flash      _FlashColor, _FlashAmount
//   fill       _FillColor, _FillPhase
//   additive   _AdditiveIntensity, _AdditiveColor, _AdditiveTex
//   grayscale  _GrayScaleWeight
//   dissolve   _DisProgress, _DisEdgeColor
//   outline    _OutlineThickness (a share of the picture's size), _OutlineColor
//   mask       _MaskTex, with _UseMaskTex or the keyword MASK
//   scrolling  the tiling and offset of _MainTex; clear beyond the picture unless the keyword REPEAT is on
//   remapping  _RemapSpriteAtlasUV or the keyword REMAP_SPRITE_ATLAS_UV (see Sprite::AtlasBounds)
class Material final : public Asset, public PropertyBlock {
public:
    ENGINE_OBJECT(Material);

    std::shared_ptr<Material> Copy() const;

    void SetKeyword(PropertyId keyword, bool enabled);
    bool HasKeyword(PropertyId keyword) const;

    BlendMode Blend = BlendMode::Normal;

private:
    void OnLoaded() override;

    // As the file has them; they become properties once it is loaded.
    std::map<std::string, float> Floats;
    std::map<std::string, Color> Colors;
    std::map<std::string, glm::vec4> Vectors;
    std::map<std::string, std::shared_ptr<Sprite>> Textures;
    std::vector<std::string> Keywords;

    std::vector<PropertyId> _keywords;
};

} // namespace Engine
