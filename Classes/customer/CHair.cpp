#include "Classes/customer/CHair.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/Dye.h"
#include "Classes/customer/Updo.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

constexpr const char* kFirstHairPicture = "hair1/A1_below_a_1.png";
constexpr const char* kFirstOverlayPicture = "zaoxing/1.png";

constexpr const char* kPulseTimer = "pulse";
constexpr const char* kHintPulseTimer = "hintPulse";
constexpr int kPulseStep = 3;
constexpr int kPulseDarkest = 90;
constexpr int kHintPulseDarkest = 150;

constexpr float kTallScreenTipFactor = 1.05f;
constexpr float kScorePerTrait = 0.25f;

/// The two pictures that every new piece starts with stay cached, or each clipping would decode one again.
void dropFromCaches(const std::string& file) {
    if (file != kFirstHairPicture && file != kFirstOverlayPicture)
        vkt_RemoveTexture(file, true);
}

} // namespace

CHair::CHair(const std::string& firstPicture) : Sprite(vkt_GetSpriteFrame(firstPicture)) {
    setName(firstPicture);
}

CHair::~CHair() {
    dropFromCaches(name());
}

CHair* CHair::create(int layer, int length, bool loadPixels) {
    auto* piece = make<CHair>(kFirstHairPicture);
    piece->m_hairPart = layer;
    piece->setHairLength(length, loadPixels, true);
    return piece;
}

CHair* CHair::createZx(const std::string& imageName, bool show) {
    auto* piece = make<CHair>(show ? std::string(kEmptyUpdoImage) : kFirstOverlayPicture);
    piece->setHairAfter(imageName, show);
    return piece;
}

CHair::EHairPos CHair::wornPosition() const {
    const bool isBraidPiece =
        m_hairPos == HairPosBraid && tag() >= kBraidTagBase && tag() <= braidTag(HairPosBackRight);
    return isBraidPiece ? static_cast<EHairPos>(tag() - kBraidTagBase) : m_hairPos;
}

bool CHair::onMirroredSide() const {
    const EHairPos position = wornPosition();
    return position == HairPosRight || position == HairPosTopRight || position == HairPosBackRight;
}

void CHair::setHairLength(int length, bool apply, bool reloadPixels) {
    m_hairLength = length;
    if (apply)
        updatePixelData(reloadPixels);
}

void CHair::setHairPartIndex(int layer, bool apply, bool reloadPixels) {
    m_hairPart = layer;
    if (apply)
        updatePixelData(reloadPixels);
}

void CHair::setHairType(int type, bool apply, bool reloadPixels) {
    m_hairType = type;
    if (apply)
        updatePixelData(reloadPixels);
}

void CHair::setIsShao(bool thinned, bool apply, bool reloadPixels) {
    m_isShao = thinned;
    if (apply)
        updatePixelData(reloadPixels);
}

PieceLook CHair::look() const {
    return {m_hairLength, m_isShao, m_hairType, m_hairColor, m_gradientColor, getIsBianziInt(), m_hairPart, m_bzLength};
}

void CHair::storeCutAndColors(const PieceLook& look) {
    m_hairLength = look.length;
    m_isShao = look.thinned;
    m_hairType = look.type;
    m_hairColor = look.color;
    m_gradientColor = look.gradient;
}

void CHair::storeLayerAndLevel(const PieceLook& look) {
    m_hairPart = look.layer;
    m_bzLength = look.braidLevel;
}

void CHair::copyFromHair(const CHair* other) {
    storeCutAndColors(other->look());
    setOpacity(other->opacity());
    updatePixelData(true);
}

float CHair::compareWith(const CHair* other) const {
    if (opacity() != other->opacity())
        return 0;
    const std::array matches{m_hairType == other->m_hairType, m_hairLength == other->m_hairLength,
                             m_isShao == other->m_isShao,
                             m_hairColor == other->m_hairColor && other->m_gradientColor == kWhite};
    return kScorePerTrait * static_cast<float>(std::ranges::count(matches, true));
}

