#pragma once

#include "kit/backend/Model.h"
#include "kit/common/JsonHelper.h"

#include <cstdint>
#include <memory>

namespace Ostrel {

// Names the member of the model data that fills a model.
struct ModelAttribute {
    std::string Key;
};

// The account's models, each fed its own member of the "model" data in an answer.
class VantelAccountBase : public IJsonParsable {
public:
    // 0 until a login, and again once the token has been refused.
    static std::int64_t UserIdx();
    static void SetUserIdx(std::int64_t userIdx);

    // Makes every declared model afresh.
    void Install();
    void ParseFromJson(const JsonNode& node) override;

protected:
    // For a derived constructor. The model is made at once, and `property` holds it.
    template <std::derived_from<Model> T>
    void Declare(ModelAttribute attribute, std::shared_ptr<T>& property) {
        _installers.push_back([this, key = std::move(attribute.Key), &property] {
            property = std::make_shared<T>();
            if constexpr (std::derived_from<T, IJsonParsable>)
                _jsonParsables.emplace_back(key, property);
        });
        _installers.back()();
    }

private:
    std::vector<std::function<void()>> _installers;
    std::vector<std::pair<std::string, std::shared_ptr<IJsonParsable>>> _jsonParsables;
};

}
