#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

#include <set>

namespace TypeTest {

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Step : Engine::Object {
    ENGINE_OBJECT(Step);
    float Delay = 0.0f;
};

struct Padding {
    virtual ~Padding() = default;
    int Unused = 7;
};

// Its described base is not its first.
struct Repeat : Padding, Step {
    ENGINE_OBJECT(Repeat);
    std::vector<std::shared_ptr<Step>> Steps;
};

struct Sample {
    ENGINE_RECORD(Sample);
    std::int64_t Id = 0;
    std::uint8_t Small = 0;
    Mood Feeling = Mood::Calm;
    glm::vec3 Scale{1.0f};
    Engine::Color Tint;
    std::optional<std::string> Note;
    std::set<int> Seen;
    Engine::OrderedMap<int, bool> Flags;
    std::shared_ptr<Step> First;
};

ENGINE_DESCRIBE(TypeTest::Step, Engine::Object) {
    ENGINE_FIELDS(Delay);
}

ENGINE_DESCRIBE(TypeTest::Repeat, Step) {
    ENGINE_FIELDS(Steps);
}

ENGINE_ALIAS(TypeTest::Repeat, TypeTest::Again);

ENGINE_DESCRIBE(TypeTest::Sample) {
    ENGINE_FIELDS(Id, Small, Feeling, Scale, Tint, Note, Seen, Flags, First);
}

TEST(Json, EveryShapeSurvivesARoundTrip) {
    const char* text = R"({"Id":9007199254740993,"Small":255,"Feeling":"Cross","Scale":[0.1,2.0,3.0],)"
                       R"("Tint":"#2f8bf080","Note":null,"Seen":[1,4],"Flags":{"9":true,"2":false},)"
                       R"("First":{"$type":"TypeTest.Repeat","Delay":0.5,"Steps":[{"Delay":2.0},null]}})";
    const auto sample = Engine::ReadJson<Sample>(Engine::ParseJson(text));
    EXPECT_EQ(sample.First->Delay, 0.5f);
    EXPECT_EQ(dynamic_cast<Repeat&>(*sample.First).Unused, 7);
    EXPECT_EQ(Engine::WriteJson(sample).dump(), text);
}

TEST(Json, AnAliasFindsTheSameTypeAndIsListedOnce) {
    EXPECT_EQ(Engine::Type::Find("TypeTest.Again"), &Repeat::StaticType());
    EXPECT_EQ(Engine::Type::Find("Again", &Step::StaticType()), &Repeat::StaticType());
    const auto sample = Engine::ReadJson<Sample>(Engine::ParseJson(R"({"First":{"$type":"TypeTest.Again"}})"));
    EXPECT_NE(dynamic_cast<Repeat*>(sample.First.get()), nullptr);
    EXPECT_EQ(std::ranges::count(Engine::Type::AllDerivedFrom(Step::StaticType()), &Repeat::StaticType()), 1);
}

TEST(Json, AnErrorNamesItsPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Small":256})", "Small: the number is out of range"},
        {R"({"Id":18446744073709551615})", "Id: the number is out of range"},
        {R"({"Feeling":"Glad"})", "Feeling: \"Glad\" is not one of: Calm Cross"},
        {R"({"Tint":"#12345g"})", "Tint: \"#12345g\" is not"},
        {R"({"Flags":{"x":true}})", "Flags.x: expected a whole number"},
        {R"({"First":{"$type":"Sample"}})", "does not name one kind of Step"},
        {R"({"First":{"$type":"TypeTest.Repeat","Steps":[{},{"Dealy":1}]}})", "First.Steps[1]: Step has no field"},
        {R"({"Id":)", "unexpected end of input"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Engine::ReadJson<Sample>(Engine::ParseJson(text)); },
                    testing::ThrowsMessage<Engine::JsonError>(testing::HasSubstr(message)));
    }
}

}
