/*
 * Throws the error raised when a missing `Ref` is followed.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace tarnwick {

void ThrowMissing() { throw std::runtime_error("it needs an object that is missing"); }

}  // namespace tarnwick
