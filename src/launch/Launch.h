#pragma once

#include "launch/Options.h"

namespace Launch {

// Gives the game its stand-ins for outside services. They last until the application has quit.
void InstallStandIns(const Options& options);

// Takes a fresh application to the first scene, stand-ins included.
void Start(const Options& options);

} // namespace Launch
