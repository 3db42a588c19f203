/*
 * Defines the table constructors, their engine descriptions and the lookups that go beyond a plain
 * key. DEFINE_TABLE hands KeyValueTable a pointer to the record field that serves as key, and
 * describes the stored keys and values. The lookups scan the rows through Values, Find or FindAll;
 * only the last normal stage is remembered between calls.
 */
#include "game/data/tables/Tables.h"

#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "kit/common/ArgParser.h"

// The constructors are here because each brings the whole of its table's template with it.
#define DEFINE_TABLE(Name, Key)                                                                                        \
    Brimlet::Data::Name::Name() : KeyValueTable(&Name##Record::Key) {}                                                 \
    ENGINE_DESCRIBE(Brimlet::Data::Name, Engine::Asset) {                                                              \
        ENGINE_FIELDS(_keys, _values);                                                                                 \
    }

// The second argument must name a field of the record whose type suits the table's key type: a
// string here, an enum for tables such as AdsDataTable.
DEFINE_TABLE(HapticDataTable, Key)
DEFINE_TABLE(WordDataTable, Id)
DEFINE_TABLE(ItemDataTable, Id)
DEFINE_TABLE(AttendanceDataTable, Index)
DEFINE_TABLE(AttendancePackageRewardDataTable, Index)
DEFINE_TABLE(AttendanceRewardDataTable, Index)
DEFINE_TABLE(StageDataTable, Index)
DEFINE_TABLE(WaveDataTable, Index)
DEFINE_TABLE(EnemyDataTable, Index)
DEFINE_TABLE(AdsDataTable, Id)
DEFINE_TABLE(RateUsDataTable, Index)
DEFINE_TABLE(StageRewardDataTable, Index)
DEFINE_TABLE(StageRewardDefineDataTable, RewardType)
DEFINE_TABLE(RankScoreDataTable, RewardType)
DEFINE_TABLE(EventTriggerDataTable, Index)
DEFINE_TABLE(TutorialDataTable, Index)
DEFINE_TABLE(LocalPushDataTable, pushID)
DEFINE_TABLE(StoreProductDataTable, Index)

namespace Brimlet::Data {

std::vector<std::string> WordDataTable::GetWordList() const {
    std::vector<std::string> words;
    for (const Row& row : Values())
        words.push_back(row->NickNameFilter);
    return words;
}

std::vector<ItemDataTable::Row> ItemDataTable::GetItemDataList(ITEMTYPE itemType) const {
    return FindAll([&](const auto& item) { return itemType == ITEMTYPE::NONE || item.Type == itemType; });
}

ItemDataTable::Row ItemDataTable::GetItemData(ITEMTYPE itemType) const {
    // NONE is no wildcard here, unlike in GetItemDataList: it looks for a row whose own type is
    // NONE.
    return Find([&](const auto& item) { return item.Type == itemType; });
}

int StageDataTable::GetLastNormalStageIndex() const {
    // Zero stands for not worked out yet. Without a normal stage above 0 the result stays 0 and
    // each call scans again.
    if (_lastStageIndex != 0)
        return _lastStageIndex;
    for (const Row& stage : Values()) {
        // Takes the highest index instead of the last row, so row order does not matter. Test
        // stages and other modes do not count.
        if (!stage->IsTest && stage->Mode == STAGE_TYPE::NORMAL)
            _lastStageIndex = std::max(_lastStageIndex, stage->Index);
    }
    return _lastStageIndex;
}

RateUsDataTable::Row RateUsDataTable::GetData(CONDITIONCHECKER_TYPE conditionType, int value) const {
    return Find([&](const auto& row) {
        int wanted = 0;
        // Only the first value is compared: 5 matches {"5", "9"} but not {"9", "5"}. The empty
        // check must precede front(), and text that is no integer is simply no match.
        return row.ConditionType == conditionType && !row.ConditionValue.empty() &&
               ArgParser::TryToInt(row.ConditionValue.front(), wanted) && wanted == value;
    });
}

std::vector<EventTriggerDataTable::Row>
EventTriggerDataTable::GetEventTriggerList(EVENT_TRIGGER_TYPE eventTriggerType) const {
    return FindAll([&](const auto& trigger) { return trigger.EventTriggerType == eventTriggerType; });
}

std::string StoreProductDataTable::GetTableId(std::string_view productId) const {
    const Row row =
        Find([&](const auto& product) { return Engine::Utf8::EqualsIgnoreCase(product.ProductId, productId); });
    // The result is the row's key, so it can be passed to GetValue when it is not the "0"
    // fallback.
    return row ? row->Index : "0";
}

}
