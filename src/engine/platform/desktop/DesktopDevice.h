#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    double SecondsSinceStart() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class DesktopDevice final : public Device {
public:
    DesktopDevice(std::string id, std::optional<Language> language);

    std::string Id() const override { return _id; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    Language SystemLanguage() const override { return _language; }
    uint64_t NewSeed() override;
    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view text) override;
    Task<bool> OpenUrl(std::string url) override;

private:
    std::string _id;
    Language _language;
};

// Starts a program from the search path, with no shell in between. Nothing when there is none.
std::optional<int> Spawn(std::vector<std::string> command);
// The same, without waiting for it. False when there is none.
bool Launch(std::vector<std::string> command);

// Whether any network interface but loopback is up and has an address.
bool HasNetworkLink();

} // namespace Engine
