/*
 * Pins down the text helpers: parsing with a fallback value, writing durations, ordinals and
 * rich-text tags, and logging with a type tag. Most cases sit at a limit or in a malformed form,
 * since those show where a parser gives up or a formatter changes its unit.
 */
#include "kit/common/ArgParser.h"
#include "kit/common/DebugLog.h"
#include "kit/common/Extension.h"

#include <gmock/gmock.h>

namespace {

using namespace ArgParser;
using namespace Extension;
using Engine::DayOfWeek;
using Engine::TimeSpan;

TEST(ArgParser, ReadsWholeTextsOnly) {
    EXPECT_EQ(ToInt(" +12\t", 7), 12);
    EXPECT_EQ(ToLong("-9223372036854775808"), INT64_MIN);
    // The last text is one more than the largest int. Overflow, like a malformed text, returns the
    // fallback and does not wrap or clamp.
    for (const char* text : {"", "12.0", "0x10", "1 2", "+-1", "-", "2147483648"})
        EXPECT_EQ(ToInt(text, 7), 7) << text;

    EXPECT_EQ(ToFloat("1e2"), 100);
    EXPECT_EQ(ToFloat("-.5"), -0.5f);
    for (const char* text : {"1,5", "inf", "1e99", "."})
        EXPECT_EQ(ToFloat(text, 2), 2) << text;
    // A minus sign in front, parentheses and a trailing minus sign all mean a negative number.
    for (const char* text : {"-1,234.5", "(1,234.5)", "¤1234.5-"})
        EXPECT_EQ(ToDouble(text), -1234.5) << text;

    EXPECT_TRUE(ToBool(" TRUE "));
    EXPECT_FALSE(ToBool("1"));
    EXPECT_EQ(ToEnum<DayOfWeek>("friday"), DayOfWeek::Friday);
    EXPECT_EQ(ToEnum<DayOfWeek>("2"), DayOfWeek::Tuesday);
    // Listed names are combined as bits: Monday is 1 and Tuesday is 2, which gives 3, Wednesday. A
    // trailing comma makes the whole text invalid.
    EXPECT_EQ(ToEnum<DayOfWeek>("Monday, Tuesday"), DayOfWeek::Wednesday);
    EXPECT_EQ(ToEnum("Monday,", DayOfWeek::Saturday), DayOfWeek::Saturday);
}

TEST(Extension, WritesTimesLeft) {
    // The two largest units are written and the rest is dropped: 93784 seconds are 1 day, 2 hours
    // and 184 seconds, so "1D 2H". The flag omits a second unit of zero, but a lone "0S" stays,
    // also for negative times.
    const std::tuple<int, const char*, const char*> cases[] = {{93784, "1D 2H", "1D 2H"}, {86400, "1D 0H", "1D"},
                                                               {3600, "1H 0M", "1H"},     {61, "1M 1S", "1M 1S"},
                                                               {59, "59S", "59S"},        {-3661, "0S", "0S"}};
    for (const auto& [seconds, full, withoutZero] : cases) {
        EXPECT_EQ(ToRemainTimeString(seconds), full);
        EXPECT_EQ(ToRemainTimeString(seconds, true), withoutZero);
    }
    EXPECT_EQ(ToDigitRemainTimeString(TimeSpan::FromDays(1.5)), "1D");
    EXPECT_EQ(ToDigitRemainTimeString(TimeSpan::FromSeconds(59)), "00:00:59");
    EXPECT_EQ(ToDigitRemainTimeString(TimeSpan::FromSeconds(-5)), "00:00:00");
    // 90061 seconds are one day, one hour, one minute and one second. The first form leaves the
    // day out; the second counts it as 24 more hours.
    EXPECT_EQ(GetTextTime(90061), "01:01:01");
    EXPECT_EQ(GetTimeTextTotalHour(90061), "25:01:01");
}

TEST(Extension, WritesOrdinalsAndTags) {
    std::string ordinals;
    // 11, 13 and 111 take "th" despite their last digits, while 22 follows its last digit. Zero
    // and negative numbers get no suffix.
    for (const int number : {-5, 0, 1, 2, 3, 4, 11, 13, 22, 111})
        ordinals += GetOrdinalNumberString(number) + ' ';
    EXPECT_EQ(ordinals, "-5 0 1st 2nd 3rd 4th 11th 13th 22nd 111th ");
    // 24.5 becomes 24 and 25.5 becomes 26, as when halves go to the even number.
    EXPECT_EQ(SetTagSize("a", 24.5f) + SetTagSizeRatio("b", 25.5f), "<size=24>a</size><size=26%>b</size>");
    // Channels are clamped, so 2 becomes ff; 0.04 * 255 is about 10, written 0a with its leading
    // zero. The alpha of 0 is left out.
    EXPECT_EQ(SetColorTag("a", {2, 0.5f, 0.04f, 0}), "<color=#ff800a>a</color>");
}

TEST(DebugLog, WritesEveryLevelToStandardOutputAndReadsItsTagsBack) {
    testing::internal::CaptureStdout();
    DebugLog::LogErrorFormat("{0} of {1}", 1, "two");
    DebugLog::LogWarning("hello", 8);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 of two\n<####>8</####>hello\n");

    std::string text;
    int logType = 0;
    DebugLog::GetStringToLogType("a<####>8</####>b", text, logType);
    EXPECT_EQ(std::tie(text, logType), std::tuple("ab", 8));
    // Without a number between an opening and a closing tag, in that order, the message comes back
    // unchanged with type -1.
    for (const char* message : {"plain", "<####>x</####>", "</####>8<####>", "8</####>"}) {
        DebugLog::GetStringToLogType(message, text, logType);
        EXPECT_EQ(std::tie(text, logType), std::tuple(message, -1));
    }
}

}
