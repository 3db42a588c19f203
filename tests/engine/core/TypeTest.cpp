/*
 * Describes a few small types to the reflection macros and checks that JSON can be read into them
 * and written back unchanged. The field lists decide which names are read and written, and the
 * type names and the alias let a "$type" entry choose a derived class behind a base pointer.
 * Failures are checked by the place and reason in their message. The last part compares
 * ParseJsonWithin, which takes a depth limit, with the JSON library's own parser.
 */
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace TypeTest {

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Step : Engine::Object {
    ENGINE_OBJECT(Step);
    float Delay = 0.0f;
};

// Pushes the Step part of Repeat away from the start of the object, so code that treats a Repeat
// pointer as a Step pointer without adjusting it reads the wrong bytes. The 7 shows afterwards
// that this part was constructed and not overwritten.
struct Padding {
    virtual ~Padding() = default;
    int Unused = 7;
};

// Its described base is not its first.
struct Repeat : Padding, Step {
    ENGINE_OBJECT(Repeat);
    std::vector<std::shared_ptr<Step>> Steps;
};

// Holds one field for each shape the JSON code handles: integers of two widths, an enum, a vector,
// a color, an optional, a set, a map and a pointer to a described object.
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

// Names Step as the described base, so Delay is read and written for a Repeat without being listed
// again.
ENGINE_DESCRIBE(TypeTest::Repeat, Step) {
    ENGINE_FIELDS(Steps);
}

ENGINE_ALIAS(TypeTest::Repeat, TypeTest::Again);

ENGINE_DESCRIBE(TypeTest::Sample) {
    ENGINE_FIELDS(Id, Small, Feeling, Scale, Tint, Note, Seen, Flags, First);
}

TEST(Json, EveryShapeSurvivesARoundTrip) {
    // Fields stand in the order of the field list, because the output is compared as text. Flags
    // has 9 before 2 to show that insertion order is kept. "$type" appears only where the object
    // is of another class than the pointer declares: on First, but not on the plain Step inside
    // Steps.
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
    // The alias is a second name for one type, so listing the derived types must not return Repeat
    // twice.
    EXPECT_EQ(std::ranges::count(Engine::Type::AllDerivedFrom(Step::StaticType()), &Repeat::StaticType()), 1);
}

TEST(Json, AnErrorNamesItsPlace) {
    // 256 is one more than Small can hold, and 18446744073709551615 is above the signed 64-bit
    // limit of Id. A place is written as a path of field names, map keys and list indexes.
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

namespace TypeTest {
namespace {

// What comes from outside is read as the library reads it, but in one pass that refuses depth as it goes: names given
// twice keep their first place and their last value, and a long run of members costs no more than its length.
std::string ManyMembers(int count) {
    std::string text = "{";
    // With a count above 7, the closing "m7" repeats an earlier name, so the object still ends up
    // with exactly count members.
    for (int i = 0; i < count; ++i)
        text += fmt::format(R"("m{}":[{{}}],)", i);
    return text + R"("m7":"last"})";
}

template <class J>
void ExpectReadAsTheLibraryDoes() {
    const std::string texts[] = {
        R"({"b":1,"a":[1,-2,2.5,"x\u00e9",null,true,{}],"b":{"c":[]}})",
        R"([[],{},"",0,18446744073709551615,-9223372036854775808])",
        " \"text\" ",
        ManyMembers(1000),
        "[" + std::string(16, '[') + std::string(16, ']') + "]",
    };
    for (const std::string& text : texts) {
        const J read = Engine::ParseJsonWithin<J>(text, 17);
        EXPECT_EQ(read, J::parse(text)) << text.substr(0, 40);
        // The library counts 1 and 1.0 as equal, so the printed text is compared too, where they
        // differ.
        EXPECT_EQ(read.dump(), J::parse(text).dump()) << text.substr(0, 40);
    }

    // The fifth accepted text is exactly 17 deep; 18 is the first depth refused. The million
    // brackets are never closed, so the depth must be noticed before the end of the input is.
    const std::pair<std::string, const char*> refused[] = {
        {std::string(18, '[') + std::string(18, ']'), "nested too deeply"},
        {std::string(1'000'000, '['), "nested too deeply"},
        {R"({"a":1)", "unexpected end of input"},
        {R"({"a":1} {})", "expected end of input"},
        {R"([1,])", "syntax error"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { Engine::ParseJsonWithin<J>(text, 17); },
                    testing::ThrowsMessage<Engine::JsonError>(testing::HasSubstr(message)))
            << text.substr(0, 40);
    }

    // A megabyte of members, where looking each name up among those before it would take minutes.
    const J many = Engine::ParseJsonWithin<J>(ManyMembers(80'000), 17);
    EXPECT_EQ(many.size(), 80'000U);
    EXPECT_EQ(many["m7"], "last");
    // The other JSON type sorts its members by name, which puts "m10" ahead of "m7", so the
    // position is checked only for the type that keeps insertion order.
    if constexpr (std::is_same_v<J, Engine::Json>)
        EXPECT_EQ(std::next(many.begin(), 7).key(), "m7");
    EXPECT_EQ(many["m79999"], J::array({J::object()}));
}

TEST(Json, OutsideTextIsReadAsTheLibraryReadsItWithinItsDepth) {
    ExpectReadAsTheLibraryDoes<Engine::Json>();
    ExpectReadAsTheLibraryDoes<nlohmann::json>();
}

}
}
