#include "host/anim/ModifierAlpha.hpp"

#include "host/nodes/GameNode.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void ModifierAlpha::begin() {
    GameNode* n = node();
    start_ = from_ ? *from_ : (n ? n->alpha() : 1);
}

void ModifierAlpha::apply(double fraction) {
    if (GameNode* n = node()) n->setAlpha(fraction >= 1 ? to_ : start_ + (to_ - start_) * fraction);
}

void ModifierAlpha::bind(core::ClassBuilder<ModifierAlpha>& b) {
    b.field(nn::alpha, &ModifierAlpha::to_);
    b.property(nn::from, [](const ModifierAlpha& m) { return m.from_ ? core::Value(*m.from_) : core::Value(); },
               [](ModifierAlpha& m, const core::Value& v) {
                   if (v.isNumber()) m.from_ = v.asNumber();
                   else m.from_.reset();
               });
}

}  // namespace atelier::host
