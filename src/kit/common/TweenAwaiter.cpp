/*
 * A tween that is not playing skips the wait, but a cancelled token still throws to the awaiter.
 */
#include "kit/common/TweenAwaiter.h"

TweenAwaiter TweenAwaiterEx::ToAwaiter(Engine::Tween tween, Engine::CancellationToken cancellationToken) {
    if (tween.IsPlaying()) {
        const Engine::Connection onCancel = cancellationToken.OnCancel([tween] { tween.Kill(true); });
        co_await tween.Ended();
    }
    cancellationToken.ThrowIfCancelled();
}
