/*
 * Checks the text that format strings give for different arguments and cultures, what is left
 * behind when a format string is faulty, and how UTF-8 text is measured, cut and compared.
 */
#include "engine/core/Format.h"

#include "engine/core/Utf8.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Format, WritesEachKindOfArgument) {
    EXPECT_EQ(Format("{1} {0} {{{0}}}", "a", 2), "2 a {a}");
    EXPECT_EQ(Format("{0},{1},{2},{3}", true, DayOfWeek::Friday, DayOfWeek{9}, nullptr), "True,Friday,9,");
    // The integer is 2^53 + 1, which a double cannot hold, so integers must not pass through
    // floating point. The float must print as 0.1, without the digits that widening it to double
    // would show.
    EXPECT_EQ(Format("{0} {1}", 0.1f, 9007199254740993), "0.1 9007199254740993");
    EXPECT_EQ(Format("{0:#,##0} {1:#,##0} {2:#,##0}", 0, -1234567, 999), "0 -1,234,567 999");
    EXPECT_EQ(Format("{0:F2} {1:F2} {2:F2}", 3.14159f, 7, -0.001), "3.14 7.00 0.00");
    EXPECT_EQ(Format("{0:D3} {1:N1} {2:0.##}", 7, 1234.56, 2.5), "007 1,234.6 2.5");
    // 3665.9 seconds are 1 hour, 1 minute and 5.9 seconds: the hour is left out and the fraction
    // is cut, not rounded.
    EXPECT_EQ(Format(R"({0:mm\:ss})", TimeSpan::FromSeconds(3665.9)), "01:05");
}

TEST(Format, FollowsTheCulture) {
    EXPECT_EQ(Format(Culture("de-DE"), "{0:#,##0} {1:F2} {1}", 1234567, 1.5), "1.234.567 1,50 1,5");
    EXPECT_EQ(Format(Culture("en-US"), "{0:C}", 1234.5), "$1,234.50");
    EXPECT_EQ(Format(Culture("ko-KR"), "{0:C}", 1200), "₩1,200");
    EXPECT_EQ(Format(Culture("nowhere"), "{0:N1}", 1234.5), "1,234.5");
}

TEST(Format, LeavesTheTextBeforeAFault) {
    const FormatArg args[] = {1};
    for (const char* fault : {"{1}", "{x}", "{}", "{0", "}", "{0:Q}", "{99999999999}"}) {
        std::string text;
        EXPECT_THROW(AppendFormat(text, {}, std::string("a{0}b") + fault, args), FormatError) << fault;
        EXPECT_EQ(text, "a1b") << fault;
    }
}

TEST(Utf8, CountsAndCutsInUtf16Units) {
    const std::string_view text = "a한😀";
    EXPECT_EQ(Utf8::Utf16Length(text), 4);
    // The emoji takes two UTF-16 units, so a limit of 3 would split it; the cut falls back to 2
    // units.
    EXPECT_EQ(Utf8::TruncateUtf16(text, 3), "a한");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::Decode("a\xed\x95"), U"a\ufffd");
    EXPECT_EQ(Utf8::Trim("\u3000 a b\t"), "a b");
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("École", "éCOLE"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("ab", "abc"));
}

}
}
