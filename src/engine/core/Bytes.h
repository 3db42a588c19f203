#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Encodings of raw bytes, which the engine keeps in std::string throughout.
namespace Engine {

// One gzip stream, at the fastest level.
std::string Gzip(std::string_view bytes);
inline constexpr size_t LargestGunzip = size_t{64} << 20;
// Nothing when the stream is damaged, cut short or would grow beyond the limit.
std::optional<std::string> Gunzip(std::string_view stream, size_t sizeLimit = LargestGunzip);

std::string ToBase64(std::string_view bytes);
// White space is skipped; anything else that is not padded Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

// Lower case.
std::string ToHex(std::string_view bytes);

// Both give 32 raw bytes.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// From the system's secure generator, so never the same in two runs.
std::string SecureRandomBytes(size_t count);

// Writes 16 random bytes as a version 4 UUID. The game asks the platform for one: Device::NewUuid.
std::string FormatUuid(std::string randomBytes);

} // namespace Engine
