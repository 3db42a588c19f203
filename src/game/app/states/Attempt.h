#pragma once

#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace App {

// Runs a step that the start-up can do without. An error is logged, and gives the result of a step that failed.
template <class Step, class Result>
Engine::Task<Result> Attempt(Step step, Result failed) {
    try {
        co_return co_await step();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        co_return failed;
    }
}

template <class Step>
Engine::Task<> Attempt(Step step) {
    try {
        co_await step();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

}
