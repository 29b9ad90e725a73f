#pragma once

#include <string>

#include "engine/content/yaml.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// Builds the tree of objects that `document` describes (docs/content.md gives the format). The
/// root comes back hidden and without a parent, so nothing in it has run yet.
/// Throws `ContentError`, leaving nothing behind.
Object& Build(const Yaml& document, const std::string& name);

/// Builds the document at `address` at once and shows it, under `parent` if there is one.
Object& Instantiate(const std::string& address, Object* parent = nullptr);

/// Parses the document at `address` and the prefabs it is made of, ahead of `Build`. Safe on any
/// thread. Errors are left for `Build` to report.
void Prefetch(const std::string& address);

}  // namespace tarnwick
