#pragma once

#include "engine/async/Task.h"
#include "engine/platform/Language.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class Reachability { None, Carrier, LocalNetwork };

bool IsAbsoluteUri(std::string_view text);

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    // The same in every run on one data folder.
    virtual std::string Id() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // Empty where the system has none.
    virtual std::string AdvertisingId() const { return {}; }
    virtual std::string SystemId() const { return Id(); }
    virtual Language SystemLanguage() const = 0;

    // A fresh seed on each call, from any thread. It owes nothing to the clock, and a headless run repeats them.
    virtual uint64_t NewSeed() = 0;
    // A random UUID in lower case, 8-4-4-4-12.
    std::string NewUuid();

    // What a phone's native library offers. Elsewhere they do nothing.
    virtual void Vibrate(std::span<const int64_t> /*offAndOnMilliseconds*/) {}
    virtual void CancelVibration() {}
    virtual std::optional<std::string> QueryNativeLibrary(std::string_view /*query*/, bool /*is64Bit*/) { return {}; }

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // Hands an absolute URI to the system's opener, and completes with whether that opened it. False for any other
    // text, when there is no opener, or when it fails.
    virtual Task<bool> OpenUrl(std::string url) = 0;
};

} // namespace Engine
