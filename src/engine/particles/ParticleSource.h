#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Curve.h"
#include "engine/core/Describe.h"
#include "engine/core/Gradient.h"
#include "engine/core/Signal.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Component;
class DrawList;
class Node;
class ParticleAttractor;
class Sprite;
class Material;
class PropertyBlock;

enum class EmitterShape { Point, Circle, Ring, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Point, Circle, Ring, Box)

struct Particle {
    // From 0 at birth to 1 at death.
    float Age() const { return 1 - RemainingLife / StartLife; }

    // In the world or in the emitter's space, as the emitter's WorldSpace says.
    glm::vec2 Position{0};
    // This and the size are in the emitter's units.
    glm::vec2 Velocity{0};
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float StartLife = 1;
    float RemainingLife = 1;
    Color Tint;
    std::size_t Picture = 0;
};

struct ParticleBurst {
    ENGINE_RECORD(ParticleBurst);

    float Time = 0;
    int Count = 0;
};

// Emits and moves particles. It is the shared half of ParticleEmitter (world) and UIParticleEmitter, and either can be
// found on a node as this.
class ParticleSource {
public:
    // Each particle draws its value between x and y.
    using Range = glm::vec2;

    virtual ~ParticleSource() = default;

    // Resumes after a pause, starts when not emitting, and otherwise changes nothing.
    void Play();
    // Emits from the beginning; the particles that are out live on.
    void Restart();
    void Pause() { _paused = true; }
    // Ends emission; the particles that are out finish their life.
    void Stop();
    // Stops, and removes the particles.
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    // Emitting, or some particle still lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::span<Particle> Particles() { return _particles; }
    void Advance(float deltaTime);

    // With Collide, or on arrival at an attractor: the node of the 2D collider that a particle ran into.
    Signal<Node&> Hit;

    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<Color> Colors;
    bool Additive = false;

    bool PlayOnEnable = true;
    bool Unscaled = false;
    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    // Particles a second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 200;

    EmitterShape Shape = EmitterShape::Point;
    float Radius = 0;
    glm::vec2 Box{0};
    // Degrees. With a whole turn of spread, particles leave a circle or a ring outwards.
    float Direction = 90;
    float Spread = 360;

    Range Life{1};
    Range Speed{0};
    // The width.
    Range Size{0.2F};
    Range Rotation{0};
    Range Spin{0};
    glm::vec2 Gravity{0};
    float Drag = 0;
    // The picture's top points the way it flies.
    bool AlignToVelocity = false;
    // Particles stay behind when the emitter moves.
    bool WorldSpace = true;
    Curve SizeOverLife = Curve::Constant(1);
    Gradient ColorOverLife;
    bool Collide = false;
    Ref<ParticleAttractor> Attractor;

protected:
    explicit ParticleSource(Component& host) : _host(host) {}

    void SetRunning(bool running);
    void DrawParticles(DrawList& list, const Material* material, const PropertyBlock* properties, Color tint) const;

    template <class T>
    static void DescribeSource(TypeBuilder<T>& type) {
        ENGINE_FIELDS(Sprites, Colors, Additive, PlayOnEnable, Unscaled, Delay, Duration, Loop, Rate, Bursts,
                      MaxParticles, Shape, Radius, Box, Direction, Spread, Life, Speed, Size, Rotation, Spin, Gravity,
                      Drag, AlignToVelocity, WorldSpace, SizeOverLife, ColorOverLife, Collide);
        ENGINE_METHODS(Play, Restart, Pause, Stop, Clear, Emit);
    }

private:
    void RunEmission(float deltaTime);
    void EmitBursts(float after, float until);
    Particle NewParticle(const Affine& toWorld);
    void Move(float deltaTime);
    void Attract(const ParticleAttractor& attractor, float deltaTime);
    void NoteHit(glm::vec2 worldPoint, Particle& particle);

    Component& _host;
    std::vector<Particle> _particles;
    std::vector<Ref<Node>> _hits;
    bool _emitting = false;
    bool _paused = false;
    bool _atStart = false;
    // Negative during the delay.
    float _time = 0;
    float _owed = 0;
    Connection _update;
};

}
