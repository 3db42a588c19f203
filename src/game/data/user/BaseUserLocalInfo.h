#pragma once

// A container of player data. Each field is one saved value under the class's name and a suffix: it is read when the
// container is built and written through when it changes, so there is no save step.
class BaseUserLocalInfo {
public:
    BaseUserLocalInfo() = default;
    BaseUserLocalInfo(const BaseUserLocalInfo&) = delete;
    BaseUserLocalInfo& operator=(const BaseUserLocalInfo&) = delete;
    virtual ~BaseUserLocalInfo() = default;

    // Stores the values of a first run.
    virtual void SetDefaultInfo() = 0;
    // Copies from the constant table. Until then those fields are 0 or false.
    virtual void SetConstantData() = 0;
    // Forgets the stored values. Single values stay in memory until the container is built again.
    virtual void Clear() = 0;
};
