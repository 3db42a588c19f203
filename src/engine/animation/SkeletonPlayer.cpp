/*
 * Turns elapsed time into drawn rectangles in two halves. Advance moves the track's time, emits
 * the signals and marks the pose stale; CatchUpPose works the pose out later, when Emit or a
 * bone's placement needs it. The entry points that read the skeleton's data go through Prepare
 * first, which rebuilds the state after Skeleton was swapped. Listeners run while a method is half
 * done, so Advance and FireEvents compare _turn to learn whether the track was replaced meanwhile.
 */
#include "engine/animation/SkeletonPlayer.h"

#include "engine/async/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace Engine {

bool SkeletonPlayer::Prepare() {
    // Cheap on every call but the first after a swap. A null Skeleton matches a null _prepared and
    // answers false.
    if (Skeleton == _prepared)
        return _prepared != nullptr;
    _prepared = Skeleton;
    _track.reset();
    _hasMoved = _startPending = false;
    _mixLeft = 0;
    // Lets an Advance that is waiting on a listener notice the swap, even if no new animation
    // starts.
    ++_turn;
    if (!_prepared)
        return false;

    _skin = _prepared->FindSkin(Skin.empty() ? _prepared->FirstSkin : Skin);
    if (!_skin) {
        Log::Error("The skeleton {} has no skin \"{}\"", _prepared->Address(), Skin);
        // Falling back keeps _skin set whenever this answers true, which Emit and SkinName rely
        // on.
        _skin = &_prepared->Skins.front();
    }
    if (const SkeletonClip* clip = _prepared->FindClip(Animation)) {
        Start(*clip, Loop, Speed);
        // Listeners that are created with the skeleton are not connected yet.
        _startPending = true;
    } else if (!Animation.empty()) {
        Log::Error("The skeleton {} has no animation \"{}\"", _prepared->Address(), Animation);
    }
    PoseChanged();
    return true;
}

bool SkeletonPlayer::Play(std::string_view animation, bool loop, float speed) {
    const SkeletonClip* clip = Prepare() ? _prepared->FindClip(animation) : nullptr;
    if (!clip) {
        Log::Error("The skeleton {} has no animation \"{}\"", Skeleton ? Skeleton->Address() : "(none)", animation);
        return false;
    }
    // Keeps the clip and its name alive if a listener swaps the skeleton.
    const auto data = _prepared;
    Start(*clip, loop, speed);
    // Comes before the signal, so that a listener asking for a bone gets the new pose.
    PoseChanged();
    Started.Emit(clip->Name);
    return true;
}

void SkeletonPlayer::Start(const SkeletonClip& clip, bool loop, float speed) {
    // A loop that is started again just as it comes round would only stutter from a fade.
    const bool comesRound =
        _track && _track->Clip == &clip && _track->Loop && _track->IsComplete() && _track->Time < clip.Mix;
    // Example: with a Mix of 0.2, a loop restarted 0.05 into its second pass does not fade;
    // restarted at 0.5 it does.
    const bool fades = _hasMoved && !comesRound && clip.Mix > 0;
    // The old pose must be taken before _track and _mixLeft change. It includes a fade still under
    // way, so an interrupted fade goes on from what was showing.
    if (fades)
        _fadingPose = WorkOutPose();
    _mixLeft = fades ? clip.Mix : 0;
    _track = {&clip, loop, speed};
    _atStart = true;
    _startPending = false;
    ++_turn;
}

SkeletonTrack* SkeletonPlayer::Track() {
    return Prepare() && _track ? &*_track : nullptr;
}

