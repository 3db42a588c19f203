/*
 * Remembers across runs which funnel actions were sent: a caller asks first, sends, then marks the
 * action.
 */
#pragma once

#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"
#include "game/network/ActionType.h"

#include <vector>

// The funnel steps that this install has reported already.
class UserLogInfo final : public BaseUserLocalInfo {
public:
    bool CanSendFunnelLog(Network::ActionType funnelType) const;
    void SetSendFunnelLog(Network::ActionType funnelType);

    // A reset to defaults keeps the list; Clear is what lets the steps be reported again.
    void SetDefaultInfo() override {}
    void SetConstantData() override {}
    void Clear() override { _funnelList.Clear(); }

private:
    static bool IsFunnelLog(Network::ActionType actionType);

    StoredJson<std::vector<Network::ActionType>> _funnelList{"UserLogInfo_funnelList"};
};
