/*
 * Turns a paint into the picture, tint and effects to draw it with. Lookup takes each property
 * from the first block that has it: the paint's own, then the material, then the globals. Resolve
 * picks picture and tint, then has ResolveRecoloring and ResolveShaping fill one Effects and its
 * feature bits, and last sets what depends on both picture and features. Effects that are off
 * leave their fields at the defaults, so that plain paints stay equal to each other.
 */
#include "engine/render/PaintResolver.h"

namespace Engine {

namespace {

// A property's name, hashed when compiling.
struct Name : PropertyId {
    // Being consteval, it refuses a text known only at run time, so no lookup spends time on
    // hashing.
    consteval Name(const char* text) : PropertyId(text) {}
};

// Holds plain pointers to the paint's blocks and must not outlive them.
class Lookup {
public:
    explicit Lookup(const Paint& paint)
        : _material(paint.Surface), _blocks{paint.Properties, paint.Surface, &PropertyBlock::Globals()} {}

    const PropertyBlock::Entry* Find(Name name) const {
        // The first entry wins even if its value is zero, which lets an object switch off an
        // effect that its material turns on.
        for (const PropertyBlock* block : _blocks)
            if (const PropertyBlock::Entry* entry = block ? block->Find(name) : nullptr)
                return entry;
        return nullptr;
    }

    glm::vec4 Vector(Name name, glm::vec4 fallback) const {
        const PropertyBlock::Entry* entry = Find(name);
        return entry ? entry->Value : fallback;
    }

    float Float(Name name) const { return Vector(name, glm::vec4(0)).x; }
    float Share(Name name) const { return Clamp01(Float(name)); }

    glm::vec4 Premultiplied(Name name, glm::vec4 fallback = glm::vec4(1)) const {
        // Half-transparent (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
        const glm::vec4 color = Vector(name, fallback);
        return {glm::vec3(color) * color.a, color.a};
    }

    glm::vec4 Tiling(Name name) const {
        const glm::vec4 tiling = Vector(name, {1, 1, 0, 0});
        // Only an offset was ever written.
        return tiling.x == 0 && tiling.y == 0 ? glm::vec4(1, 1, tiling.z, tiling.w) : tiling;
    }

    EffectTexture Picture(Name name, Name tiling) const {
        const PropertyBlock::Entry* entry = Find(name);
        // An entry without an image gives no texture, and the search does not go on to later
        // blocks.
        return entry && entry->Image ? EffectTexture{entry->Image.get(), entry->Uv, Tiling(tiling)} : EffectTexture{};
    }

    // Keywords come from the material alone; the other blocks hold none.
    bool Keyword(Name name) const { return _material && _material->HasKeyword(name); }

private:
    const Material* _material;
    std::array<const PropertyBlock*, 3> _blocks;
};

void ResolveRecoloring(const Lookup& lookup, Effects& effects) {
    const glm::vec4 fill = lookup.Premultiplied("_FillColor") * lookup.Share("_FillPhase");
    const glm::vec4 flash = lookup.Premultiplied("_FlashColor") * lookup.Share("_FlashAmount");
    // The flash lies over the fill. Red fill at 0.5 is (0.5, 0, 0, 0.5) and white flash at 0.5 is
    // 0.5 throughout, so the sum is (0.75, 0.5, 0.5, 0.75).
    effects.Overlay = flash + fill * (1 - flash.a);
    effects.Grayscale = lookup.Share("_GrayScaleWeight");

    // Has to follow the lines above, because a shadow replaces fill and flash. Its colour is
    // opaque black unless set.
    if (lookup.Keyword("SHADOW"))
        effects.Overlay = lookup.Premultiplied("_ShadowColor", {0, 0, 0, 1});

    const bool reflects = lookup.Keyword("ENVIRONMENT");
    // Not clamped, unlike the shares: an intensity above 1 brightens the glow further, and zero or
    // less turns it off.
    const float intensity = reflects ? lookup.Float("_EnvIntensity") : lookup.Float("_AdditiveIntensity");
    if (intensity > 0) {
        effects.Glow =
            (reflects ? lookup.Premultiplied("_EnvColorWhite") : lookup.Premultiplied("_AdditiveColor")) * intensity;
        effects.GlowTexture = reflects ? lookup.Picture("_MatCapEnv", "_MatCapEnv_ST")
                                       : lookup.Picture("_AdditiveTex", "_AdditiveTex_ST");
        if (effects.GlowTexture.Image)
            effects.Features |= ShaderFeature::AdditiveTexture;
    }
    // Tests the resulting alpha, so a flash in a fully transparent colour does not count as
    // recolouring.
    if (effects.Overlay.a > 0 || effects.Grayscale > 0 || intensity > 0)
        effects.Features |= ShaderFeature::Recolor;
}

void ResolveShaping(const Lookup& lookup, Effects& effects) {
    if (const float progress = lookup.Share("_DisProgress"); progress > 0) {
        effects.Features |= ShaderFeature::Dissolve;
        effects.Dissolve = progress;
        effects.DissolveEdge = lookup.Premultiplied("_DisEdgeColor", glm::vec4(0));
    }
    if (const float thickness = lookup.Share("_OutlineThickness"); thickness > 0) {
        effects.Features |= ShaderFeature::Outline;
        effects.OutlineThickness = thickness;
        effects.OutlineColor = lookup.Premultiplied("_OutlineColor");
    }
    if (lookup.Keyword("MASK") || lookup.Float("_UseMaskTex") != 0) {
        effects.MaskTexture = lookup.Picture("_MaskTex", "_MaskTex_ST");
        // The keyword alone is not enough: without a picture the mask stays off.
        if (effects.MaskTexture.Image)
            effects.Features |= ShaderFeature::MaskTexture;
    }
    effects.Tiling = lookup.Tiling("_MainTex_ST");
    // A tiling written out with its default values counts as none.
    if (effects.Tiling != Effects{}.Tiling) {
        effects.Features |= ShaderFeature::Scroll;
        effects.Repeat = lookup.Keyword("REPEAT");
    }
}

} // namespace

ResolvedPaint Resolve(const Paint& paint) {
    const Lookup lookup(paint);
    ResolvedPaint resolved{paint.Image, paint.Picture ? paint.Picture->Uv : UvRect{}, lookup.Premultiplied("_Color")};
    // An image given by the paint itself wins, and "_MainTex" is then not even looked up.
    if (const PropertyBlock::Entry* main = paint.Image ? nullptr : lookup.Find("_MainTex")) {
        resolved.Image = main->Image.get();
        resolved.Uv = main->Uv;
    }

    Effects& effects = resolved.Effects;
    ResolveRecoloring(lookup, effects);
    ResolveShaping(lookup, effects);
    // Needs the Scroll bit from ResolveShaping and the final image, hence its place here. A
    // texture that repeats by itself does so without the keyword.
    effects.Repeat |= (effects.Features & ShaderFeature::Scroll) && resolved.Image && resolved.Image->Repeats();

    // Recolouring alone is the same for every picture, so the parts of a flashing skeleton share one batch.
    if (effects.Features & ~ShaderFeature::Recolor) {
        const bool remaps = lookup.Keyword("REMAP_SPRITE_ATLAS_UV") || lookup.Float("_RemapSpriteAtlasUV") != 0;
        effects.Picture = resolved.Uv;
        // Without remapping, or for a sprite that has no AtlasBounds, Local is the same as
        // Picture.
        effects.Local = remaps && paint.Picture ? paint.Picture->AtlasBounds.value_or(resolved.Uv) : resolved.Uv;
    }
    return resolved;
}

} // namespace Engine
