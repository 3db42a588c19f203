#pragma once

#include "game/network/ActionInfo.h"
#include "game/play/GameCache.h"
#include "game/play/events/GameEvents.h"

namespace Game::InGameActionLog {

// The record that is sent when a play has ended.
Network::ActionInfo GetActionInfo(Network::CatetoryType categoryType, Network::ActionType actionType,
                                  const GameCache& gameCache, const Event::OnGameEnd& onGameEnd);

}
