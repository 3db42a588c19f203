#pragma once

namespace Bench {

// A first start with the embedded server, up to the title's first drawn frame.
void ShowTitle();

} // namespace Bench