void SkeletonPlayer::Advance(float deltaTime) {
    if (!Track())
        return;
    // A listener may swap the skeleton while it is handed one of its names.
    const auto data = _prepared;
    // Taken before the pending signal, so that a Play or swap by its listener ends this step.
    const unsigned turn = _turn;
    if (std::exchange(_startPending, false))
        Started.Emit(_track->Name());
    // A delta of zero, below zero or NaN still delivers the pending Started, but moves nothing.
    if (turn != _turn || !(deltaTime > 0))
        return;
    // A finished animation that does not loop leaves its pose alone, once its fade has run out.
    if (!_track->Loop && _track->IsComplete() && _mixLeft == 0)
        return;

    const SkeletonClip& clip = *_track->Clip;
    // Events fire after `before`, so -1 lets those at time 0 fire on the first step.
    const float before = std::exchange(_atStart, false) ? -1 : _track->Time;
    // A negative speed holds the animation still; it does not play backwards.
    const float reached = _track->Time + deltaTime * std::max(_track->Speed, 0.0F);
    const bool wraps = _track->Loop && clip.Duration > 0;
    const bool completes = reached >= clip.Duration && (wraps || !_track->IsComplete());
    // Example: in a looping clip of length 1, a step of 0.2 from 0.9 reaches 1.1 and lands on 0.1.
    // Events after 0.9 up to 1 fire, then Completed, then those from 0 to 0.1. A step over several
    // lengths counts as one pass.
    const float time = wraps ? std::fmod(reached, clip.Duration) : std::min(reached, clip.Duration);
    _track->Time = time;
    _track->Passes += completes ? 1 : 0;
    // Fades run in plain seconds, whatever the track's speed.
    _mixLeft = std::max(_mixLeft - deltaTime, 0.0F);
    _hasMoved = true;
    PoseChanged();

    if (!FireEvents(before, completes ? clip.Duration : time) || !completes)
        return;
    Completed.Emit(clip.Name);
    // After a listener's change _track may be another animation or empty, so the rest of the pass
    // is dropped.
    if (wraps && turn == _turn)
        FireEvents(-1, time);
}

// Takes the start as exclusive and the end as inclusive, so an event exactly on a step's end fires
// in that step and not again in the next. The caller must keep the skeleton's data alive, as the
// clip is read after listeners have run.
bool SkeletonPlayer::FireEvents(float after, float until) {
    const unsigned turn = _turn;
    const SkeletonClip& clip = *_track->Clip;
    for (const SkeletonClip::Event& event : clip.Events) {
        if (event.Time > after && event.Time <= until && turn == _turn)
            EventFired.Emit(clip.Name, event.Name);
    }
    return turn == _turn;
}

void SkeletonPlayer::PoseChanged() {
    _poseIsStale = true;
    ++_poses;
    // Without followers nobody else depends on the pose, and the notice is spared.
    if (_followers > 0)
        Node::SourcesChanged();
}

// Needs a prepared skeleton. Several changes between two reads cost one working out.
void SkeletonPlayer::CatchUpPose() {
    if (!std::exchange(_poseIsStale, false))
        return;
    const SkeletonPose& pose = WorkOutPose();
    pose.Place(*_prepared, _placements);
    // Most frames show what the last one did, and lines that are not written need not be written back. Slots that are
    // equal in all but their bytes, such as a tint of +0 and one of -0, are only copied again.
    const std::span<const SkeletonPose::Slot> shown(pose.Slots);
    if (_slots.size() != shown.size() ||
        (!shown.empty() && std::memcmp(_slots.data(), shown.data(), shown.size_bytes()) != 0))
        _slots.assign(shown.begin(), shown.end());
}

const SkeletonPose& SkeletonPlayer::WorkOutPose() const {
    thread_local SkeletonPose pose;
    pose.SetToSetup(*_prepared);
    if (_track)
        pose.Apply(*_track->Clip, _track->Time);
    // Example: with a Mix of 0.4 and 0.1 left, the new pose weighs 0.75.
    if (_mixLeft > 0)
        pose.FadeFrom(_fadingPose, 1 - _mixLeft / _track->Clip->Mix);
    return pose;
}

