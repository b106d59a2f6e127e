#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

/// The nodes that a player could see, topmost first: shown, and neither outside the window nor clipped away.
/// Opacity does not count, for a transparent node can still be touched.
std::vector<engine::Node*> visibleNodes();

bool coversWindow(const engine::Node& node);
/// A dialog or a blocker: it keeps touches from all that lies under it.
bool isMask(const engine::Node& node);
/// The visible nodes down to the topmost mask, which is then the last of them.
std::vector<engine::Node*> unmaskedNodes();

/// The visible nodes that a name stands for, topmost first. A name is a node's own name, the file or frame that it
/// shows (with or without folders), its text, or its class. "A>B" is a B inside an A; "A[2]" is the second A,
/// counted in drawing order; "A@3" is an A whose tag is 3, and "A@B" one with the tag of B.
std::vector<engine::Node*> findNodes(std::string_view name);

/// Whether a plain name, without ">" or "[", stands for the node.
bool answersTo(const engine::Node& node, std::string_view name);

/// The middle of what can be seen of the node.
engine::Vec2 visibleCenter(const engine::Node& node);

std::string classNameOf(const engine::Node& node);

/// The visible nodes as an indented list, with their names, pictures, texts and boxes.
std::string describeTree();
