/*
 * Links all live coroutines into a list, newest first, and resumes or destroys their frames.
 */
#include "engine/async/Coroutine.h"

#include <utility>

namespace Engine {
namespace {

Coroutine* newest = nullptr;
std::size_t liveCount = 0;

}

Coroutine::Coroutine() : _older(std::exchange(newest, this)) {
    if (_older)
        _older->_newer = this;
    ++liveCount;
}

Coroutine::~Coroutine() {
    (_newer ? _newer->_older : newest) = _older;
    if (_older)
        _older->_newer = _newer;
    --liveCount;
}

void Coroutine::Resume() {
    if (_stopped)
        return;
    // The step may finish and free this object, so `self` is checked before any member is touched
    // again.
    const Ref<Coroutine> self(this);
    _running = true;
    _handle.resume();
    if (!self)
        return;
    _running = false;
    if (_stopped)
        _handle.destroy();
}

void Coroutine::Stop() {
    if (!std::exchange(_stopped, true) && !_running)
        _handle.destroy();
}

std::size_t Coroutine::LiveCount() {
    return liveCount;
}

void Coroutine::StopAll() {
    // Destroying a frame unlinks it, so the head is read afresh each time.
    while (newest) {
        newest->_stopped = true;
        newest->_handle.destroy();
    }
}

}
