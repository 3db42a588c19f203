/*
 * Checks gzip, Base64, SHA-256 and UUID text against known results, and that malformed or
 * oversized input gives no result instead of a partial one.
 */
#include "engine/core/Bytes.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Bytes, GunzipRefusesDamagedAndOversizedStreams) {
    const std::string text(100'000, 'a');
    const std::string stream = Gzip(text);
    EXPECT_TRUE(stream.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(stream), text);
    EXPECT_EQ(Gunzip(Gzip("")), "");

    // The limit is one byte less than the text needs, so a stream that is intact is refused for
    // its size alone.
    EXPECT_FALSE(Gunzip(stream, text.size() - 1));
    for (size_t length = 0; length < stream.size(); length += 7)
        EXPECT_FALSE(Gunzip(stream.substr(0, length)));
}

TEST(Bytes, EncodingsMatchTheirStandards) {
    const std::pair<std::string, std::string> base64[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line break at the end is accepted.
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    // In turn: padding left out, a single digit, padding in the middle, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Z=g=", "Zm9*"})
        EXPECT_FALSE(FromBase64(text)) << text;

    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Version and variant bits are set over the input: the thirteenth digit becomes 4, and the
    // seventeenth keeps its low bits, so f turns into b.
    EXPECT_EQ(FormatUuid(std::string(16, '\xff')), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

} // namespace
} // namespace Engine
