#include "game/data/tables/Tables.h"

#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "kit/common/ArgParser.h"

#define DESCRIBE_TABLE(Name)                                                                                           \
    ENGINE_DESCRIBE(Brimlet::Data::Name, Engine::Asset) {                                                              \
        ENGINE_FIELDS(_keys, _values);                                                                                 \
    }

DESCRIBE_TABLE(HapticDataTable)
DESCRIBE_TABLE(WordDataTable)
DESCRIBE_TABLE(ItemDataTable)
DESCRIBE_TABLE(AttendanceDataTable)
DESCRIBE_TABLE(AttendancePackageRewardDataTable)
DESCRIBE_TABLE(AttendanceRewardDataTable)
DESCRIBE_TABLE(StageDataTable)
DESCRIBE_TABLE(WaveDataTable)
DESCRIBE_TABLE(EnemyDataTable)
DESCRIBE_TABLE(AdsDataTable)
DESCRIBE_TABLE(RateUsDataTable)
DESCRIBE_TABLE(StageRewardDataTable)
DESCRIBE_TABLE(StageRewardDefineDataTable)
DESCRIBE_TABLE(RankScoreDataTable)
DESCRIBE_TABLE(EventTriggerDataTable)
DESCRIBE_TABLE(TutorialDataTable)
DESCRIBE_TABLE(LocalPushDataTable)
DESCRIBE_TABLE(StoreProductDataTable)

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
    return Find([&](const auto& item) { return item.Type == itemType; });
}

int StageDataTable::GetLastNormalStageIndex() const {
    if (_lastStageIndex != 0)
        return _lastStageIndex;
    for (const Row& stage : Values()) {
        if (!stage->IsTest && stage->Mode == STAGE_TYPE::NORMAL)
            _lastStageIndex = std::max(_lastStageIndex, stage->Index);
    }
    return _lastStageIndex;
}

RateUsDataTable::Row RateUsDataTable::GetData(CONDITIONCHECKER_TYPE conditionType, int value) const {
    return Find([&](const auto& row) {
        int wanted = 0;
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
    return row ? row->Index : "0";
}

}
