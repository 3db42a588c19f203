/*
 * Simulates and draws the particles of a host component. SetRunning connects Advance to the
 * animation phase, and each step moves the particles, pulls them to the attractor, removes the
 * dead, emits new ones and then reports hits. Removal comes before emission so that freed places
 * count towards MaxParticles. Positions are in the world or in the host node's space, as
 * WorldSpace says, and drawing and collision convert accordingly.
 */
#include "engine/particles/ParticleSource.h"

#include "engine/async/Generators.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

glm::vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Particles stay round under an uneven scale.
float MeanScale(const Affine& placement) {
    // The root of the area factor: scales of 2 and 8 give 4. The absolute value keeps mirrored
    // nodes working.
    return std::sqrt(std::abs(placement.Determinant()));
}

}

void ParticleSource::Play() {
    // The exchange lifts a pause in any case. A paused source resumes where it was, and one that
    // is already emitting is left alone.
    if (!std::exchange(_paused, false) && !_emitting)
        Restart();
}

void ParticleSource::Restart() {
    _emitting = _atStart = true;
    _paused = false;
    // Time below zero is the delay still to wait.
    _time = -std::max(Delay, 0.0F);
    _owed = 0;
}

void ParticleSource::Stop() {
    _emitting = _paused = false;
}

void ParticleSource::Clear() {
    Stop();
    _particles.clear();
}

void ParticleSource::SetRunning(bool running) {
    if (!running) {
        _update.Disconnect();
        return Clear();
    }
    _update =
        Runtime::On(Phase::Animation).Connect([this] { Advance(Unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    if (PlayOnEnable)
        Play();
}

void ParticleSource::Advance(float deltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (_paused || !IsPlaying() || !(deltaTime > 0))
        return;
    Move(deltaTime);
    if (Attractor)
        Attract(*Attractor, deltaTime);
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLife <= 0; });
    if (_emitting)
        RunEmission(deltaTime);

    // Listeners hear of hits only now, when they are free to change the particles.
    for (const Ref<Node>& node : std::exchange(_hits, {})) {
        if (node)
            Hit.Emit(*node);
    }
}

void ParticleSource::RunEmission(float deltaTime) {
    // Time spent in the delay earns nothing: going from -0.1 to 0.2 counts as 0.2 seconds.
    const float before = std::max(_time, 0.0F);
    _time += deltaTime;
    if (_time < 0)
        return;

    const float length = std::max(Duration, 0.0F);
    const bool loops = Loop && length > 0;
    // Fractions carry over between frames: a Rate of 10 over 0.25 seconds owes 2.5, so two are
    // emitted and 0.5 is kept. Without looping, time past Duration does not count.
    _owed += std::max(Rate, 0.0F) * ((loops ? _time : std::min(_time, length)) - before);
    Emit(TruncateToInt(_owed));
    _owed -= std::floor(_owed);

    // The window leaves out its lower end, so the first one starts at -1 to include bursts at time
    // 0.
    EmitBursts(std::exchange(_atStart, false) ? -1 : before, std::min(_time, length));
    if (_time < length)
        return;
    _emitting = loops;
    if (loops) {
        // With a Duration of 2, a time of 2.2 wraps to 0.2, and the new round's bursts up to 0.2
        // fire at once.
        _time = std::fmod(_time, length);
        EmitBursts(-1, _time);
    }
}

void ParticleSource::EmitBursts(float after, float until) {
    for (const ParticleBurst& burst : Bursts) {
        if (burst.Time > after && burst.Time <= until)
            Emit(burst.Count);
    }
}

void ParticleSource::Emit(int count) {
    const Affine toWorld = _host.GetNode().WorldTransform();
    // Particles beyond the limit are dropped, not owed for later.
    for (; count > 0 && std::ssize(_particles) < MaxParticles; --count)
        _particles.push_back(NewParticle(toWorld));
}

Particle ParticleSource::NewParticle(const Affine& toWorld) {
    Random& random = VisualRandom();
    const auto within = [&](Range range) { return Lerp(range.x, range.y, random.Value()); };
    const auto anyOf = [&](const auto& list) { return random.Range(0, static_cast<int>(list.size())); };

    Particle particle;
    // Spread is the full angle: 90 turns the heading by up to 45 degrees either way.
    glm::vec2 heading = Heading(Direction + within({-Spread, Spread}) / 2);
    if (Shape == EmitterShape::Box) {
        particle.Position = glm::vec2{within({-Box.x, Box.x}), within({-Box.y, Box.y})} / 2.0F;
    } else if (Shape != EmitterShape::Point) {
        // With a full spread, particles start on the side they fly towards; otherwise place and
        // heading are independent.
        const glm::vec2 outwards = Spread >= 360 ? heading : Heading(within({0, 360}));
        // The root spreads points evenly over the disc: a random 0.25 lands at half the radius,
        // which encloses a quarter of the area.
        particle.Position = outwards * Radius * (Shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value()));
    }
    if (WorldSpace) {
        particle.Position = toWorld.Point(particle.Position);
        const glm::vec2 turned = toWorld.Vector(heading);
        // A node scaled to zero leaves no direction to normalise, so the untransformed heading is
        // kept.
        heading = glm::length(turned) > 0 ? glm::normalize(turned) : heading;
    }
    particle.Velocity = heading * within(Speed);
    particle.Size = within(Size);
    particle.Rotation = within(Rotation);
    particle.Spin = within(Spin);
    // Life stays above zero because Attract divides by StartLife and takes a StartLife of 0 for a
    // hit.
    particle.StartLife = particle.RemainingLife = std::max(within(Life), 1e-4F);
    particle.Tint = Colors.empty() ? Color::White() : Colors[anyOf(Colors)];
    particle.Picture = anyOf(Sprites);
    return particle;
}

