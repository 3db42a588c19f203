/*
 * Turns the packed text columns of enemy, wave and stage rows into numbers, names and rows of
 * other tables. FindPairs cuts text such as "[3:10][4:5]" into string pairs, ParseIntegerPairs
 * makes them integers, and the record methods look the indices up through TableDataManager. A
 * stage leads to its waves, a wave to its enemies and an enemy to its weighted rewards. Results
 * are not cached, so each call parses its text again.
 */
#include "engine/async/Generators.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/tables/TableDataManager.h"
#include "kit/common/ArgParser.h"

#include <limits>
#include <regex>

namespace Brimlet::Data {
namespace {

using TextPair = std::pair<std::string, std::string>;

// The two groups of every match. What stands between matches is ignored.
std::vector<TextPair> FindPairs(std::string_view text, const std::regex& pattern) {
    std::vector<TextPair> pairs;
    // str() copies the two groups, so the pairs do not depend on the text once this returns.
    for (std::cregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        pairs.emplace_back(match->str(1), match->str(2));
    return pairs;
}

// The patterns let only digits reach TryToInt, so a failure here means a number outside the range
// of int.
void LogTooLarge(const TextPair& pair) {
    Engine::Log::Error("The table pair [{}:{}] is skipped: its number is too large", pair.first, pair.second);
}

std::vector<std::pair<int, int>> ParseIntegerPairs(std::string_view input) {
    // Compiled once. It takes no sign or space inside the brackets, so "[3:10] [-1:2][4:5]" gives
    // (3,10) and (4,5), and the middle pair goes without a log line.
    static const std::regex pattern(R"(\[(\d+):(\d+)\])");
    std::vector<std::pair<int, int>> pairs;
    for (const TextPair& text : FindPairs(input, pattern)) {
        std::pair<int, int> pair;
        // Both halves must convert, so a pair is kept whole or not at all.
        if (ArgParser::TryToInt(text.first, pair.first) && ArgParser::TryToInt(text.second, pair.second))
            pairs.push_back(pair);
        else
            LogTooLarge(text);
    }
    return pairs;
}

// For counts and weights, which are never negative.
int AddSaturating(int a, int b) {
    // Compares with the room left instead of adding first, since signed overflow is undefined.
    // With a two below the maximum and b = 5, only 2 is added. A negative a would overflow the
    // subtraction.
    return a + std::min(b, std::numeric_limits<int>::max() - a);
}

}

ITEMTYPE StageRewardDataTableRecord::GetItemType() const {
    if (const auto define = TableDataManager::Instance().StageRewardDefineDataTable->GetValue(StageRewardType))
        return define->ItemType;
    Engine::Log::Error("StageRewardDefineDataTable has no row for {}", Engine::EnumName(StageRewardType));
    return ITEMTYPE::NONE;
}

std::vector<std::pair<int, int>> EnemyDataTableRecord::ParseIndices(std::string_view input) {
    return ParseIntegerPairs(input);
}

Row<StageRewardDataTableRecord> EnemyDataTableRecord::DetermineReward() const {
    // Each reward is stored with the sum of the weights up to it. Weights 30 and 70 give totals 30
    // and 100, so a draw of 29 picks the first and 30 the second. A reward without a row adds no
    // weight, which leaves its share to the others.
    std::vector<std::pair<Row<StageRewardDataTableRecord>, int>> runningTotals;
    int total = 0;
    for (const auto& [index, weight] : GetRewardIndicies()) {
        if (auto reward = TableDataManager::Instance().StageRewardDataTable->GetValue(index)) {
            total = AddSaturating(total, weight);
            runningTotals.emplace_back(std::move(reward), total);
        }
    }
    // No known reward, or only zero weights. The draw below needs a total above zero.
    if (total == 0)
        return nullptr;
    const int drawn = Engine::GameRandom().Range(0, total);
    // Takes the first total above the draw. This relies on the draw being less than the total, so
    // that an entry is always found. A zero weight repeats the total before it and is never
    // picked.
    return std::ranges::find_if(runningTotals, [&](const auto& entry) { return entry.second > drawn; })->first;
}

std::pair<int, int> EnemyDataTableRecord::GetStackRange() const {
    switch (UnitType) {
    case UNITTYPE::VEHICLE:
        return {1, 3};
    case UNITTYPE::ARMORED:
        return {1, 2};
    case UNITTYPE::ELITE:
    case UNITTYPE::BOSS:
        return {1, 4};
    case UNITTYPE::BONUS:
        return {2, 2};
    }
    // A unit type not listed above gets a range that only zeros fit.
    return {0, 0};
}

bool EnemyDataTableRecord::HpStackValidation() const {
    const auto [min, max] = GetStackRange();
    // The empty check comes first because min and max of an empty range are undefined. A VEHICLE
    // passes with {1, 3} and fails with {1, 4}.
    return !HpStack.empty() && std::ranges::min(HpStack) >= min && std::ranges::max(HpStack) <= max;
}

std::vector<std::pair<int, int>> WaveDataTableRecord::ParseIndices(std::string_view input) {
    return ParseIntegerPairs(input);
}

std::vector<std::pair<Row<EnemyDataTableRecord>, int>> WaveDataTableRecord::GetEnemyIndexCountPairList() const {
    std::vector<std::pair<Row<EnemyDataTableRecord>, int>> enemies;
    for (const auto& [index, count] : ParseIndices(EnemyIndices))
        enemies.emplace_back(TableDataManager::Instance().EnemyDataTable->GetValue(index), count);
    return enemies;
}

std::pair<float, float> WaveDataTableRecord::ParseInterval() const {
    // Whole numbers do not match: "[1:2]" falls through to the default, "[1.0:2.0]" does not.
    static const std::regex pattern(R"(\[(\d+\.\d+):(\d+\.\d+)\])");
    const auto pairs = FindPairs(SpawnInterval, pattern);
    if (pairs.empty())
        return {1, 1};
    // Only the first pair counts; later ones are ignored.
    return {ArgParser::ToFloat(pairs[0].first, 1), ArgParser::ToFloat(pairs[0].second, 1)};
}

std::vector<Row<WaveDataTableRecord>> StageDataTableRecord::GetWaveDatas() const {
    std::vector<Row<WaveDataTableRecord>> waves;
    for (const int index : WaveIndices) {
        if (auto wave = TableDataManager::Instance().WaveDataTable->GetValue(index))
            waves.push_back(std::move(wave));
    }
    return waves;
}

// Counts from the text without looking the enemies up, so "[1:5][2:3]" adds 8 even if enemy 2 has
// no row. A wave listed twice counts twice.
int StageDataTableRecord::GetEnemyCount() const {
    int total = 0;
    for (const auto& wave : GetWaveDatas()) {
        for (const auto& [index, count] : ParseIntegerPairs(wave->EnemyIndices))
            total = AddSaturating(total, count);
    }
    return total;
}

std::vector<std::pair<std::string, int>> StageDataTableRecord::MonsterPosition() const {
    static const std::regex pattern(R"(\[(\w+):(\d+)\])");
    std::vector<std::pair<std::string, int>> monsters;
    for (const TextPair& text : FindPairs(MonsterPositions, pattern)) {
        // A number of 0 is kept, so locked monsters are in the list too.
        if (int number = 0; ArgParser::TryToInt(text.second, number))
            monsters.emplace_back(text.first, number);
        else
            LogTooLarge(text);
    }
    return monsters;
}

// Every index is followed by a comma, the last one too: waves 1 and 2 give "1,2,". Waves without a
// row are left out.
std::string StageDataTableRecord::GetWaveIndicesString() const {
    std::string text;
    for (const auto& wave : GetWaveDatas())
        text += std::to_string(wave->Index) + ',';
    return text;
}

}
