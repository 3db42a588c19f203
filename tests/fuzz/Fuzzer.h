#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fuzz {

// One kind of input from outside. Run may refuse it in the documented way; any other exception is a finding.
class Target {
public:
    virtual ~Target() = default;
    // Sound inputs for the fuzzer to start from.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(const std::string& input) = 0;
};

bool Register(std::string name, std::function<std::unique_ptr<Target>()> make);

template <class T>
bool Register(std::string name) {
    return Register(std::move(name), [] { return std::make_unique<T>(); });
}

// Aborts, so that the fuzzer keeps the input.
void Require(bool holds, const char* what);

}
