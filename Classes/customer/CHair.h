#pragma once

#include "Classes/customer/HairstyleRecord.h"
#include "Classes/mycode/Prelude.h"
#include "Classes/progress/HairFiles.h"

#include <optional>
#include <string>

class CRole;

inline constexpr int kOpaqueHair = 255;

/// A customer's braid piece has this tag plus the position of the piece that it braids.
inline constexpr int kBraidTagBase = 500;

/// A sprite that can be dyed and hit by the pixel: a hair piece, an updo overlay, a braid or a braid's fill.
/// Its name is always the file that it shows, whose undyed pixels it keeps.
class CHair final : public Sprite {
public:
    enum class EHairPos {
        HairPosBack,
        HairPosLeft,
        HairPosRight,
        HairPosTopLeft,
        HairPosTopRight,
        HairPosBackRight,
        HairPosUpdo,
        HairPosBraid ///< a braid piece or a fill piece
    };
    using enum EHairPos;

    /// Shows `firstPicture` until it loads pixels of its own.
    explicit CHair(const std::string& firstPicture);
    ~CHair() override;

    static CHair* create(int layer, int length, bool loadPixels);
    /// A piece that shows whatever file it is given, such as an updo (Zx) overlay.
    static CHair* createZx(const std::string& imageName, bool show);

    /// While set, a piece drops a file from the caches as soon as it stops showing it.
    static void setNeedRemoveTexture(bool remove) { m_needRemoveTexture = remove; }

    EHairPos getHairPos() const { return m_hairPos; }
    void setHairPos(EHairPos position) { m_hairPos = position; }
    /// For a braid piece the position of the piece that it braids, else its own.
    EHairPos wornPosition() const;
    /// Whether it hangs on the side that is drawn mirrored.
    bool onMirroredSide() const;
    /// Anchors it at the top corner that is nearest to the parting, and mirrors it for that side.
    void hangByInnerCorner(bool mirroredSide);

    // The cut. With `apply` a setter runs updatePixelData(reloadPixels). Shao is "thinned", Part the layer.
    int getHairLength() const { return m_hairLength; }
    int getHairPart() const { return m_hairPart; }
    int getHairType() const { return m_hairType; }
    bool getIsShao() const { return m_isShao; }
    int getIsShaoInt() const { return m_isShao ? 1 : 0; }
    void setHairLength(int length, bool apply, bool reloadPixels);
    void setHairPartIndex(int layer, bool apply, bool reloadPixels);
    void setHairType(int type, bool apply, bool reloadPixels);
    void setIsShao(bool thinned, bool apply, bool reloadPixels);
    void setIsShaoInt(int thinned, bool apply, bool reloadPixels) { setIsShao(thinned != 0, apply, reloadPixels); }

    PieceLook look() const;
    /// Stores length, thinning, type and both colours, and draws nothing.
    void storeCutAndColors(const PieceLook& look);
    void storeLayerAndLevel(const PieceLook& look);
    void copyFromHair(const CHair* other);
    /// A quarter each for type, length, thinning and colour; 0 when the opacities differ.
    float compareWith(const CHair* other) const;

    // Pictures.
    void updatePixelData(bool reloadPixels); ///< shows the file that the cut calls for
    void setShowImage(const std::string& file, bool reloadPixels);
    const std::string& getHairAfter() const { return m_hairAfter; } ///< an overlay's file
    void setHairAfter(const std::string& file, bool show);
    void updateAfter(bool reloadPixels);
    void setImageDate(const std::string& file); ///< replaces the kept pixels, not what is shown
    void clearImageData() { m_image.reset(); }  ///< afterwards it can be neither dyed nor hit
    void onEnterForeground() { reload(); }

