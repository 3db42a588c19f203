/*
 * Keeps shader values in a flat list of entries, searched one by one by hashed name, and fills a
 * material's list from the fields its file was read into. The typed setters and getters go through
 * a vector of four floats, so a float, a colour and a vector of one name share one entry. Writers
 * reach their entry through Slot, which adds it when missing; readers go through Find, which
 * leaves the block as it is. Keywords have a list of their own. OnLoaded empties the loaded fields
 * into both lists.
 */
#include "engine/render/Material.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(Engine::Material, Engine::Asset) {
    ENGINE_FIELDS(Blend, Floats, Colors, Vectors, Textures, Keywords);
}

namespace Engine {

namespace {

struct GlobalProperties {
    PropertyBlock Block;
};

} // namespace

PropertyBlock& PropertyBlock::Globals() {
    return Service<GlobalProperties>().Block;
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetInt(PropertyId id, int value) {
    // Kept as a float, so whole numbers beyond 16777216 may be rounded.
    SetFloat(id, static_cast<float>(value));
}

void PropertyBlock::SetColor(PropertyId id, Color value) {
    SetVector(id, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetVector(PropertyId id, glm::vec4 value) {
    // Only the value changes; an image already held under this id stays.
    Slot(id).Value = value;
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    // Replaces the whole entry, so a vector set earlier under this id goes back to zero. A null
    // texture still leaves an entry, which hides the same property in the material and the
    // globals.
    Slot(id) = {.Id = id, .Image = std::move(texture)};
}

void PropertyBlock::SetPicture(PropertyId id, const std::shared_ptr<Sprite>& sprite) {
    Slot(id) = sprite ? Entry{.Id = id, .Image = sprite->Page, .Uv = sprite->Uv} : Entry{id};
}

void PropertyBlock::SetTextureOffset(PropertyId texture, glm::vec2 offset) {
    const Entry* tiling = Find(texture.Tiling());
    // An unset tiling starts as 1 by 1, so an offset of (0.5, 0) alone gives (1, 1, 0.5, 0). The
    // old value is read before SetVector may grow the list and leave `tiling` dangling.
    SetVector(texture.Tiling(), {tiling ? glm::vec2(tiling->Value) : glm::vec2(1), offset});
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

int PropertyBlock::GetInt(PropertyId id) const {
    return TruncateToInt(GetFloat(id));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const glm::vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

glm::vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Value : glm::vec4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Image : nullptr;
}

glm::vec2 PropertyBlock::GetTextureOffset(PropertyId texture) const {
    const glm::vec4 tiling = GetVector(texture.Tiling());
    return {tiling.z, tiling.w};
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    return entry == _entries.end() ? nullptr : &*entry;
}

PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    // The reference holds only until the next entry is added, which may move the list.
    return entry == _entries.end() ? _entries.emplace_back(Entry{id}) : *entry;
}

std::shared_ptr<Material> Material::Copy() const {
    // Values and keywords are copied, while textures stay shared through their pointers.
    auto copy = std::make_shared<Material>(*this);
    copy->SetAddress({});
    return copy;
}

void Material::SetKeyword(PropertyId keyword, bool enabled) {
    // Erasing first keeps a keyword in the list at most once, however often it is enabled.
    std::erase(_keywords, keyword);
    if (enabled)
        _keywords.push_back(keyword);
}

bool Material::HasKeyword(PropertyId keyword) const {
    return std::ranges::count(_keywords, keyword) > 0;
}

void Material::OnLoaded() {
    // The exchange leaves each field empty once its values are moved over. Order matters for a
    // name that occurs twice: textures come last, and SetPicture replaces the whole entry, value
    // included.
    for (const auto& [name, value] : std::exchange(Floats, {}))
        SetFloat(name, value);
    for (const auto& [name, value] : std::exchange(Colors, {}))
        SetColor(name, value);
    for (const auto& [name, value] : std::exchange(Vectors, {}))
        SetVector(name, value);
    for (const auto& [name, value] : std::exchange(Textures, {}))
        SetPicture(name, value);
    for (const std::string& keyword : std::exchange(Keywords, {}))
        SetKeyword(keyword, true);
}

} // namespace Engine