void ParticleSource::Move(float deltaTime) {
    const Affine toWorld = _host.GetNode().WorldTransform();
    const float step = deltaTime * (WorldSpace ? MeanScale(toWorld) : 1);
    // Exponential decay makes drag independent of the frame rate: two half steps multiply to one
    // whole step.
    const float kept = std::exp(-Drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.RemainingLife -= deltaTime;
        particle.Velocity = (particle.Velocity + Gravity * deltaTime) * kept;
        particle.Position += particle.Velocity * step;
        particle.Rotation += particle.Spin * deltaTime;
        if (Collide)
            NoteHit(WorldSpace ? particle.Position : toWorld.Point(particle.Position), particle);
    }
}

void ParticleSource::Attract(const ParticleAttractor& attractor, float deltaTime) {
    const glm::vec2 worldGoal = attractor.GetNode().WorldTransform().Origin;
    const glm::vec2 goal = WorldSpace ? worldGoal : _host.GetNode().WorldTransform().Inverse().Point(worldGoal);
    const float arrival = std::min(attractor.Arrival, 1.0F);
    // Gives the eased share of the way covered at an age. If it goes from 0.2 to 0.6 in a frame,
    // the particle moves (0.6 - 0.2) / (1 - 0.2), or half of what is left.
    const auto covered = [&](float age) {
        return Evaluate(attractor.Ease, InverseLerp(attractor.Delay, arrival, age));
    };
    for (Particle& particle : _particles) {
        // Such a particle has hit something on the way.
        if (particle.StartLife == 0)
            continue;
        const float age = particle.Age();
        if (age >= arrival) {
            NoteHit(worldGoal, particle);
            particle.RemainingLife = 0;
        } else if (const float before = covered(age - deltaTime / particle.StartLife); before < 1) {
            // Each frame takes its share of the way that is left, so a goal that moves is still met on time.
            particle.Position = Lerp(particle.Position, goal, (covered(age) - before) / (1 - before));
        }
    }
}

void ParticleSource::NoteHit(glm::vec2 worldPoint, Particle& particle) {
    if (Collider* collider = Collider::At(worldPoint)) {
        _hits.emplace_back(collider->GetNode());
        // Zeroing both lives makes Attract skip the particle and Advance remove it, so it hits
        // once.
        particle.StartLife = particle.RemainingLife = 0;
    }
}

void ParticleSource::DrawParticles(DrawList& list, const Material* material, const PropertyBlock* properties,
                                   Color tint) const {
    if (_particles.empty())
        return;
    const Affine toWorld = _host.GetNode().WorldTransform();
    const float scale = WorldSpace ? MeanScale(toWorld) : 1;
    for (const Particle& particle : _particles) {
        // The index is checked here because Sprites may be empty or have changed since the
        // particle was made.
        const Sprite* picture = particle.Picture < Sprites.size() ? Sprites[particle.Picture].get() : nullptr;
        const float age = particle.Age();
        const float width = particle.Size * SizeOverLife.Evaluate(age) * scale;
        const float height = picture && picture->Size.x > 0 ? width * picture->Size.y / picture->Size.x : width;

        glm::vec2 right = particle.Rotation == 0 ? glm::vec2(1, 0) : Heading(particle.Rotation);
        // Turns the picture's up side along the velocity, overriding Rotation: a velocity of (0,
        // 1) gives a right of (1, 0).
        if (AlignToVelocity && particle.Velocity != glm::vec2(0))
            right = Normalized(glm::vec2(particle.Velocity.y, -particle.Velocity.x));
        const Affine placement{right * width, glm::vec2(-right.y, right.x) * height, {particle.Position, 0}};

        Paint paint(picture, material, properties);
        paint.Additive = Additive;
        list.AddRect(paint, WorldSpace ? placement : toWorld * placement, {glm::vec2(-0.5F), glm::vec2(0.5F)},
                     tint * particle.Tint * ColorOverLife.Evaluate(age));
    }
}

ENGINE_DESCRIBE(Engine::ParticleBurst) {
    ENGINE_FIELDS(Time, Count);
}

}
