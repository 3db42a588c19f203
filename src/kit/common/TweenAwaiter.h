#pragma once

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"

using TweenAwaiter = Engine::Task<>;

namespace TweenAwaiterEx {

// Ends with the tween. Cancelling jumps the tween to its end, and the awaiter gets the cancellation.
TweenAwaiter ToAwaiter(Engine::Tween tween, Engine::CancellationToken cancellationToken = {});

}
