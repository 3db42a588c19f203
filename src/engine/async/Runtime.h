#pragma once

#include "engine/core/Signal.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// One frame, in order.
enum class Phase {
    Input, // the platform's events are read
    Ui,    // and handed to widgets
    Io,    // finished transfers, and whatever was posted
    SceneSwitch,
    Start,
    Frame,
    Tasks,
    Animation,
    LateFrame,
    Layout,
    Draw,
    FrameEnd, // the last chance for game code
    Destruction,
    Commit,
};
inline constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Commit) + 1;

// One running engine: its frames and its services. There is one at a time, and it belongs to the thread that made it.
class Runtime {
public:
    Runtime();
    // Quits in order: Quitting, Stopping, the coroutines that still wait, one Commit, then the services, newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws when there is none.
    static Runtime& Current();
    // True from construction until quitting begins.
    static bool IsRunning();
    static bool IsMainThread();

    static Signal<>& On(Phase phase) { return Current()._phases[static_cast<std::size_t>(phase)]; }
    // Everything is still whole.
    static Signal<>& Quitting() { return Current()._quitting; }
    // The scenes are torn down.
    static Signal<>& Stopping() { return Current()._stopping; }

    // Runs the action in the next Io phase. Safe from any thread.
    static void Post(std::function<void()> action);

    void RunFrame(float realSeconds);

private:
    template <class T>
    friend T& Provide(std::shared_ptr<T>);

    void RunPosted();
    void DropServices();

    std::thread::id _thread = std::this_thread::get_id();
    bool _running = true;
    std::array<Signal<>, PhaseCount> _phases;
    Signal<> _quitting;
    Signal<> _stopping;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;

    struct OwnedService {
        std::shared_ptr<void> Instance;
        void (*Forget)();
    };
    std::vector<OwnedService> _services;
};

namespace Detail {
template <class T>
inline T* service = nullptr;
[[noreturn]] void ThrowMissingService();
}

// Installs the service that Service<T>() gives until the runtime ends. T is usually an interface.
template <class T>
T& Provide(std::shared_ptr<T> instance) {
    Runtime::Current()._services.push_back({instance, [] { Detail::service<T> = nullptr; }});
    return *(Detail::service<T> = instance.get());
}

// Null unless it exists already; for destructors, which must not bring a service back.
template <class T>
T* FindService() {
    return Detail::service<T>;
}

// The runtime's one T, made on first use if it has a default constructor. Throws when it cannot be had.
template <class T>
T& Service() {
    if (T* existing = Detail::service<T>) [[likely]]
        return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return Provide<T>(std::make_shared<T>());
    else
        Detail::ThrowMissingService();
}

}
