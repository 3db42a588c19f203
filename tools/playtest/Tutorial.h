#pragma once

namespace Playtest {

class Driver;

// Does as the running tutorial says for a moment: confirms its page, taps where it points, or waits. False, with no
// frame run, when there is none.
bool FollowTutorial(Driver& driver);

}
