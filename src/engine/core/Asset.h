#pragma once

#include "engine/core/Object.h"

#include <atomic>
#include <string>

namespace Engine {

// Something loaded from content and shared through std::shared_ptr. A described field that holds one is written as
// its address, and is loaded with its owner.
class Asset : public Object {
public:
    ENGINE_OBJECT(Asset);

    // Empty for one made at run time.
    const std::string& Address() const { return _address; }
    void SetAddress(std::string address) { _address = std::move(address); }

    // Runs once the fields of an asset stored as JSON have been read.
    virtual void OnLoaded() {}

private:
    std::string _address;
};

// The address of an asset that is loaded later, when it is needed.
struct AssetRef {
    ENGINE_RECORD(AssetRef);

    std::string Key;
    // Tells two references to one asset apart, for those who keep something for each. A copy is the same reference.
    std::uint64_t Identity = NextIdentity();

    bool IsValid() const { return !Key.empty(); }
    friend bool operator==(const AssetRef& left, const AssetRef& right) { return left.Key == right.Key; }

private:
    static std::uint64_t NextIdentity() {
        static std::atomic<std::uint64_t> last = 0;
        return ++last;
    }
};

}