    // Colour. White is no dye, and no gradient.
    const Rgb& getHairColor() const { return m_hairColor; }
    const Rgb& getGradientColor() const { return m_gradientColor; }
    /// Without `apply` the colours are only stored. A null `target` is the piece itself.
    void setHairColor(Rgb color, bool apply, CHair* target, Rgb gradient, bool vertical);
    /// Dyes the piece itself at once, any gradient running upwards.
    void recolor(Rgb color, Rgb gradient = kWhite) { setHairColor(color, true, nullptr, gradient, true); }
    void setBianzVisible(bool visible, Rgb color);

    /// Whether a tool at `point`, in the window, has its tip on a pixel of this piece. Opacity does not count.
    bool isPointInColor(Vec2 point, Vec2 tipOffset) const;

    // The pulse of the selected piece, and the shallower one (Fx) of the tutorial.
    bool isSelected() const { return m_isSel; }
    void doSel(bool on);
    void doSel_Fx(bool on, float interval);
    void _stopChangeColor();
    void _changeTargetColor(float seconds);
    void _changeTargetColor_Fx(float seconds);

    // Braids (Bianzi, Bz). A braided piece is transparent, and a braid piece beside it shows the braid.
    bool getIsBianzi() const { return m_isBianzi; }
    int getIsBianziInt() const { return m_isBianzi ? 1 : 0; }
    void setIsBianzi(bool braided) { m_isBianzi = braided; }
    void setIsBianziInt(int braided) { m_isBianzi = braided != 0; }
    int getBzLength() const { return m_bzLength; } ///< the braid level
    void setBzLength(int level, bool apply);
    /// The slot of the hair clip that sits on a braid of this side and level.
    int clipSlot() const;
    CHair* getBianZiForHair() const; ///< this piece's braid piece, or null
    std::string getStringForBianzi() const;
    void updatePixelDataBz();               ///< names this piece's braid as the next one to be made
    void updatePixelDataBzShow(bool braid); ///< true braids a piece; false, on a braid piece, undoes it
    void setShowImageForBianzi(const std::string& file, bool recolour, float scale);
    void setBianZiPos(CHair* braidPiece, float scale) const;
    /// Puts this braid piece where a braid of that side and level hangs. `xScale` scales its distance from the middle.
    void hangAsBraid(bool mirroredSide, int level, float xScale);
    void setHairLengthBianzi(int length);
    void setIsShaoForBianzi(bool thinned);
    void setHairTypeForBianzi(int type, float scale);
    void setBianziOpacity(int opacity); ///< on a braid piece; its clip and its fills follow
    /// On a fill (Bu) piece: takes the colours of `source`, or of the customer's piece at `position`.
    void setShowImageForBu(EHairPos position, const std::string& file, bool recolour, const CHair* source);
    /// Adds to `customer` a braid piece that shows `file` in this piece's cut and colours.
    CHair* makeBraidPiece(CRole& customer, const std::string& file) const;

private:
    CRole* customer() const;
    Node* braidTemplate() const;
    HairCut cut() const { return {m_hairPart, m_hairLength, m_isShao, m_hairType}; }
    void changeFile(const std::string& file);
    void reload();
    void pulse(int darkestRed);
    void showBraid(const CHair& source, const std::string& file, bool recolour, float scale);
    void unbraid();

    static inline bool m_needRemoveTexture = false;

    EHairPos m_hairPos = HairPosBack;
    int m_hairType = kHairTypeNatural;
    int m_hairLength = kMinHairLength;
    int m_hairFolder = kLooseHairFolder;
    bool m_isShao = false;
    bool m_isBianzi = false;
    int m_hairPart = kHairLayerBelow;
    int m_bzLength = kMinBraidLevel;
    std::string m_hairAfter;
    bool m_isSel = false;
    TexturePtr m_texture;
    std::shared_ptr<const Image> m_image; ///< empty when the file could not be read
    Rgb m_hairColor = kWhite;
    Rgb m_gradientColor = kWhite;
};

constexpr int braidTag(CHair::EHairPos position) {
    return kBraidTagBase + (position <= CHair::HairPosBackRight ? static_cast<int>(position) : 0);
}
