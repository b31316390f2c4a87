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
    if (s.path.empty()) return;
    looping_ = s.path;
    runtime().service<Log>().record("loop", s.path.view(), core::numberToString(s.volume));
}

void SpriteExt::stopLoopSample() {
    if (looping_.empty()) return;
    runtime().service<Log>().record("loopStop", looping_.view());
    looping_ = core::Str();
}

void SpriteExt::bind(core::ClassBuilder<SpriteExt>& b) {
    using core::Value;
    using core::Values;
    b.rawMethod(nn::playSample, [](SpriteExt& s, const Values& a) -> Values {
        s.playSample(core::arg(a, 0));
        return {};
    });
    b.rawMethod(nn::loopSample, [](SpriteExt& s, const Values& a) -> Values {
        s.loopSample(core::arg(a, 0));
        return {};
    });
    b.method(nn::stopLoopSample, &SpriteExt::stopLoopSample);
    b.getter(nn::loopingSample, [](const SpriteExt& s) { return Value(s.looping_); });
    b.rawMethod(nn::throwCopy, [](SpriteExt& s, const Values& a) -> Values {
        auto* layer = core::arg(a, 4).as<GameNode>();
        ModifierRoot& flight = throwCopy(s, Point{core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber()},
                                         Point{core::arg(a, 2).asNumber(), core::arg(a, 3).asNumber()}, layer);
        return {Value(&flight)};
    });
}

}  // namespace atelier::host
