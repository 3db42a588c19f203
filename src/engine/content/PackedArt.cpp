/*
 * Converts atlas pages, and the places of pictures on them, to and from the bytes that bundles
 * hold. Both formats are a header copied straight from memory and then a tail: zstd data for a
 * page, the page's address for a sprite. Decoding checks the header's numbers before it relies on
 * them. A page's pixels come out whole through PackedImage, or piece by piece through
 * PackedImageReader, which keeps one zstd stream going between calls.
 */
#include "engine/content/PackedArt.h"

#include "engine/content/ContentError.h"

#include <zstd.h>

#include <bit>
#include <cstring>

namespace Engine {

namespace {

static_assert(std::endian::native == std::endian::little, "headers are stored as they lie in memory");

constexpr int CompressionLevel = 9;

// The layout is the stored format: three 32-bit numbers, 12 bytes. Reordering or resizing a field
// makes pages packed earlier unreadable.
struct ImageHeader {
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t Flags;
};

// Flags are single bits, so a page that both repeats and is soft stores 3.
constexpr std::int32_t RepeatsFlag = 1;
constexpr std::int32_t SoftFlag = 2;

// Decode unpacks these fields by position, so a change of order here must be made there too.
struct SpriteHeader {
    glm::ivec4 Area;
    glm::vec2 Size;
    glm::vec2 Pivot;
    glm::vec4 Border;
    glm::ivec4 Shown;
};

template <class Header>
std::string BytesOf(const Header& header) {
    return {reinterpret_cast<const char*>(&header), sizeof header};
}

template <class Header>
Header TakeHeader(std::string_view& bytes) {
    // `<=` also refuses bytes that end right after the header, as a tail of at least one byte must
    // follow.
    if (bytes.size() <= sizeof(Header))
        throw ContentError("the picture is cut short");
    Header header;
    // Copied rather than cast, because the view may start at an address that does not suit the
    // header's alignment.
    std::memcpy(&header, bytes.data(), sizeof header); // NOLINT(bugprone-suspicious-stringview-data-usage): sized
    bytes.remove_prefix(sizeof header);
    return header;
}

bool FitsOnPage(int start, int length) {
    // Subtracting avoids the overflow that start + length could have with damaged numbers. From
    // start 4000 a length of 96 fits and 97 does not.
    return start >= 0 && length > 0 && length <= PackedImage::MaxSide - start;
}

} // namespace

std::string PackedImage::Encode() const {
    // The bound is the most that zstd can need for this many bytes, so the output always has room.
    // The unused end is cut off below.
    std::string packed(ZSTD_compressBound(Pixels.size()), '\0');
    const auto size = ZSTD_compress(packed.data(), packed.size(), Pixels.data(), Pixels.size(), CompressionLevel);
    if (ZSTD_isError(size))
        throw ContentError("the picture cannot be compressed: {}", ZSTD_getErrorName(size));
    const std::int32_t flags = (Repeats ? RepeatsFlag : 0) | (Soft ? SoftFlag : 0);
    return BytesOf(ImageHeader{Width, Height, flags}).append(packed, 0, size);
}

PackedImage PackedImage::DecodeHeader(std::string_view bytes) {
    const auto header = TakeHeader<ImageHeader>(bytes);
    if (!FitsOnPage(0, header.Width) || !FitsOnPage(0, header.Height))
        throw ContentError("the picture claims a size of {} x {}", header.Width, header.Height);
    // Finds where the frame ends without decompressing it. The bytes must be exactly one frame,
    // with nothing after it. An error comes back as a huge size, so it fails the comparison too.
    if (ZSTD_findFrameCompressedSize(bytes.data(), bytes.size()) != bytes.size())
        throw ContentError("the picture's pixels are damaged");
    return {header.Width, header.Height, (header.Flags & RepeatsFlag) != 0, (header.Flags & SoftFlag) != 0};
}

PackedImage PackedImage::Decode(std::string_view bytes) {
    PackedImage image = DecodeHeader(bytes);
    bytes.remove_prefix(sizeof(ImageHeader));
    // Both sides were checked to be 1 to 4096, so this asks for at most 64 MiB.
    image.Pixels.resize(std::size_t{4} * image.Width * image.Height);
    if (ZSTD_decompress(image.Pixels.data(), image.Pixels.size(), bytes.data(), bytes.size()) != image.Pixels.size())
        throw ContentError("the picture's pixels are damaged");
    return image;
}

struct PackedImageReader::Stream {
    std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> Handle{ZSTD_createDStream(), ZSTD_freeDStream};
};

PackedImageReader::PackedImageReader(std::string_view bytes)
    : _header(PackedImage::DecodeHeader(bytes)), _bytes(bytes.substr(sizeof(ImageHeader))),
      _left(std::size_t{4} * _header.Width * _header.Height), _stream(std::make_unique<Stream>()) {
    if (!_stream->Handle || ZSTD_isError(ZSTD_initDStream(_stream->Handle.get())))
        throw ContentError("the picture's pixels cannot be read");
}

PackedImageReader::~PackedImageReader() = default;

void PackedImageReader::Read(std::span<std::uint8_t> pixels) {
    if (pixels.size() > _left)
        throw ContentError("the picture has fewer pixels than asked for");
    _left -= pixels.size();
    ZSTD_outBuffer out{pixels.data(), pixels.size(), 0};
    // One call may use part of the input or fill part of the output, so this repeats until the
    // span is full. Used bytes leave `_bytes`, and the next Read carries on from there.
    while (out.pos < out.size) {
        ZSTD_inBuffer in{_bytes.data(), _bytes.size(), 0};
        const std::size_t before = out.pos;
        const std::size_t result = ZSTD_decompressStream(_stream->Handle.get(), &out, &in);
        _bytes.remove_prefix(in.pos);
        // A frame that ends, or stops giving pixels, before the output is full is cut short.
        const bool stuck = in.pos == 0 && out.pos == before;
        if (ZSTD_isError(result) || (out.pos < out.size && (result == 0 || stuck)))
            throw ContentError("the picture's pixels are damaged");
    }
}

std::string PackedSprite::Encode() const {
    return BytesOf(SpriteHeader{{X, Y, Width, Height}, Size, Pivot, Border, Shown}) + Texture;
}

PackedSprite PackedSprite::Decode(std::string_view bytes) {
    const auto [area, size, pivot, border, shown] = TakeHeader<SpriteHeader>(bytes);
    if (!FitsOnPage(area.x, area.z) || !FitsOnPage(area.y, area.w) || !(size.x > 0 && size.y > 0))
        throw ContentError("the picture lies outside its page");
    const bool whole = shown == glm::ivec4(0);
    // A picture at x 100 that is 50 wide, with a shown part from x 120, allows that part at most
    // 30: 100 + 50 - 120. The area has passed its own check, so these sums cannot overflow.
    if (!whole && !(shown.x >= area.x && shown.y >= area.y && shown.z > 0 && shown.w > 0 &&
                    shown.z <= area.x + area.z - shown.x && shown.w <= area.y + area.w - shown.y))
        throw ContentError("the picture's shown part lies outside it");
    // The address has no stored length: it is whatever the header left.
    return {std::string(bytes), area.x, area.y, area.z, area.w, size, pivot, border, shown};
}

} // namespace Engine
