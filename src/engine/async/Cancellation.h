#pragma once

#include "engine/core/Signal.h"

#include <atomic>
#include <stdexcept>

namespace Engine {

// Ends a task as cancelled. Nobody has to catch it: it is never logged.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled") {}
};

// A default token is never cancelled. Only IsCancelled may be asked from another thread.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->Cancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw CancelledError();
    }

    // Runs the callback inside Cancel, or at once if that has happened.
    Connection OnCancel(std::function<void()> callback) const {
        if (IsCancelled())
            callback();
        else if (_state)
            return _state->Callbacks.Connect(std::move(callback));
        return {};
    }

private:
    friend class CancellationSource;

    struct State {
        std::atomic<bool> Cancelled = false;
        Signal<> Callbacks;
    };
    std::shared_ptr<State> _state;
};

// Copies share one state. Destroying a source does not cancel it.
class CancellationSource {
public:
    CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    void Cancel() const {
        const auto state = _token._state;
        if (state && !state->Cancelled.exchange(true)) {
            state->Callbacks.Emit();
            state->Callbacks.Clear();
        }
    }

private:
    CancellationToken _token;
};

}
