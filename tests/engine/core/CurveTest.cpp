/*
 * Reads curves and gradients from JSON text and checks their values at chosen times, then samples
 * the noise function along a slanted line. Each curve is also written back to JSON and read again,
 * so a form that loses something on the way fails. The tests share no state.
 */
#include "engine/core/Curve.h"

#include "engine/core/Gradient.h"
#include "engine/core/Json.h"
#include "engine/core/Noise.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Curve, EvaluatesEachWrittenFormAndKeepsItWhenWrittenBack) {
    const struct {
        const char* Text;
        float Time;
        float Value;
    } cases[] = {
        {"[]", 0.5F, 0},
        {"3", -7, 3},
        {R"("Linear")", 0.25F, 0.25F},
        {"[[1, 1], [0, 0]]", 0.25F, 0.15625F},
        {"[[0, 0], [1, 1]]", 9, 1},
        {"[[0, 0, 0, 2], [1, 1, 0, 0]]", 0.5F, 0.75F},
        {R"({"Keys": [[1, 0], [3, 1]], "Linear": true, "Wrap": "Loop"})", 3.5F, 0.25F},
        {R"({"Keys": [[0, 0], [1, 1]], "Linear": true, "Wrap": "PingPong"})", 1.25F, 0.75F},
        {R"({"Keys": [[1, 2], [1, 5]], "Linear": true, "Wrap": "Loop"})", 4, 2},
        {"[[0, 4], [1, 1]]", NAN, 4},
    };
    for (const auto& [text, time, value] : cases) {
        const auto curve = ReadJson<Curve>(ParseJson(text));
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << text;
        EXPECT_EQ(ReadJson<Curve>(WriteJson(curve)), curve) << text;
    }
    for (const char* text : {"[0, 1]", R"("Wavy")", R"({"Key": []})", "[[0]]"})
        EXPECT_THROW(ReadJson<Curve>(ParseJson(text)), JsonError) << text;
}

TEST(Gradient, BlendsBetweenStopsAndHoldsBeyondThem) {
    const auto at = [](const char* text, float time) { return ReadJson<Gradient>(ParseJson(text)).Evaluate(time); };
    EXPECT_EQ(at("[]", 0.3F), Color::White());
    EXPECT_EQ(at(R"("#000000")", 0.3F), Color::Black());
    // Stops without times are spread evenly, here at 0, 0.5 and 1, so 0.75 is halfway from opaque
    // black to fully transparent blue.
    EXPECT_EQ(at(R"(["#ff0000", "#000000", "#0000ff00"])", 0.75F), (Color{0, 0, 0.5F, 0.5F}));
    EXPECT_EQ(at(R"([[0.5, "#ff0000"], [0.6, "#000000"]])", 0.1F), (Color{1, 0, 0, 1}));
}

TEST(Noise, IsSmoothVariedAndBounded) {
    float lowest = 1;
    float highest = 0;
    for (int i = -3000; i < 3000; ++i) {
        const float x = static_cast<float>(i) / 100;
        const float value = PerlinNoise(x, x * 0.7F);
        // Neighbouring samples are 0.01 apart, so this bounds the slope at about 3.
        ASSERT_NEAR(PerlinNoise(x + 0.01F, x * 0.7F), value, 0.03) << x;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_TRUE(lowest >= 0 && lowest < 0.3F) << lowest;
    EXPECT_TRUE(highest <= 1 && highest > 0.7F) << highest;
    EXPECT_EQ(PerlinNoise(INFINITY, 1e30F), 0.5F);
}
