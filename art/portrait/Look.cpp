/*
 * Draws a customer from back to front, with hair whose left and right halves may differ in cut,
 * dye and braiding. A Stack sorts the hair into three depths, and drawLook puts the body and the
 * face between them, then the clips and the accessory on top. At each depth the updo decides which
 * pieces show, and the braid level decides whether a piece is drawn loose or as a braid. The
 * halves of a depth are first joined on a sheet of their own, so the order of the calls is the
 * order of the layers.
 */
#include "art/portrait/Look.h"

#include "art/adornments/Adornments.h"
#include "art/hair/Braids.h"
#include "art/hair/Updos.h"

namespace art {
namespace {

// Symmetrical about x = 0, where the halves meet. Hair beyond this box is lost, because the
// joining sheet is just as large.
constexpr Box kHairArea{-340, -150, 680, 960};
constexpr std::array kSides{false, true};

class Stack final {
public:
    // Only pointers are kept, so the look must outlive the stack.
    explicit Stack(const Look& look) : m_look(&look), m_updo(&updoOf(look.girl.updo)) {}

    void behindBody(Canvas& c) const { loose(c, Tier::Back); }

    void behindFace(Canvas& c) const {
        overlay(c, m_updo->behindFace);
        // If one back half is braided and the other hangs loose, the braided side gets a scalp in
        // the dye of the loose side. With both braided, or neither, nothing is added here.
        for (const bool right : kSides)
            if (isBraided(Tier::Back, right) && !isBraided(Tier::Back, !right))
                half(c, scalp(Tier::Back), kScalpArea, m_look->at(Tier::Back, !right).dye, right);
        for (const Tier tier : kTiers) {
            for (const bool right : kSides)
                if (const auto& [cut, dye, level] = m_look->at(tier, right); isBraided(tier, right))
                    half(c, braid(tier, cut, level), braidArea(tier, cut, level), dye, right);
        }
    }

    void inFront(Canvas& c) const {
        for (const bool right : kSides) {
            // One braid at the side or the top is enough to draw both scalps of that half, each in
            // its own tier's dye. They come before the loose pieces, which then cover what they
            // can.
            if (isBraided(Tier::Side, right) || isBraided(Tier::Top, right))
                for (const Tier tier : {Tier::Side, Tier::Top})
                    half(c, scalp(tier), kScalpArea, m_look->at(tier, right).dye, right);
        }
        loose(c, Tier::Side);
        overlay(c, m_updo->underTop);
        loose(c, Tier::Top);
        overlay(c, m_updo->inFront);
    }

    void clips(Canvas& c) const {
        for (const Tier tier : kTiers) {
            for (const bool right : kSides) {
                if (m_look->clip == 0 || !isBraided(tier, right))
                    continue;
                const Vec tie = braidTie(m_look->at(tier, right).braidLevel);
                // Ties are given for the left half, so the right one negates x. The clip itself is
                // flipped on the left.
                c.stretched({right ? -tie.x : tie.x, tie.y}, right ? 1 : -1, 1, [&] { drawClip(c, m_look->clip); });
            }
        }
    }

private:
    bool shows(Tier tier, bool right) const {
        // Just the sides can be hidden separately; the back and the top each have one flag for
        // both halves.
        if (tier == Tier::Side)
            return right ? m_updo->right : m_updo->left;
        return tier == Tier::Back ? m_updo->back : m_updo->top;
    }

    bool isBraided(Tier tier, bool right) const {
        return shows(tier, right) && m_look->at(tier, right).braidLevel != 0;
    }

    static void half(Canvas& c, const Hair& hair, Box area, Dye colors, bool right) {
        // Hair is painted as a left half, dyed on a canvas of its own so that no other piece is
        // tinted, and mirrored for the right.
        Canvas picture = paintHair(hair, area);
        dye(picture, colors);
        c.stretched({}, right ? -1 : 1, 1, [&] { c.draw(picture, area); });
    }

    void loose(Canvas& c, Tier tier) const {
        for (const bool right : kSides)
            if (const auto& [cut, dye, level] = m_look->at(tier, right); shows(tier, right) && level == 0)
                half(c, piece(tier, cut), pieceArea(tier, cut), dye, right);
    }

    void overlay(Canvas& c, Hair (*hair)()) const {
        // An updo without a part at this depth has a null function. Its parts take the customer's
        // own dye, not that of a piece.
        if (hair != nullptr)
            drawHair(c, hair(), m_look->girl.dye);
    }

    const Look* m_look;
    const Updo* m_updo;
};

} // namespace

// Both halves start alike and loose, as the braid level left out here defaults to 0. The pieces
// read from the member `girl`, which is declared before them and is therefore ready.
Look::Look(const Girl& whole) : girl(whole) {
    for (const bool right : kSides) {
        at(Tier::Back, right) = {girl.back, girl.dye};
        at(Tier::Side, right) = {girl.side, girl.dye};
        at(Tier::Top, right) = {girl.top, girl.dye};
    }
}

void drawLook(Canvas& c, const Look& look) {
    const Girl& girl = look.girl;
    const Stack stack(look);
    // The halves are joined at full size before they are scaled, or a seam would show along the parting.
    const auto joined = [&](void (Stack::*depth)(Canvas&) const) {
        Canvas sheet(static_cast<int>(kHairArea.w), static_cast<int>(kHairArea.h));
        // The sheet's corner stands for (-340, -150), so the origin lies at (340, 150) on it.
        // Drawing the sheet back into kHairArea undoes this.
        sheet.at({-kHairArea.x, -kHairArea.y}, [&] { (stack.*depth)(sheet); });
        c.draw(sheet, kHairArea);
    };
    joined(&Stack::behindBody);
    if (girl.body)
        drawBody(c, girl.customer);
    joined(&Stack::behindFace);
    drawFace(c, featuresOf(girl.customer), girl.mouth, girl.eyes);
    joined(&Stack::inFront);
    stack.clips(c);
    if (girl.accessory != 0)
        drawAccessory(c, girl.accessory);
}

} // namespace art
