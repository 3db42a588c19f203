/*
 * Checks how JSON text becomes typed values and back, using one sample record whose fields, method
 * and constructor are registered by description. That description serves the mapper, the field
 * copy, the instance factory and the saved record, which calls a method by its name.
 */
#include "kit/common/JsonHelper.h"

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "kit/common/InstanceFactoryGeneric.h"
#include "kit/common/ObsPrefsEx.h"
#include "kit/common/Reflection.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

struct MappedSample {
    ENGINE_RECORD(MappedSample);

    void Add(int amount) { count += amount; }

    int count = 7;
    std::int64_t id = 0;
    std::string text;
    DayOfWeek day{};
    std::vector<float> shares;
    OrderedMap<int, bool> flags;
};

// Fields are written to JSON in the order given here. What is not listed cannot be reached by
// name, and the marked constructor is what the factory finds for an int and a 64-bit integer.
ENGINE_DESCRIBE(MappedSample) {
    ENGINE_FIELDS(count, id, text, day, shares, flags);
    ENGINE_METHODS(Add);
    type.Mark(PublicConstructor<int, std::int64_t>::Of<MappedSample>());
}

namespace {

using JsonMapping = Testing::EngineTest;

// Fractions are cut towards zero, day names match in any case and are written as numbers, and
// unknown members are skipped. The id is 2^53 + 1, which a double cannot hold, so it must not pass
// through one.
TEST_F(JsonMapping, CoercesWhatItCanAndWritesInDeclaredOrder) {
    const auto sample = JsonHelper::ToObject<MappedSample>(
        R"({"flags": {"9": true, "1": false}, "shares": ["0.5", 2], "day": "fRIDAY", "text": 2.9,
            "id": "9007199254740993", "count": -2.9, "unknown": 1})");
    EXPECT_EQ(
        JsonHelper::ToJson(sample),
        R"({"count":-2,"id":9007199254740993,"text":"2.9","day":5,"shares":[0.5,2.0],"flags":{"9":true,"1":false}})");
    // A null leaves the field at its default.
    EXPECT_EQ(JsonHelper::ToObject<MappedSample>(R"({"count": null})").count, 7);

    MappedSample copy;
    Extension::FieldUpdate(copy, sample);
    EXPECT_EQ(JsonHelper::ToJson(copy), JsonHelper::ToJson(sample));
}

TEST_F(JsonMapping, AnInstanceIsMadeByTheConstructorWithExactlyTheGivenParameters) {
    const Type& type = TypeOf<MappedSample>();
    const auto made =
        std::static_pointer_cast<MappedSample>(InstanceFactoryGeneric<int, std::int64_t>::CreateInstance(type, 1, 2));
    EXPECT_EQ(made->count, 1);
    EXPECT_EQ(made->id, 2);
    // TypeToIgnore stands for no parameters, so the count keeps its default of 7. A lone int
    // matches no registered constructor and throws.
    EXPECT_EQ(std::static_pointer_cast<MappedSample>(InstanceFactoryGeneric<TypeToIgnore>::CreateInstance(type))->count,
              7);
    EXPECT_THROW(InstanceFactoryGeneric<int>::CreateInstance(type, 1), JsonError);
}

TEST_F(JsonMapping, RefusesWhatDoesNotFit) {
    // 3000000000 is too large for a 32-bit int and 1e30 for a 64-bit one; both are refused, not
    // wrapped or clamped.
    for (const char* text : {"{", "[]", R"({"count": "x"})", R"({"count": 3000000000})", R"({"id": 1e30})",
                             R"({"day": "Someday"})", R"({"flags": {"x": true}})", R"({"flags": {"1": "yes"}})"})
        EXPECT_THROW(JsonHelper::ToObject<MappedSample>(text), JsonError) << text;
}

