/*
 * Checks particle effects from their XML description to the pixels on the stage. The first tests
 * read a configuration and advance emitters by hand, comparing positions, sizes and counts with
 * values worked out from the motion. The last one draws a system on the stage and moves a frame
 * clock, which must animate only while there is something to show. Fixed seeds keep the random
 * spread repeatable.
 */
#include "platform/core/Random.h"
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/particles/ParticleSystem.h"
#include "support/StageTest.h"

namespace velmora {
namespace {

// The spellings vary on purpose: "LifeSpan" beside "Lifespan", and one name with a capital F. The
// "nan" stands where a number belongs. Later tests use the same values, so changing one shifts
// their expected results.
const QByteArray XML = R"(<particleEmitterConfig>
    <emitterType value="0"/> <maxParticles value="40"/>
    <particleLifeSpan value="2"/> <particleLifespanVariance value="0.5"/>
    <sourcePosition x="100" y="-10"/> <sourcePositionVariance x="50" y="0"/>
    <angle value="270"/> <angleVariance value="30"/> <speed value="200"/> <speedVariance value="nan"/>
    <gravity x="0" y="100"/> <finishParticleSize value="8"/> <FinishParticleSizeVariance value="3"/>
    <startColor red="1" green="0.2" blue="0" alpha="1"/>
    <blendFuncSource value="768"/> <blendFuncDestination value="771"/>
</particleEmitterConfig>)";

TEST(EmitterConfig, ReadsTheFormatsErraticNamesAndRefusesWhatCannotBeDrawn)
{
    const EmitterConfig config = EmitterConfig::fromXml(XML).value();
    EXPECT_EQ(config.lifeSpan.variance, 0.5);
    EXPECT_EQ(config.finishSize.variance, 3);
    // The "nan" is read as 0, since it would otherwise spread into each velocity computed from it.
    EXPECT_EQ(config.speed.variance, 0);
    EXPECT_EQ(config.x.variance, 50);
    // Channels run from 0 to 1: red 1 gives FF, green 0.2 gives 0.2 * 255 = 51 = 33, blue 0 gives
    // 00.
    EXPECT_EQ(config.colour, 0xFF3300);
    EXPECT_EQ(config.blend, EmitterConfig::Blend::SourceColour);

    // One replacement per case. The first renames both the opening and the closing tag, so the XML
    // stays well formed and only the root's name is wrong; the second leaves the root unclosed.
    const std::pair<const char*, const char*> damages[] = {
        {"particleEmitterConfig", "other"},
        {"</particleEmitterConfig>", ""},
        {R"(emitterType value="0")", R"(emitterType value="1")"},
        {"771", "1"},
    };
    for (const auto& [sound, damaged] : damages)
        EXPECT_FALSE(EmitterConfig::fromXml(QByteArray(XML).replace(sound, damaged))) << sound;
}

TEST(Emitter, AParticleFliesUnderGravityAndChangesEvenlyOverItsLife)
{
    Emitter emitter({.maxParticles = 1,
                     .lifeSpan = {4},
                     .x = {10},
                     .angle = {270},
                     .speed = {100},
                     .gravity = {6, 40},
                     .startSize = {8},
                     .finishSize = {16},
                     .startRotation = {100}},
                    1);
    emitter.start();
    emitter.advanceTime(1);
    const Particle particle = emitter.particles().at(0);
    // Half the acceleration times the time squared: 10 + 6 / 2 = 13. Angle 270 points up, where y
    // is negative, so y is -100 + 40 / 2 = -80. A plain Euler step of this length would miss both
    // values.
    EXPECT_NEAR(particle.position.x(), 13, 1e-9);
    EXPECT_NEAR(particle.position.y(), -80, 1e-9);
    // A quarter of the life of 4 has passed: the size goes from 8 towards 16 and reaches 10, the
    // rotation from 100 towards 0 and reaches 75.
    EXPECT_EQ(particle.size, 10);
    EXPECT_EQ(particle.rotation, 75);
}

TEST(Emitter, EmitsSteadilyUpToItsLimitAtAnyFrameRate)
{
    const EmitterConfig config = EmitterConfig::fromXml(XML).value();
    Emitter coarse(config, 7);
    Emitter fine(config, 7);
    coarse.start();
    fine.start();
    coarse.advanceTime(0.99);
    // 40 particles over a life of 2 make 20 a second, one every 0.05 s. Those from 0 to 0.95 s are
    // out by 0.99 s, which makes 20.
    EXPECT_EQ(coarse.particles().size(), 20);
    const auto [slowest, fastest] =
        std::ranges::minmax(coarse.particles(), {}, [](const Particle& each) { return each.velocity.x(); });
    // Speed 200 within 30 degrees of straight up gives a sideways part of at most 200 * sin 30 =
    // 100. The inner bounds of 50 show that the variance is really used.
    EXPECT_THAT(slowest.velocity.x(), testing::AllOf(testing::Ge(-100), testing::Lt(-50)));
    EXPECT_THAT(fastest.velocity.x(), testing::AllOf(testing::Le(100), testing::Gt(50)));

    coarse.advanceTime(9);
    // 999 steps of 0.01 add up to 9.99, the same as 0.99 + 9. With equal seeds both emitters must
    // then agree, however time was divided.
    for (int frame = 0; frame < 999; ++frame) {
        fine.advanceTime(0.01);
        ASSERT_LE(fine.particles().size(), 40);
    }
    ASSERT_EQ(fine.particles().size(), coarse.particles().size());
    EXPECT_NEAR(fine.particles().front().position.y(), coarse.particles().front().position.y(), 1e-6);
}

class ParticleDrawing : public StageTest
{
protected:
    // Makes isAnimating() public here, so that the test can ask whether the clock still has work.
    struct WatchedClock : FrameClock {
        using FrameClock::isAnimating;
    };

