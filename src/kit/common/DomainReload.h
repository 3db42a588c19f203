#pragma once

#include <any>

// Marks for tools that reset static state between runs. The game itself never reads them.
enum class DomainReloadOption { Default, CreateInstance };

struct DomainReloadAttribute {
    DomainReloadAttribute() = default;
    explicit DomainReloadAttribute(DomainReloadOption option)
        : createInstance(option == DomainReloadOption::CreateInstance) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    explicit DomainReloadAttribute(T value) : defaultValue(value) {}

    std::any defaultValue;
    bool createInstance = false;
};

struct DomainReloadMethodAttribute {};