TEST_F(JsonMapping, DatesAreIsoAndBecomeLocalOnlyWhenTheyNameAZone) {
    const JsonNode node = JsonHelper::Parse(R"({"utc": "2027-01-05T00:00:00Z", "west": "2027-01-05T00:00:00-05:00",
                                                "bare": "2027-01-05T00:00:00", "local": "05/01/2027"})");
    // Local time is UTC+9: midnight UTC becomes 09:00, and midnight at -05:00 is 05:00 UTC and so
    // 14:00. The date without a zone is kept as written.
    EXPECT_EQ(JsonHelper::ToObject<DateTime>(node["utc"]), DateTime(2027, 1, 5, 9));
    EXPECT_EQ(JsonHelper::ToObject<DateTime>(node["west"]), DateTime(2027, 1, 5, 14));
    EXPECT_THROW(JsonHelper::ToObject<DateTime>(node["local"]), JsonError);

    ReactiveProperty<DateTime> date;
    EXPECT_TRUE(JsonHelper::ReadValue(node, "bare", date));
    // A failed ReadValue leaves its target alone, as the next check shows, whereas a failed
    // TryGetValue empties the optional.
    EXPECT_FALSE(JsonHelper::ReadValue(node, "local", date));
    EXPECT_EQ(date.Value(), DateTime(2027, 1, 5));
    std::optional<DateTime> optional = date.Value();
    EXPECT_FALSE(JsonHelper::TryGetValue(node, "local", optional));
    EXPECT_FALSE(optional);
}

TEST_F(JsonMapping, MissingAndNullMembersAreTheSame) {
    const JsonNode node = JsonHelper::Parse(R"({"null": null})");
    int target = 3;
    EXPECT_FALSE(JsonHelper::ReadValue(node, "null", target));
    // Reading below a missing member is allowed and simply finds nothing.
    EXPECT_FALSE(JsonHelper::ReadValue(JsonHelper::GetValue(node, "missing"), "deeper", target));
    EXPECT_EQ(target, 3);

    for (const char* text : {"null", "[]", "{}", "0", "0.0", R"("")", "false"})
        EXPECT_TRUE(JsonHelper::IsEmptyOrDefault(JsonHelper::Parse(text))) << text;
    for (const char* text : {"1", R"("0")", "true", "[0]"})
        EXPECT_FALSE(JsonHelper::IsEmptyOrDefault(JsonHelper::Parse(text))) << text;
}

TEST_F(JsonMapping, AChangeSetResetsThenDeletesThenUpserts) {
    const JsonNode node = JsonHelper::Parse(
        R"({"all": {"upsert": [2, null, 3], "delete": [1], "is_reset": true}, "reset": {"is_reset": true}})");
    // Records the order of the callbacks in one list: 0 for a reset, a negative number for a
    // deletion, a positive one for an upsert.
    std::vector<int> seen;
    const auto read = [&](const char* key) {
        return JsonHelper::ReadContainer(
            node, key, [&](const JsonNode& id) { seen.push_back(-id.get<int>()); },
            [&](const JsonNode& id) { seen.push_back(id); }, [&] { seen.push_back(0); });
    };
    EXPECT_TRUE(read("all"));
    // The reset callback runs here too, which gives the final 0, but without any items the result
    // is false.
    EXPECT_FALSE(read("reset"));
    EXPECT_THAT(seen, ElementsAre(0, -1, 2, 3, 0));
}

TEST_F(JsonMapping, ASavedRecordIsWrittenAfterEveryChange) {
    ObsPrefsEx<MappedSample> saved(MappedSample(), "sample");
    saved.SetValue("text", "kept");
    saved.InvokeMethod("Add", 3);
    EXPECT_THROW(saved.InvokeMethod("Missing"), std::invalid_argument);

    // A second object under the same key reads what the first has stored: the count is the default
    // 7 plus the 3 added by name, and the failed call has changed nothing.
    const ObsPrefsEx<MappedSample> again("sample");
    EXPECT_EQ(again.Value().value().text, "kept");
    EXPECT_EQ(again.Value().value().count, 10);
    saved.Reset();
    // A reset stores the text "null" and does not remove the key.
    EXPECT_EQ(ObsPrefsStore::Get<std::string>("sample", ""), "null");
}

}
