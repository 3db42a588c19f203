/*
 * Opens the bytes of one font file twice: with HarfBuzz for character lookup, extents and shaping,
 * and with FreeType for the outlines that become distance fields. HarfBuzz answers in font units,
 * which are scaled to ems here. Ink boxes are cached on first request, even from const methods.
 */
#include "engine/text/FontFace.h"

#include "engine/content/TextAsset.h"

#include <freetype/freetype.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <stdexcept>

namespace Engine {

namespace {

// The deleter is a type without state that converts to the function pointer, so the pointer stays
// as small as a plain one.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}

struct FontFace::Handles {
    // The library frees the face.
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    FT_Face Face = nullptr;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    std::unordered_map<unsigned, Rect> Inks;
};

FontFace::FontFace(std::shared_ptr<const TextAsset> file)
    : _file(std::move(file)), _handles(std::make_unique<Handles>()) {
    // Both libraries read these bytes in place, so the text must stay unchanged while the handles
    // live. The file is declared before the handles and is therefore released after them.
    const std::string& bytes = _file->Text;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("FreeType cannot start");
    _handles->Library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &_handles->Face) ||
        !FT_IS_SCALABLE(_handles->Face) || FT_Set_Pixel_Sizes(_handles->Face, 0, GlyphField::TexelsPerEm))
        throw std::runtime_error("the file is not a scalable font");

    // The font keeps a reference to the face, and the face one to the blob, so these two owners
    // may let go when the constructor ends.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    _handles->Shaper.reset(hb_font_create(face.get()));
    _emsPerUnit = 1.f / hb_face_get_upem(face.get());
    // A font begins with the checksums of all its tables.
    _fingerprint = std::hash<std::string_view>{}(std::string_view(bytes).substr(0, 1024));
    // Comes last because both calls need the shaper and the unit scale.
    _capHeight = GlyphOf('H') ? Ink(GlyphOf('H')).Max.y : 0.7f;
}

FontFace::~FontFace() = default;

unsigned FontFace::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 stands for a missing character, so it doubles as the answer for no. Spaces have no
    // ink either, but they are not graphic characters and keep their glyph.
    if (!hb_font_get_nominal_glyph(_handles->Shaper.get(), character, &glyph))
        return 0;
    // Some fonts list characters that they have no outline for.
    return u_isgraph(character) && Ink(glyph).IsEmpty() ? 0 : glyph;
}

Rect FontFace::Ink(unsigned glyph) const {
    const auto [entry, isNew] = _handles->Inks.try_emplace(glyph);
    hb_glyph_extents_t extents{};
    // HarfBuzz measures the height downwards from the top bearing, so it is negative. With 1000
    // units per em, a bearing of 700 and a height of -700 give a bottom of 0 and a height of 0.7.
    // A glyph without extents is cached as an empty box.
    if (isNew && hb_font_get_glyph_extents(_handles->Shaper.get(), glyph, &extents))
        entry->second = Rect::FromSize(glm::vec2(extents.x_bearing, extents.y_bearing + extents.height) * _emsPerUnit,
                                       glm::vec2(extents.width, -extents.height) * _emsPerUnit);
    return entry->second;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
    static constexpr hb_feature_t NoLigatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script. It needs the content type set above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->Shaper.get(), buffer.get(), NoLigatures, std::size(NoLigatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, positions[i].x_advance * _emsPerUnit,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit};
    return glyphs;
}

GlyphField FontFace::Rasterize(unsigned glyph) const {
    // The face has a single glyph slot, which the next load overwrites, so the field is measured
    // at once.
    if (FT_Load_Glyph(_handles->Face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    return GlyphField::Measure(*_handles->Face->glyph);
}

} // namespace Engine
