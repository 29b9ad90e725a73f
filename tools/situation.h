#pragma once

#include <string>

namespace tarnwick {

/// The state of the level in play, in words: two situations with the same description are taken to
/// have the same future. The order in which the bar was filled is no part of it.
std::string DescribeSituation();

}  // namespace tarnwick
