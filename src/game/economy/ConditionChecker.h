#pragma once

#include "game/data/tables/Enums.h"
#include "kit/common/Singleton.h"

#include <map>
#include <memory>
#include <span>
#include <string>

class IConditionCheck {
public:
    using Values = std::span<const std::string>;

    virtual ~IConditionCheck() = default;

    virtual std::string_view Name() const = 0;
    virtual bool MeetCondition(Values values) const = 0;
};

// Answers the conditions that table rows write as a name, in any letter case, and a list of values.
class ConditionChecker final : public Mox::Common::Singleton<ConditionChecker> {
public:
    using Values = IConditionCheck::Values;

    // An empty name is met, an unknown one is not.
    bool MeetCondition(std::string_view conditionType, Values conditionValues) const;
    bool MeetCondition(std::string_view conditionType, Values conditionValues, bool require) const {
        return MeetCondition(conditionType, conditionValues) == require;
    }
    bool MeetCondition(CONDITIONCHECKER_TYPE conditionType, Values conditionValues) const;

private:
    friend Singleton;
    ConditionChecker() { Init(); }

    void Init();
    void Regist(std::unique_ptr<IConditionCheck> checker);

    std::map<std::string, std::unique_ptr<IConditionCheck>> _container;
};
