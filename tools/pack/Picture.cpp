/*
 * Reads what an SVG declares about itself and draws it into pixels. The constructor takes size,
 * pivot, border and page wishes from the root tag and refuses combinations that contradict each
 * other, so Rasterise can rely on a usable size. Drawing is a separate step that needs only the
 * kept SVG text and those settled values.
 */
#include "pack/Picture.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"

#include <librsvg/rsvg.h>

#include <ranges>
#include <sstream>

namespace Pack {

using Engine::ContentError;

namespace {

constexpr float DefaultScale = 1.5f;
constexpr int LargestAtlasMember = 1024;

// The start tag of the root element. The renderer does not hand out attributes that it does not know.
class RootTag {
public:
    explicit RootTag(std::string_view svg) {
        const auto start = svg.find("<svg");
        if (start == std::string_view::npos)
            throw ContentError("it is not an SVG picture");
        // This is a view into the caller's text, which must outlive the tag.
        _tag = svg.substr(start, svg.find('>', start) - start);
    }

    std::string_view Text(const std::string& name) const {
        for (auto at = _tag.find(name + '='); at != std::string_view::npos; at = _tag.find(name + '=', at + 1)) {
            const auto value = _tag.substr(at + name.size() + 1);
            // Whitespace must come before the name, or "width" would also match the end of
            // "stroke-width". The value ends at the same kind of quote that opened it, single or
            // double.
            if (std::isspace(static_cast<unsigned char>(_tag[at - 1])) && !value.empty())
                return value.substr(1, value.find(value.front(), 1) - 1);
        }
        return {};
    }

    template <int Count>
    glm::vec<Count, float> Numbers(const std::string& name, glm::vec<Count, float> numbers) const {
        // An absent attribute gives the fallback, but one with too few numbers throws. Commas and
        // spaces both separate, so "0,0 64 32" fills four.
        std::string text(Text(name));
        if (text.empty())
            return numbers;
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        for (int i = 0; i < Count; ++i) {
            if (!(stream >> numbers[i]))
                throw ContentError("{}: needs {} numbers", name, Count);
        }
        return numbers;
    }

    float Number(const std::string& name, float fallback) const { return Numbers(name, glm::vec1(fallback)).x; }

private:
    std::string_view _tag;
};

[[noreturn]] void Throw(GError* error) {
    // The message is copied first, because clearing the error frees it.
    const std::string message = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw ContentError("{}", message);
}

// The renderer writes blue first. Millions of pixels pass here in a sanitized build too.
[[clang::no_sanitize("address", "undefined")]] void SwapRedAndBlue(std::uint8_t* pixel, const std::uint8_t* end) {
    // Green and alpha stay in place, and colours stay multiplied by alpha, as cairo stores them.
    // The length must be a multiple of 4, or the loop would step over the end.
    for (; pixel != end; pixel += 4) {
        const std::uint8_t blue = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = blue;
    }
}

} // namespace

// Hash is computed from the member Svg, so Svg must stay declared before it.
Picture::Picture(const SourceFile& file)
    : File(file), Svg(Engine::ReadContentFile(file.Path)), Hash(Engine::ContentHash(Svg)) {
    const RootTag root(Svg);
    const glm::vec4 viewBox = root.Numbers("viewBox", glm::vec4(0));
    Sprite.Size = {root.Number("width", viewBox.z), root.Number("height", viewBox.w)};
    Sprite.Pivot = root.Numbers("data-pivot", Sprite.Pivot);
    Sprite.Border = root.Numbers("data-border", Sprite.Border);

    // Without width and height, a viewBox of 0 0 100 50 gives a size of 100 x 50, and at the
    // default scale 150 x 75 pixels.
    const glm::vec2 pixels = glm::ceil(Sprite.Size * root.Number("data-scale", DefaultScale));
    // The test on Size.x keeps a negative size and a negative scale from multiplying into a valid
    // pixel count. With neither width nor viewBox the size is 0 and is refused here.
    if (!(Sprite.Size.x > 0 && std::min(pixels.x, pixels.y) >= 1 &&
          std::max(pixels.x, pixels.y) <= Engine::PackedImage::MaxSide))
        throw ContentError("width, height: {} x {} pixels is no usable size", pixels.x, pixels.y);
    const glm::vec4& border = Sprite.Border;
    // X and z are the borders across, y and w those down, in units of the picture and not in
    // pixels. Together they may just fill it.
    if (border.x + border.z > Sprite.Size.x || border.y + border.w > Sprite.Size.y)
        throw ContentError("data-border: it is wider than the picture");

    Sprite.Width = static_cast<int>(pixels.x);
    Sprite.Height = static_cast<int>(pixels.y);
    Repeats = root.Text("data-wrap") == "repeat";
    const std::string_view page = root.Text("data-page");
    // A large picture would mostly waste a shared page, unless it is drawn among the rest of its folder anyway.
    const bool isLarge = std::max(Sprite.Width, Sprite.Height) > LargestAtlasMember;
    // A side of 1024 pixels still shares a page; 700 units at scale 1.5 make 1050 and do not,
    // unless data-page is "shared". A repeating picture gets its own page even then.
    HasOwnPage = Repeats || page == "own" || (isLarge && page != "shared");
    Atlas = root.Text("data-atlas");
    Soft = root.Text("data-detail") == "soft";
    if (Soft && !HasOwnPage)
        throw ContentError("data-detail: a soft picture needs a page of its own");
    for (const auto word : std::views::split(root.Text("data-copies"), ' ')) {
        // Two spaces in a row give an empty word, which is no atlas.
        if (!word.empty())
            Copies.emplace_back(word.begin(), word.end());
    }
    if (!Copies.empty() && HasOwnPage)
        throw ContentError("data-copies: a picture of a page of its own is drawn from that page alone");
}

Engine::PackedImage Picture::Rasterise() const {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(Svg.data()), Svg.size(), &error), g_object_unref);
    if (!handle)
        Throw(error);

    Engine::PackedImage image{Sprite.Width, Sprite.Height, Repeats, Soft};
    image.Pixels.resize(std::size_t{4} * image.Width * image.Height);
    // The surface draws straight into image.Pixels, which must not be resized while it lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.Pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   image.Width, image.Height, 4 * image.Width);
    cairo_t* canvas = cairo_create(surface);
    // The scale comes from the rounded size, so that the drawing fills the last column and row: 33
    // units at 1.5 are 49.5, hence 50 pixels and a factor of 50/33.
    cairo_scale(canvas, image.Width / double{Sprite.Size.x}, image.Height / double{Sprite.Size.y});
    const RsvgRectangle viewport{0, 0, Sprite.Size.x, Sprite.Size.y};
    const bool drawn = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the result is looked at, since Throw does not return, and before
    // the pixels are read below.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn)
        Throw(error);

    SwapRedAndBlue(image.Pixels.data(), image.Pixels.data() + image.Pixels.size());
    return image;
}

} // namespace Pack
