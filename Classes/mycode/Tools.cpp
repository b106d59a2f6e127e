/*
 * The shared helpers with which screens find pictures, turn them into nodes, place these and walk
 * through them. Picture lookups mostly go through vkt_GetSpriteFrame, which reports a missing
 * picture as an empty frame, and each creator decides whether that means an empty sprite or null.
 * The layout helpers measure against a node or, for null, the window. The pausing and hiding
 * functions share walkStage, which leaves out whatever is not on stage.
 */
#include "Classes/mycode/Tools.h"

#include <cmath>
#include <numbers>

namespace {

Size sizeOrWindow(const Node* node) {
    return node ? node->size() : windowSize();
}

template <class Visit>
void walkStage(Node* node, const Visit& visit) {
    // Asked again for every child, since an earlier visit may have taken it off the stage.
    if (!node || !node->onStage())
        return;
    // The node comes before its children, whose list is read only afterwards and so reflects what
    // the visit did to it.
    visit(*node);
    // A copy, for a visit may make a child leave.
    for (const Ref<Node>& child : std::vector(node->children()))
        walkStage(child, visit);
}

} // namespace

Frame vkt_GetSpriteFrame(const std::string& name) {
    if (name.empty())
        return {};
    const Frame frame = frames().find(name);
    return frame ? frame : textures().frame(name);
}

Frame vkt_EmptySpriteFrame() {
    return {};
}

Sprite* vkt_CreateSprite(const std::string& name) {
    auto* sprite = make<Sprite>(vkt_GetSpriteFrame(name));
    if (sprite->frame())
        sprite->setName(name);
    return sprite;
}

Sprite* addSprite(Node* parent, const std::string& name, Vec2 position, int z) {
    Sprite* sprite = vkt_CreateSprite(name);
    sprite->setPosition(position);
    return parent->add(sprite, z);
}

NineSlice* vkt_CreateScale9Sprite(const std::string& name, Size size) {
    const Frame frame = vkt_GetSpriteFrame(name);
    if (!frame)
        return nullptr;
    auto* sprite = make<NineSlice>(frame);
    if (size.width > 0 && size.height > 0)
        sprite->setSize(size);
    return sprite;
}

