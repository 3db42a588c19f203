/*
 * Describes the all-clear popup to the engine, without fields or methods.
 */
#include "game/lobby/popups/UIAllClearPopup.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(UIAllClearPopup, UIBasePopup) {}
