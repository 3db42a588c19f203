/*
 * Reads and writes whole content files, hashes bytes, and tests the names, hashes and paths that
 * other code builds files from. Failed reads and writes throw, while the tests only answer yes or
 * no.
 */
#include "engine/content/ContentFiles.h"

#include "engine/content/ContentError.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Engine {

namespace {
constexpr std::size_t HashBytes = 16;
}

std::string ReadContentFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        throw ContentError("{} cannot be read: {}", file.string(), error.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw ContentError("{} cannot be read", file.string());
    return bytes;
}

void WriteContentFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // The bytes go to a file beside the target, and a rename then puts it in place in one step, so
    // a reader sees the old content or the new, never half. The process id keeps two processes off
    // one partial file.
    const std::filesystem::path partial = fmt::format("{}.{}.partial", file.string(), getpid());
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk may show only now; the stream is tested after it.
    stream.close();
    if (stream)
        std::filesystem::rename(partial, file, error);
    if (!stream || error) {
        std::filesystem::remove(partial, error);
        throw ContentError("{} cannot be written", file.string());
    }
}

std::string ContentHash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // The first 16 of the 32 digest bytes, as 32 lowercase hex digits; IsContentHash accepts just
    // that form.
    return fmt::format("{:02x}", fmt::join(digest, digest + HashBytes, ""));
}

bool IsContentHash(std::string_view text) {
    return text.size() == 2 * HashBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsPlainName(std::string_view name) {
    // Without slashes or a leading dot, a name can neither lead into another folder nor be "..".
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

bool IsRemotePath(std::string_view path) {
    // This covers https too, so a local path must not begin with these letters.
    return path.starts_with("http");
}

} // namespace Engine
