/*
 * Turns sound requests and throws made on a sprite into log records and flights. soundOf() brings
 * the accepted forms down to one path and volume, which playSample() and loopSample() record. The
 * path of the latest loop is kept so that stopLoopSample() can name it, and a second stop in a row
 * records nothing.
 */
#include "host/nodes/SpriteExt.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/throwCopy.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;
namespace {

struct Sound {
    core::Str path;
    double volume = 1;
};

// Named keys win over list positions, and path and volume fall back separately: {sound = "a", 0,
// 0.5} gives path a at volume 0.5. A volume found in neither place counts as 1, and so does that
// of a plain path.
Sound soundOf(const core::Value& v) {
    if (const core::TablePtr& t = v.asTable()) {
        core::Value path = t->get(nn::sound);
        core::Value volume = t->get(nn::volume);
        if (path.isNil()) path = t->get(1);
        if (volume.isNil()) volume = t->get(2);
        return {core::fromValue<core::Str>(path), volume.asNumber(1)};
    }
    return {core::fromValue<core::Str>(v), 1};
}

}  // namespace

void SpriteExt::playSample(const core::Value& pathOrDesc) {
    const Sound s = soundOf(pathOrDesc);
    if (s.path.empty()) return;
    runtime().service<Log>().record("sound", s.path.view(), core::numberToString(s.volume));
}

void SpriteExt::loopSample(const core::Value& pathOrDesc) {
    const Sound s = soundOf(pathOrDesc);
    // Leaves before looping_ is touched, so a request without a path does not forget the current
    // loop.
    if (s.path.empty()) return;
    looping_ = s.path;
    runtime().service<Log>().record("loop", s.path.view(), core::numberToString(s.volume));
}

void SpriteExt::stopLoopSample() {
    if (looping_.empty()) return;
    runtime().service<Log>().record("loopStop", looping_.view());
    // Cleared only after the record, which still reads the path.
    looping_ = core::Str();
}

namespace {

// From (x, y) to (x, y) on a layer; the handle of the flight, given by reference, goes back by hand.
core::Values throwCopyFromArgs(SpriteExt& s, const core::Values& a) {
    // The fifth argument; it is null when no node is given there, and is handed on that way.
    auto* layer = core::arg(a, 4).as<GameNode>();
    ModifierRoot& flight = throwCopy(s, Point{core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber()},
                                     Point{core::arg(a, 2).asNumber(), core::arg(a, 3).asNumber()}, layer);
    return {&flight};
}

}  // namespace

void SpriteExt::bind(core::ClassBuilder<SpriteExt>& b) {
    b.method<&SpriteExt::playSample>("playSample");
    b.method<&SpriteExt::loopSample>("loopSample");
    b.method<&SpriteExt::stopLoopSample>("stopLoopSample");
    b.getter<&SpriteExt::loopingSample>("loopingSample");
    b.rawMethod<&throwCopyFromArgs>("throwCopy");
}

}  // namespace atelier::host
