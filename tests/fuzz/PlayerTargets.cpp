/*
 * Feeds fuzzed bytes to the player's data. One target stores the input as a single saved value,
 * reloads the player from it and then plays on with it; the other checks that a nickname the game
 * accepts can be shown and sent. Both borrow the test fixture for game data, which supplies the
 * platform and the player.
 */
#include "fuzz/Fuzzer.h"
#include "game/lobby/settings/NickNameValidationCheck.h"
#include "support/GameDataTest.h"

#include <cstring>

namespace Fuzz {
namespace {

using namespace Engine;

// The fixture is a GoogleTest class whose TestBody is pure virtual, so it needs an empty body
// before a target can be made outside a test run.
class PlayerTarget : public Target, protected Testing::GameDataTest {
    void TestBody() override {}
};

// The first byte picks a key, and the rest is its value.
class SavedValuesTarget final : public PlayerTarget {
    // The three lists form one range of keys: 0 to 7 are texts, 8 to 11 counts and 12 to 15 times.
    // Seeds and Run must split it in the same way.
    static constexpr std::array Texts{"UserInventoryInfo_inventoryInfo", "UserLocalInfo_rateUsInfo",
                                      "UserLogInfo_funnelList",          "UserRankInfo_myRank",
                                      "UserRankInfo_rankingList",        "UserStageInfo_stageInfo",
                                      "UserTutorialInfo_saveString",     "UserLocalInfo_nickName"};
    static constexpr std::array Counts{"UserCurrencyInfo_coin", "UserCurrencyInfo_heart", "UserLocalInfo_currentStage",
                                       "UserAttendanceInfo_attendanceRewardDay"};
    static constexpr std::array Times{"UserCurrencyInfo_nextHeartRechargeTime", "UserCurrencyInfo_periodHeartEndTime",
                                      "UserRankInfo_midnightResetTime", "UserRankInfo_challengeEndDate"};

    // Bytes beyond the number's size are ignored and missing ones stay zero, so a value of any
    // length is usable.
    template <class Number>
    static Number As(std::string_view bytes) {
        Number number = 0;
        std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
        return number;
    }

    // Changes the player in many ways, so that a damaged value is reckoned with and not just
    // loaded. The second call takes away more than the first gave.
    static void Use() {
        Player().CurrencyInfo().Apply(1, 100, 60);
        Player().CurrencyInfo().Apply(-1, -200, 0);
        Player().InventoryInfo().Apply(ITEMTYPE::INGAMEITEM_1, 1);
        Player().StageInfo().EnterStage(1);
        Player().SetClearStageIndex(1);
        Player().TutorialInfo().Apply(1, true);
        Player().RankInfo().ApplyOfflineMyRank("Someone", 0, 100);
        Player().RankInfo().DailyPlayInfoReset();
    }

    std::vector<std::string> Seeds() override {
        // Playing first fills the store, so the text seeds are what the game itself writes.
        Use();
        std::vector<std::string> seeds;
        for (std::size_t key = 0; key < Texts.size() + Counts.size() + Times.size(); ++key) {
            const Preferences& stored = GetPlatform().CheckedPreferences();
            // The eight bytes fill a time completely. A count takes the first four, which on a
            // little-endian machine are 2147483647, the largest it can hold.
            seeds.push_back(static_cast<char>(key) + (key < Texts.size() ? stored.Get<std::string>(Texts[key], "[]")
                                                                         : "\xff\xff\xff\x7f\xff\xff\xff\x2b"));
        }
        return seeds;
    }

    void Run(const std::string& input) override {
        if (input.empty())
            return;
        Preferences& stored = GetPlatform().CheckedPreferences();
        stored.DeleteAll();
        // Through unsigned char, as a plain char may be negative. A first byte of 200 gives 200 %
        // 16 = 8, the first of the counts.
        const std::size_t key = static_cast<unsigned char>(input[0]) % (Texts.size() + Counts.size() + Times.size());
        const std::string value = input.substr(1);
        if (key < Texts.size())
            stored.Set(Texts[key], value);
        else if (key < Texts.size() + Counts.size())
            stored.Set(Counts[key - Texts.size()], As<std::int32_t>(value));
        else
            stored.Set(Times[key - Texts.size() - Counts.size()], As<std::int64_t>(value));
        // Only after the value is stored, so that the player is rebuilt from it.
        Player().Reset();
        Player().SetConstantData();
        Use();
    }
};

class NicknameTarget final : public PlayerTarget {
    std::vector<std::string> Seeds() override { return {"Brim_let-7", "물약 장인", "a\xf0\x9f\x98\x80"}; }

    void Run(const std::string& input) override {
        if (NickNameValidationCheck().IsValid(input)) {
            Require(input.find_first_of("<>\"") == std::string::npos, "a name holds no markup");
            // The round trip through JSON must give back the very same text.
            Require(ParseJson(Json(input).dump()) == input, "a name can be sent");
        }
    }
};

const bool registered = Register<SavedValuesTarget>("saved-values") && Register<NicknameTarget>("nickname");

}
}
