#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Playtest {

class Driver;

// The `play` part of `state`; null outside a play.
Engine::Json PlayState(Driver& driver);

struct BotResult {
    bool Won = false;
    double Seconds = 0;
    int CastleHp = 0;
};

// Plays the running stage through the pointer alone, with no items and no special shot, until an end popup opens.
// It follows a tutorial that shows, and stops sooner if `untilTarget` does. Throws when there is no play, or when it
// does not end.
BotResult RunBot(Driver& driver, double tapsPerSecond, double mistakeRate = 0, std::string_view untilTarget = {});

}
