#include "tests/support/NodeSearch.h"

#include "Classes/bridge/AdBlockingLayer.h"
#include "engine/scene/Director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <typeindex>

using engine::Node;
using engine::Rect;

namespace {

Rect window() {
    return {{0, 0}, engine::director().windowSize()};
}

std::vector<Node*> roots() {
    std::vector<Node*> nodes;
    if (Node* scene = engine::director().runningScene())
        nodes.push_back(scene);
    if (Node& overlay = engine::director().overlay(); !overlay.children().empty())
        nodes.push_back(&overlay);
    return nodes;
}

/// A node without a box only groups others, wherever it stands itself.
bool inSight(const Node& node) {
    if (node.width() <= 0 || node.height() <= 0)
        return true;
    return !engine::intersection(node.windowBounds(), window()).empty() && node.reachable(visibleCenter(node));
}

void collectInDrawingOrder(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible())
        return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collectInDrawingOrder(*child->get(), nodes);
    if (inSight(node))
        nodes.push_back(&node);
    for (; child != children.end(); ++child)
        collectInDrawingOrder(*child->get(), nodes);
}

std::string unqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view qualified = name.get();
    const auto colon = qualified.rfind(':');
    return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 1));
}

std::vector<Node*> findInDrawingOrder(std::string_view name) {
    if (const auto bracket = name.rfind('['); name.ends_with(']') && bracket != std::string_view::npos) {
        const std::vector<Node*> all = findInDrawingOrder(name.substr(0, bracket));
        const std::size_t number = std::stoul(std::string(name.substr(bracket + 1)));
        return number >= 1 && number <= all.size() ? std::vector{all[number - 1]} : std::vector<Node*>();
    }

    if (const auto at = name.rfind('@'); at != std::string_view::npos) {
        const std::string wanted(name.substr(at + 1));
        const std::vector<Node*> models = findInDrawingOrder(wanted);
        const bool isNumber = wanted.find_first_not_of("-0123456789") == std::string::npos;
        std::vector<Node*> all = findInDrawingOrder(name.substr(0, at));
        std::erase_if(all, [&](const Node* node) {
            return isNumber ? node->tag() != std::stoi(wanted) : models.empty() || node->tag() != models.back()->tag();
        });
        return all;
    }

    std::vector<Node*> nodes = visibleNodes();
    std::ranges::reverse(nodes);
    if (const auto arrow = name.rfind('>'); arrow != std::string_view::npos) {
        const std::vector<Node*> outer = findInDrawingOrder(name.substr(0, arrow));
        std::erase_if(nodes, [&](const Node* node) {
            return std::ranges::none_of(outer, [&](const Node* ancestor) { return node->isDescendantOf(*ancestor); });
        });
        name.remove_prefix(arrow + 1);
    }
    std::erase_if(nodes, [&](const Node* node) { return !answersTo(*node, name); });
    return nodes;
}

void describe(const Node& node, std::ostream& out) {
    out << classNameOf(node);
    if (!node.name().empty())
        out << " name=" << node.name();
    if (!node.picture().empty())
        out << " picture=" << node.picture();
    if (!node.text().empty())
        out << " text=\"" << node.text() << '"';
    if (node.tag() != engine::kNoTag)
        out << " tag=" << node.tag();
    const Rect box = node.windowBounds();
    out << " center=" << std::lround(box.center().x) << ',' << std::lround(box.center().y)
        << " size=" << std::lround(box.width) << 'x' << std::lround(box.height);
    if (node.opacity() == 0)
        out << " transparent";
    if (node.listensToTouches())
        out << " touchable";
    out << '\n';
}

std::string describeSubtree(const Node& node, std::size_t depth) {
    if (!node.visible())
        return {};
    std::string inside;
    for (const auto& child : node.children())
        inside += describeSubtree(*child.get(), depth + 1);
    if (inside.empty() && !inSight(node))
        return {};
    std::ostringstream out;
    out << std::string(2 * depth, ' ');
    describe(node, out);
    return out.str() + inside;
}

} // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    for (Node* root : roots())
        collectInDrawingOrder(*root, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

bool coversWindow(const Node& node) {
    const Rect box = node.windowBounds();
    return box.width >= window().width && box.height >= window().height;
}

bool isMask(const Node& node) {
    // The plain layers of a scene only listen in.
    const bool swallows = dynamic_cast<const engine::ColorLayer*>(&node) || dynamic_cast<const AdBlockingLayer*>(&node);
    return swallows && node.listensToTouches() && coversWindow(node);
}

std::vector<Node*> unmaskedNodes() {
    std::vector<Node*> nodes = visibleNodes();
    if (const auto mask = std::ranges::find_if(nodes, [](const Node* node) { return isMask(*node); });
        mask != nodes.end())
        nodes.erase(mask + 1, nodes.end());
    return nodes;
}

bool answersTo(const Node& node, std::string_view name) {
    const std::string picture = node.picture();
    return node.name() == name || picture == name || picture.ends_with('/' + std::string(name)) ||
           node.text() == name || classNameOf(node) == name;
}

std::vector<Node*> findNodes(std::string_view name) {
    std::vector<Node*> nodes = findInDrawingOrder(name);
    std::ranges::reverse(nodes);
    return nodes;
}

engine::Vec2 visibleCenter(const Node& node) {
    const Rect seen = engine::intersection(node.windowBounds(), window());
    return (seen.empty() ? node.windowBounds() : seen).center();
}

std::string classNameOf(const Node& node) {
    static std::map<std::type_index, std::string> known;
    std::string& name = known[typeid(node)];
    if (name.empty())
        name = unqualifiedName(typeid(node));
    return name;
}

std::string describeTree() {
    std::string tree;
    for (const Node* root : roots())
        tree += describeSubtree(*root, 0);
    return tree;
}