    WatchedClock frames;
    Random random{1};
};

TEST_F(ParticleDrawing, ShowsWhatIsInFlightAndThenLetsTheClockSleep)
{
    QImage white(8, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    root.add<Quad>(375, 600, 0x000000);
    auto& system = root.add<ParticleSystem>(EmitterConfig{.maxParticles = 1,
                                                          .lifeSpan = {2},
                                                          .x = {50},
                                                          .y = {30},
                                                          .speed = {100},
                                                          .startSize = {40},
                                                          .finishSize = {40},
                                                          .startRotation = {90},
                                                          .finishRotation = {90},
                                                          .colour = 0xFF8000,
                                                          .blend = EmitterConfig::Blend::SourceColour},
                                            Texture(white));
    system.setY(70);
    EXPECT_FALSE(frames.isAnimating());

    // The blend multiplies the colour by itself: FF stays FF, and 80 becomes 128 * 128 / 255 = 64
    // = 40.
    constexpr QRgb SQUARED = 0xFF4000;
    system.start();
    frames.advance(0.5);
    // After 0.5 s the centre is at x = 50 + 50 = 100 and y = 70 + 30 = 100. The 8 by 4 texture at
    // size 40 is 40 by 20, and turned by 90 degrees it reaches 20 up and down but only 10
    // sideways.
    EXPECT_EQ(pixel(100, 116), SQUARED);
    EXPECT_EQ(pixel(116, 100), 0) << "it stands on end";
    EXPECT_EQ(colourAt(root, {100, 116}), SQUARED);

    // Stopping ends emission but not the particle in flight, which at age 1.5 has reached x = 200.
    system.stop();
    frames.advance(1);
    EXPECT_EQ(pixel(100, 100), 0);
    EXPECT_EQ(pixel(200, 100), SQUARED);
    EXPECT_TRUE(frames.isAnimating());

    // At age 2.1 the particle has outlived its 2 s, so nothing is left to animate.
    frames.advance(0.6);
    EXPECT_EQ(pixel(200, 100), 0);
    EXPECT_FALSE(frames.isAnimating());
}

} // namespace
} // namespace velmora