// The pose need not be marked stale, since Emit looks attachments up in the skin at each drawing.
// Having no skeleton also throws.
void SkeletonPlayer::SetSkin(const std::string& skin) {
    const SkeletonData::Skin* found = Prepare() ? _prepared->FindSkin(skin) : nullptr;
    if (!found)
        throw std::invalid_argument(fmt::format("Skin not found: {}", skin));
    _skin = found;
    // Kept so that a skeleton swapped in later looks for the same skin.
    Skin = found->Name;
}

const std::string& SkeletonPlayer::SkinName() {
    return Prepare() ? _skin->Name : Skin;
}

// What the playing animation keys stays in force, also on a skeleton that is not being advanced.
void SkeletonPlayer::SetSlotsToSetupPose() {
    if (!Prepare())
        return;
    // Each pose is built up from the setup anyway, so a fade's start is the one place where old
    // slot tints linger.
    _fadingPose.SetSlotsToSetup(*_prepared);
    PoseChanged();
}

std::optional<Affine> SkeletonPlayer::BonePlacement(std::string_view bone) {
    const int index = Prepare() ? _prepared->FindBone(bone) : SkeletonData::None;
    if (index == SkeletonData::None)
        return std::nullopt;
    return Placement(index);
}

Affine SkeletonPlayer::Placement(int bone) {
    CatchUpPose();
    Affine placement = _placements[bone].ToAffine();
    // Only the origin is a length in canvas units; the axes keep the bone's own rotation and
    // scale.
    placement.Origin *= _scale;
    return placement;
}

void SkeletonPlayer::SetUpdateMode(SkeletonUpdate mode) {
    if (std::exchange(_updateMode, mode) != mode && _running)
        SetRunning(true);
}

// A crowd that is advanced by hand costs the frame's clock nothing.
void SkeletonPlayer::SetRunning(bool running) {
    _running = running;
    // Dropped before connecting again, so that a repeated call does not replace a live connection
    // or leave one behind in Manual mode.
    _update.Disconnect();
    if (!running)
        return;
    if (_updateMode == SkeletonUpdate::Automatic)
        _update = Runtime::On(Phase::Animation).Connect([this] {
            Advance(Unscaled ? Time::UnscaledDelta() : Time::Delta());
        });
    // Also in Manual mode, so that the first animation is set up before anyone advances it.
    Prepare();
}

void SkeletonPlayer::ForeseeEmit(int step) const {
    if (step == 0) {
        __builtin_prefetch(&Skeleton);
        __builtin_prefetch(&_slots);
        __builtin_prefetch(&_placements);
        return;
    }
    // Reads the vectors' own pointers, which step 0 asked for.
    PrefetchAll(std::span(_slots));
    PrefetchAll(std::span(_placements));
}

void SkeletonPlayer::Emit(DrawList& list, const Material* material, const PropertyBlock* properties,
                          const Affine& toWorld, Color tint) {
    if (!Prepare())
        return;
    CatchUpPose();
    // Scaling the axes but not the origin converts canvas units while the node stays where it is.
    const Affine fromCanvas{toWorld.X * _scale, toWorld.Y * _scale, toWorld.Origin};
    // Slot i of the pose belongs to slot i of the data, and this order is the order in which
    // rectangles are added.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SkeletonPose::Slot& shown = _slots[i];
        if (shown.Attachment == SkeletonData::None)
            continue;
        const SkeletonData::Attachment& attachment = _skin->Attachments[shown.Attachment];
        const Color color = tint * shown.Tint * attachment.Tint;
        if (!attachment.Picture || color.a <= 0)
            continue;
        const SkeletonData::Slot& slot = _prepared->Slots[i];
        const Sprite& picture = *attachment.Picture;
        // The rectangle puts the pivot at the origin: a 40 by 60 picture with pivot (0.5, 0)
        // starts at (-20, 0).
        list.AddRect(Paint(&picture, material, properties),
                     fromCanvas * _placements[slot.Bone].ToAffine() * slot.Placement * attachment.Placement,
                     Rect::FromSize(-picture.Pivot * picture.Size, picture.Size), color);
    }
}

}
