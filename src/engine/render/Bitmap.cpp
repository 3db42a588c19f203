/*
 * Makes, reads, flips, halves and encodes pictures held as rows of four-byte pixels without
 * padding. Every method finds a pixel by that layout, so Pixels must hold exactly 4 * width *
 * height bytes. Encoding filters the rows, compresses them with zlib and wraps the result in PNG
 * chunks.
 */
#include "engine/render/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
}

// The length counts the data alone, while the checksum covers the type and the data.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    const std::string body = type + data;
    AppendBigEndian(out, data.size());
    out += body;
    AppendBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

} // namespace

Bitmap Bitmap::Filled(glm::ivec2 size, glm::u8vec4 color) {
    // The std::size_t comes first so that the whole product is computed in that type and not in
    // int.
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    for (std::size_t i = 0; i < bitmap.Pixels.size(); ++i)
        bitmap.Pixels[i] = color[i % 4];
    return bitmap;
}

glm::u8vec4 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y)
        throw std::out_of_range("pixel outside the bitmap");
    const std::uint8_t* pixel = &Pixels[4 * (std::size_t(y) * Size.x + x)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::FlipRows() {
    const std::size_t stride = std::size_t{4} * Size.x;
    // With an odd number of rows the middle one stays in place, and with none the loop doesn't
    // run.
    for (int top = 0, bottom = Size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&Pixels[top * stride], &Pixels[top * stride] + stride, &Pixels[bottom * stride]);
}

Bitmap Bitmap::Halved() const {
    if (Size.x % 2 != 0 || Size.y % 2 != 0)
        throw std::invalid_argument("only a bitmap of even sides halves");
    // The four channels of a pixel at once: the halves of the sum of each pair, rounded up.
    const auto mean = [](std::uint32_t a, std::uint32_t b) { return (a | b) - (((a ^ b) >> 1) & 0x7f7f7f7fu); };
    // Copied bytewise, as a byte pointer need not be aligned for a 32-bit read. The order of the
    // channels doesn't matter, since all four are treated alike.
    const auto pixel = [](const std::uint8_t* bytes) {
        std::uint32_t value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    const std::size_t stride = std::size_t{4} * Size.x;
    Bitmap half{Size / 2, std::vector<std::uint8_t>(Pixels.size() / 4)};
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < half.Size.y; ++y) {
        const std::uint8_t* upper = &Pixels[2 * y * stride];
        const std::uint8_t* lower = upper + stride;
        for (int x = 0; x < half.Size.x; ++x, upper += 8, lower += 8, out += 4) {
            const std::uint32_t value =
                mean(mean(pixel(upper), pixel(upper + 4)), mean(pixel(lower), pixel(lower + 4)));
            std::memcpy(out, &value, sizeof value);
        }
    }
    return half;
}

std::string Bitmap::ToPng() const {
    constexpr std::uint8_t DifferenceFromLeft = 1;
    std::vector<std::uint8_t> rows;
    rows.reserve(Pixels.size());
    const std::uint8_t* pixel = Pixels.data();
    for (int y = 0; y < Size.y; ++y) {
        rows.push_back(DifferenceFromLeft);
        for (int x = 0; x < Size.x; ++x, pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                rows.push_back(pixel[channel] - (x > 0 ? pixel[channel - 4] : 0));
    }

    uLongf length = compressBound(rows.size());
    std::string packed(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &length, rows.data(), rows.size()) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    // compressBound gave only an upper limit; compress has since put the real length here.
    packed.resize(length);

    std::string header;
    AppendBigEndian(header, Size.x);
    AppendBigEndian(header, Size.y);
    header += {8, 2, 0, 0, 0}; // 8-bit RGB, not interlaced

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace Engine
