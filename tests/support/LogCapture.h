#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace Testing {

// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    // Exceptions too, followed by " in " and their place.
    std::vector<std::string> Errors;

    Engine::LogListener Listener{[this](const Engine::LogMessage& message) {
        auto& lines = message.IsFailure() ? Errors : message.Level == Engine::LogLevel::Warning ? Warnings : Infos;
        lines.push_back(message.Place.empty() ? message.Text : message.Text + " in " + message.Place);
    }};
};

}