void CHair::updatePixelData(bool reloadPixels) {
    HairCut shown = cut();
    // The tutorial keeps the sides short, so that nothing distracts from the piece to be cut.
    if (m_hairPart == kHairLayerMiddle && CGlobalData::getInstance().getYinDao() == kTutorialRunning)
        shown.length = kMinHairLength;
    setShowImage(hairFile(shown, m_hairFolder, m_hairPos == HairPosTopRight), reloadPixels);

    if (shown.isFringe()) {
        setAnchor({0.5f, 1});
        setMirroredX(false);
    } else if (m_hairPos <= HairPosBackRight) {
        hangByInnerCorner(onMirroredSide());
    }
}

void CHair::hangByInnerCorner(bool mirroredSide) {
    setMirroredX(mirroredSide);
    setAnchor({mirroredSide ? 0 : 1, 1});
}

void CHair::changeFile(const std::string& file) {
    if (m_needRemoveTexture)
        dropFromCaches(name());
    setName(file);
}

void CHair::setShowImage(const std::string& file, bool reloadPixels) {
    changeFile(file);
    if (reloadPixels)
        reload();
}

void CHair::reload() {
    setImageDate(name());
    recolor(m_hairColor, m_gradientColor);
}

void CHair::setHairAfter(const std::string& file, bool show) {
    m_hairAfter = file;
    if (show)
        updateAfter(true);
}

void CHair::updateAfter(bool reloadPixels) {
    setName(m_hairAfter);
    setShowImage(m_hairAfter, reloadPixels);
}

void CHair::setImageDate(const std::string& file) {
    m_image = Image::loadShared(file);
}

void CHair::setHairColor(Rgb color, bool apply, CHair* target, Rgb gradient, bool vertical) {
    if (apply && m_image) {
        if (m_image->empty())
            return;
        Image dyed = *m_image;
        dye::tintImage(dyed, {color, gradient, vertical ? dye::Direction::Upwards : dye::Direction::Rightwards});
        if (m_texture)
            m_texture->replace(std::move(dyed));
        else
            m_texture = std::make_shared<Texture>(std::move(dyed));
        (target ? target : this)->setFrame(Frame::whole(m_texture, name()));
    }
    m_hairColor = color;
    m_gradientColor = gradient;
}

void CHair::setBianzVisible(bool visible, Rgb color) {
    setVisible(visible);
    recolor(color);
}

bool CHair::isPointInColor(Vec2 point, Vec2 tipOffset) const {
    if (!m_image)
        return false;
    const CPlatformDelegate& platform = CPlatformDelegate::getInstance();
    const Vec2 tallScreenShift(-kTallScreenTipFactor * static_cast<float>(platform.isDeviceIPhoneXSh()),
                               platform.isDeviceIPhoneXXh());
    Vec2 local = windowToLocal(point + tipOffset + tallScreenShift);
    if (mirroredX())
        local.x = width() - local.x;
    const Size pixels(m_image->width, m_image->height);
    const bool inside = local.x >= 0 && local.x < pixels.width && local.y >= 0 && local.y < pixels.height;
    return inside && m_image->at(static_cast<int>(local.x), m_image->height - 1 - static_cast<int>(local.y)).a != 0;
}

void CHair::doSel(bool on) {
    if (on == m_isSel)
        return;
    m_isSel = on;
    if (on)
        timers().everyFrame(kPulseTimer, [this](float seconds) { _changeTargetColor(seconds); });
    else
        _stopChangeColor();
}

void CHair::doSel_Fx(bool on, float interval) {
    if (on) {
        timers().every(kHintPulseTimer, interval, [this](float seconds) { _changeTargetColor_Fx(seconds); });
    } else {
        setTint(kWhite);
        timers().cancel(kHintPulseTimer);
    }
}

void CHair::_stopChangeColor() {
    setTint(kWhite);
    timers().cancel(kPulseTimer);
}

void CHair::_changeTargetColor(float /*seconds*/) {
    pulse(kPulseDarkest);
}

void CHair::_changeTargetColor_Fx(float /*seconds*/) {
    pulse(kHintPulseDarkest);
}

void CHair::pulse(int darkestRed) {
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel - kPulseStep); };
    const Rgb now = tint();
    setTint(now.r <= darkestRed ? kWhite : Rgb{darker(now.r), darker(now.g), darker(now.b)});
}
