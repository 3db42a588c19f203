#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Throws ContentError, naming the file.
std::string ReadContentFile(const std::filesystem::path& file);
// The file appears whole or not at all. Makes its folder. Throws ContentError, naming the file.
void WriteContentFile(const std::filesystem::path& file, std::string_view bytes);

// 128 bits, as 32 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);
bool IsContentHash(std::string_view text);

// True for a name that stays where it is put, as one segment of a path or of a URL.
bool IsPlainName(std::string_view name);
bool IsRemotePath(std::string_view path);

} // namespace Engine
