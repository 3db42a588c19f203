#pragma once

namespace Mox::UI {

// The value is the sorting order of the layer's canvas.
enum class eUILayer { BASE = 2, DEPTH_1 = 3, DEPTH_2 = 4, SYSTEM = 100, MAX = 101 };

}
