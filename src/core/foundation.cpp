/*
 * Runs the six installers one after another against the same Runtime, so each set of helpers is
 * added to the globals of that one runtime.
 */
#include "core/foundation.hpp"

#include "core/Runtime.hpp"
#include "core/mathHelpers.hpp"
#include "core/random.hpp"
#include "core/serialize.hpp"
#include "core/stringHelpers.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::core {

void installFoundation(Runtime& rt) {
    installRandom(rt);
    installMathHelpers(rt);
    installTableHelpers(rt);
    installStringHelpers(rt);
    installValueHelpers(rt);
    installSerializers(rt);
}

}  // namespace atelier::core
