/*
 * Keeps the list of functions that make singletons forget their instances, and the instances set
 * aside, all under one lock.
 */
#include "kit/common/Singleton.h"

#include <vector>

namespace Mox::Common {
namespace {

std::vector<void (*)()>& Forgetters() {
    static auto* const forgetters = new std::vector<void (*)()>;
    return *forgetters;
}

// What was set aside. It stays reachable, so it is no leak.
std::vector<void*>& Kept() {
    static auto* const kept = new std::vector<void*>;
    return *kept;
}

}

void Singletons::StartOver() {
    const std::scoped_lock lock(CreationLock());
    // The list is emptied before the calls, so what registers during them waits for the next
    // StartOver.
    for (const auto forget : std::exchange(Forgetters(), {}))
        forget();
}

void Singletons::AtStartOver(void (*forget)()) {
    const std::scoped_lock lock(CreationLock());
    Forgetters().push_back(forget);
}

// Recursive, because a singleton's constructor may ask for another singleton on the same thread.
std::recursive_mutex& Singletons::CreationLock() {
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}

void Singletons::Keep(void* instance) {
    Kept().push_back(instance);
}

}
