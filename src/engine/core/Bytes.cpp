/*
 * Wraps zlib and OpenSSL for compression, text encodings, digests and random bytes, all passed in
 * std::string. Each function sizes its output string first, lets the library write into it and
 * then cuts it to the length really produced, where that can differ. Damaged input to Gunzip and
 * FromBase64 gives an empty optional, whereas a failure of zlib's setup or of the random generator
 * throws.
 */
#include "engine/core/Bytes.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// Adding 16 tells zlib to use a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

std::string Gzip(std::string_view bytes) {
    z_stream zip{};
    if (deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Frees zlib's state on every way out, the throw below included.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> guard(&zip, deflateEnd);
    // deflateBound covers the worst case, so a single call with Z_FINISH must reach the end of the
    // stream.
    std::string stream(deflateBound(&zip, bytes.size()), '\0');
    zip.next_in = Raw(bytes);
    zip.avail_in = static_cast<uInt>(bytes.size());
    zip.next_out = Writable(stream);
    zip.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&zip, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Compression failed.");
    stream.resize(zip.total_out);
    return stream;
}

std::optional<std::string> Gunzip(std::string_view stream, size_t sizeLimit) {
    z_stream zip{};
    if (inflateInit2(&zip, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&zip, inflateEnd);
    zip.next_in = Raw(stream);
    zip.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    std::string chunk(size_t{16} << 10, '\0');
    // A stream that is cut short does not loop forever: once inflate can make no progress it
    // returns Z_BUF_ERROR, which is refused below.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        zip.next_out = Writable(chunk);
        zip.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&zip, Z_NO_FLUSH);
        // Checked before the chunk is appended, so the result never grows beyond the limit. Output
        // of exactly sizeLimit bytes still passes.
        if ((status != Z_OK && status != Z_STREAM_END) || zip.total_out > sizeLimit)
            return std::nullopt;
        bytes.append(chunk, 0, chunk.size() - zip.avail_out);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating zero, hence the extra byte: 4 bytes need 8
    // characters and a buffer of 9, and resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // Padding may stand only at the end: "Q=Q=" has one closing sign, but its first is at 1,
    // before 3.
    if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding)
        return std::nullopt;

    std::string bytes(compact.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Writable(bytes), Raw(compact), static_cast<int>(compact.size()));
    if (size != static_cast<int>(bytes.size()))
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Raw(bytes), bytes.size(), Writable(digest));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Raw(bytes), bytes.size(), Writable(digest), nullptr);
    return digest;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no random bytes to give.");
    return bytes;
}

std::string FormatUuid(std::string randomBytes) {
    // Longer input is cut and shorter input is filled up with zero bytes.
    randomBytes.resize(16);
    // The high half of byte 6 holds the version and the top two bits of byte 8 the variant: 0xff
    // becomes 0x4f here and 0xbf below.
    randomBytes[6] = static_cast<char>((randomBytes[6] & 0x0f) | 0x40);
    randomBytes[8] = static_cast<char>((randomBytes[8] & 0x3f) | 0x80);
    std::string text = ToHex(randomBytes);
    // The positions count the dashes already inserted, so they must go in ascending order.
    for (const size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

} // namespace Engine
