/*
 * Checks how language names and URIs are recognised, and which identifiers a headless platform
 * repeats. The seed decides the id and UUIDs in a fresh folder, but an id already saved in the
 * folder wins over the seed.
 */
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Device, ReadsLanguagesFromNamesAndLocales) {
    // For Chinese the region decides the result, so it cannot be dropped from the locale. Empty
    // and unknown names share the number 43.
    const std::pair<const char*, int> cases[] = {{"English", 10},     {"ko_KR.UTF-8", 23}, {"vi", 39}, {"zh_CN", 40},
                                                 {"zh_TW.UTF-8", 41}, {"hi_IN", 42},       {"", 43},   {"Klingon", 43}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(static_cast<int>(ParseLanguage(text)), number) << text;
}

TEST(Device, OpensOnlyAbsoluteUris) {
    for (const char* text : {"https://example.com/a b?c=$(d)", "mailto:a@example.com", "market://details?id=a"})
        EXPECT_TRUE(IsAbsoluteUri(text)) << text;
    // Refused are texts without a proper scheme, web addresses without a host, and a line break
    // anywhere.
    for (const char* text : {"", ":a", "terms.html", "/etc/passwd", "--help:a", "http://", "http:a", "https://a\nb"})
        EXPECT_FALSE(IsAbsoluteUri(text)) << text;
}

TEST(Device, HeadlessRunsRepeatButARestartKeepsTheIdAndDrawsNewUuids) {
    const auto run = [](const TemporaryFolder& folder, uint64_t seed) {
        HeadlessPlatform platform({.DataFolderPath = folder.Path(), .Seed = seed});
        platform.CommitSavedData();
        return std::pair(platform.GetDevice().Id(), platform.GetDevice().NewUuid());
    };
    const TemporaryFolder folder;
    // This first run saves its id in the folder, so the restarts below depend on it. The temporary
    // folders start empty.
    const auto first = run(folder, 1);
    EXPECT_EQ(run(TemporaryFolder(), 1), first);
    EXPECT_THAT(run(TemporaryFolder(), 2), Pair(Ne(first.first), Ne(first.second)));
    EXPECT_THAT(run(folder, 1), Pair(first.first, Ne(first.second)));
    EXPECT_EQ(run(folder, 2).first, first.first);
}

} // namespace
} // namespace Engine
