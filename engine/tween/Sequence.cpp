// Sequences: the handle that builds the timeline of nested tweens and callbacks (played in
// internal/Playback.cpp).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/tween/internal/Manager.h"

namespace engine {
using tween_detail::Access;
using tween_detail::M;
using tween_detail::Slot;

namespace {

// Gate for the builder methods below. It returns null silently for a dead handle and with a
// warning for a started or nested sequence; the caller then changes nothing and still returns the
// handle, so chains go on. Nested sequences are refused because the parent fixed their end time
// when it took them in.
Slot* EditableSequence(const Sequence& seq) {
    Slot* s = Access::Get(seq);
    if (!s) return nullptr;
    if (s->started || s->parent >= 0) {
        Log::Warn("tween: a sequence cannot change once it has started or been nested");
        return nullptr;
    }
    return s;
}

// Takes `tween` into the sequence at `at`; returns false (and leaves it alone) when it cannot be nested.
bool Nest(Slot& seq, std::int32_t seqIndex, const Tween& tween, double at) {
    auto& m = M();
    Slot* t = Access::Get(tween);
    if (!t) return false;
    const std::int32_t ti = Access::Index(tween);
    bool cycle = false;
    // The walk starts at the sequence itself, so adding a sequence to itself counts as a cycle
    // too.
    for (std::int32_t p = seqIndex; p >= 0; p = m.S(p).parent) cycle = cycle || p == ti;
    if (cycle || t->parent >= 0 || t->started) {
        Log::Warn("tween: only a fresh, unnested tween can join a sequence");
        return false;
    }
    // From here on the sequence drives the tween, so it leaves the root list and the by-target
    // list.
    m.RemoveRoot(*t);
    m.UnlinkTarget(ti);
    t->parent = seqIndex;
    // An endless tween has no end to place on the timeline, so it plays once.
    if (t->loops < 0) t->loops = 1;
    t->speedBased = false;
    // The delay becomes part of the position and is then cleared so it does not count twice. With
    // `at` 2, delay 0.5, duration 1 and 2 loops, the item runs from 2.5 to 4.5.
    at += t->delay;
    t->delay = 0;
    t->elapsedDelay = 0;
    t->delayComplete = true;
    t->playing = true;
    const double end = at + static_cast<double>(t->duration) * t->loops;
    tween_detail::Item item;
    item.at = at;
    item.end = end;
    item.slot = ti;
    seq.items.push_back(std::move(item));
    seq.duration = static_cast<float>(std::max<double>(seq.duration, end));
    // This is the start after the delay, so a following Join lines up with the moment the tween
    // begins to move.
    seq.lastInsert = at;
    return true;
}

// A callback is an item of zero length. It leaves lastInsert alone, so a Join after it still pairs
// with the last tween.
void AddCallback(Slot& seq, double at, TweenCallback cb) {
    tween_detail::Item item;
    item.at = at;
    item.end = at;
    item.callback = std::move(cb);
    seq.items.push_back(std::move(item));
    seq.duration = static_cast<float>(std::max<double>(seq.duration, at));
}

// Items, duration and lastInsert move together; otherwise a later Append or Join would land in the
// wrong place.
void Shift(Slot& seq, double by) {
    for (auto& it : seq.items) {
        it.at += by;
        it.end += by;
    }
    seq.duration = static_cast<float>(seq.duration + by);
    seq.lastInsert += by;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, s->duration);
    return *this;
}
Sequence Sequence::Join(Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, s->lastInsert);
    return *this;
}
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, std::max(0.0f, atSeconds));
    return *this;
}
Sequence Sequence::Prepend(Tween tween) const {
    Slot* s = EditableSequence(*this);
    Slot* t = Access::Get(tween);
    if (!s || !t || t->parent >= 0 || t->started) {
        if (s && t) Log::Warn("tween: only a fresh, unnested tween can join a sequence");
        return *this;
    }
    // Must be read before Nest, which clears the delay. Endless loops count as one here, as they
    // do in Nest.
    const double length = static_cast<double>(t->delay) + static_cast<double>(t->duration) * std::max(1, t->loops);
    Shift(*s, length);
    Nest(*s, Access::Index(*this), tween, 0);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    // The gap is just a longer duration with no item in it; the next Append starts behind it.
    if (Slot* s = EditableSequence(*this)) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    if (Slot* s = EditableSequence(*this)) Shift(*s, std::max(0.0f, seconds));
    return *this;
}
Sequence Sequence::AppendCallback(TweenCallback cb) const {
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, s->duration, std::move(cb));
    return *this;
}
Sequence Sequence::InsertCallback(float atSeconds, TweenCallback cb) const {
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, std::max(0.0f, atSeconds), std::move(cb));
    return *this;
}
Sequence Sequence::PrependCallback(TweenCallback cb) const {
    // Nothing shifts, unlike Prepend, since a callback takes no time.
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, 0, std::move(cb));
    return *this;
}

}  // namespace engine
