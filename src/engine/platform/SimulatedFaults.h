#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

// Counts the operations of one kind, and picks those that are to fail. Any thread may count.
class FaultSwitch {
public:
    // The Nth from now, counted from 1; and with forGood all that follow it.
    void FailAt(int64_t nth, bool forGood) {
        _first = _count + nth;
        _last = forGood ? INT64_MAX : _first.load();
    }
    void Mend() { _last = 0; }

    bool NextFails() {
        const int64_t number = ++_count;
        const bool fails = number >= _first && number <= _last;
        _failures += fails;
        return fails;
    }
    int64_t Failures() const { return _failures; }

private:
    std::atomic<int64_t> _count = 0;
    std::atomic<int64_t> _first = 0;
    std::atomic<int64_t> _last = 0;
    std::atomic<int64_t> _failures = 0;
};

// A service that only fault runs make. The platform obeys it while it exists.
struct SimulatedFaults {
    // The server never hears of the request.
    FaultSwitch Requests;
    // The server does its work, and its answer is lost.
    FaultSwitch Answers;
    // Writes to the data folder, each commit of the preferences among them.
    FaultSwitch Writes;
    // A slow network: how many frames late each transfer completes.
    int LagFrames = 0;
};

} // namespace Engine
