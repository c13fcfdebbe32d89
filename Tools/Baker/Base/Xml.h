#pragma once

#include "Tools/Baker/Base/Settings.h"

#include <filesystem>
#include <string>
#include <tinyxml2.h>
#include <vector>

namespace baker {

using Element = tinyxml2::XMLElement;

/// Parses a source file and returns its root. Every element remembers its file and line, also when it is cloned.
Element& LoadXml(const std::filesystem::path& path, tinyxml2::XMLDocument& document);
/// Replaces each <xi:include href="..."/> below the root of the file `path` by the root of the file it names; an <svg>
/// root becomes a group. A file is brought in only the first time it is named.
void ResolveIncludes(Element& root, const std::filesystem::path& path);
/// "file:line" of an element, or of its nearest ancestor that came from a file.
std::string OriginOf(const Element& element);

bool IsNamed(const Element& element, std::string_view name);
Element* ParentOf(Element& element);
std::vector<Element*> ChildrenOf(Element& element);
/// The element and everything below it, in document order.
std::vector<Element*> SubtreeOf(Element& element);
Settings AttributesOf(const Element& element);

} // namespace baker