Sprite* vkt_CreateFlipSprite(const std::string& name, bool horizontal) {
    const Size half = vkt_GetSpriteFrame(name).size();
    // The point where both copies meet. For a picture of 40 by 30 set side by side, the pair is 80
    // by 30 and the seam is at (40, 15): the original is anchored there by its right edge and the
    // mirror image by its left.
    const Vec2 seam = horizontal ? half.at(1, 0.5f) : Vec2(0, 0);
    auto* pair = make<Node>();
    pair->setSize(horizontal ? Size(half.width * 2, half.height) : Size(half.width, half.height * 2));
    addSprite(pair, name, seam)->setAnchor(horizontal ? Vec2(1, 0.5f) : Vec2(0.5f, 0));

    Sprite* mirror = addSprite(pair, name, seam);
    mirror->setAnchor(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    mirror->setMirroredX(horizontal);
    mirror->setMirroredY(!horizontal);

    // Callers expect a sprite, so the pair goes into one without a picture, which needs the size
    // set by hand.
    auto* whole = make<Sprite>();
    whole->setSize(pair->size());
    whole->add(pair);
    return whole;
}

std::optional<Frame> frameOfMarkedName(const std::string& name) {
    // This also catches a lone "#", so the name after the mark is never empty.
    if (name.size() < 2)
        return std::nullopt;
    // Neither kind falls back on the other, unlike in vkt_GetSpriteFrame.
    return name.starts_with('#') ? frames().find(name.substr(1)) : textures().frame(name);
}

Sprite* createSp(const std::string& name) {
    const std::optional<Frame> frame = frameOfMarkedName(name);
    if (!frame.has_value())
        return make<Sprite>();
    return *frame ? make<Sprite>(*frame) : nullptr;
}

TextLabel* vkt_CreateLabel(const std::string& text) {
    const auto& settings = vktUiGlobalData::getInstance();
    auto* label = make<TextLabel>(text, settings.fontName, settings.fontSize);
    label->setTint(settings.fontColor);
    return label;
}

void vkt_RemoveTexture(const std::string& name, bool alsoFrame) {
    if (alsoFrame)
        frames().remove(name);
    textures().remove(name);
}

void removeTextureAndDelGLMemoryForKey(const std::string& name) {
    // Has to happen before the removal below, after which the name no longer leads to the texture.
    if (const TexturePtr texture = textures().find(name))
        texture->discard();
    textures().remove(name);
}

void vkt_SetFirstSearchPath(const std::string& path) {
    files().prependSearchPath(path);
}

Size windowSize() {
    return director().windowSize();
}

Vec2 windowCenter() {
    return windowSize().center();
}

float carryCeiling() {
    // A window 1000 high gives 850 + 65 = 915.
    return windowSize().height * 0.85f + 65;
}

Vec2 perVec2(float fx, float fy, const Node* node) {
    return sizeOrWindow(node).at(fx, fy);
}

Vec2 perVec2(float fx, float fy, Size size) {
    return size.at(fx, fy);
}

Vec2 perVec2Center(const Node* node) {
    return sizeOrWindow(node).center();
}

void vkt_ToNodeCenter(Node* node, const Node* reference) {
    // The centre is in the reference's own coordinates, so it suits a node that is, or will be, a
    // child of the reference.
    node->setPosition(perVec2Center(reference));
}

void vkt_ToNodeWidthCenter(Node* node, const Node* reference) {
    node->setX(perVec2Center(reference).x);
}

void vkt_ToNodeHeightCenter(Node* node, const Node* reference) {
    node->setY(perVec2Center(reference).y);
}

void vkt_ToWinSize(Node* node) {
    // A side of zero would be divided by, so such a node keeps its scale. One of 200 by 100 in a
    // window of 800 by 600 gets the factors 4 and 6, which replace its earlier scale.
    if (node->width() > 0 && node->height() > 0)
        node->setScaleXY({windowSize().width / node->width(), windowSize().height / node->height()});
}

Vec2 getLocationInWindow(const Node* node) {
    if (!node)
        return {0, 0};
    // Starts from the node's position, so the result is where its anchor point lies, not its
    // corner.
    Vec2 location = node->position();
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        // A child is placed from its parent's corner, but the parent's position marks its anchor,
        // so the distance between the two is taken off. A child at x 10 in a parent 100 wide,
        // centred on x 200, lies at 10 + 200 - 50 = 160.
        location += ancestor->position();
        // Layers and scenes are placed by their corner, whatever their anchor.
        if (ancestor->honoursAnchor())
            location -= ancestor->size().at(ancestor->anchor().x, ancestor->anchor().y);
    }
    return location;
}

bool isContainsRect(const Rect& outer, const Rect& inner) {
    // Both rectangles are upright, so two opposite corners settle it.
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

float vkt_GetPointAngle(Vec2 a, Vec2 b) {
    // Taken from left to right, so the run is never negative and the order of the points does not
    // matter: (0, 0) and (-1, -1) give 45 either way. Only for points straight above each other
    // does the order decide between 90 and -90.
    const Vec2 run = b.x < a.x ? a - b : b - a;
    return std::atan2(run.y, run.x) * 180 / std::numbers::pi_v<float>;
}

void operateAllSchedulerAndActions(Node* node, OperateFlag flag) {
    // Other flags do nothing. Resume keeps no record of earlier states, so it also wakes nodes
    // that were paused on their own before.
    if (flag == OperateFlag::Pause || flag == OperateFlag::Resume)
        walkStage(node, [flag](Node& each) { each.setPaused(flag == OperateFlag::Pause); });
}

void operateVisible(Node* node, OperateFlag flag) {
    // Show likewise reveals nodes that had been hidden individually before the subtree was.
    if (flag == OperateFlag::Hide || flag == OperateFlag::Show)
        walkStage(node, [flag](Node& each) { each.setVisible(flag == OperateFlag::Show); });
}

bool isVisibleInScene(const Node* node) {
    return node && node->shown();
}

Node* seekNodeByName(Node* root, std::string_view name) {
    // A null root is returned as the null result. Of several nodes with the name, the first in
    // child order wins, and a parent comes before its descendants.
    if (!root || root->name() == name)
        return root;
    for (const Ref<Node>& child : root->children())
        if (Node* found = seekNodeByName(child, name))
            return found;
    return nullptr;
}

bool isChinese() {
    const engine::Language language = engine::currentLanguage();
    return language == engine::Language::Chinese || language == engine::Language::TraditionalChinese;
}

std::tm vkt_GetTimeInfo() {
    return localTime();
}
