/*
 * Tests a customer's whole hairstyle: its text record, restoring and copying it, hiding and
 * showing it, and scoring it against a target. The Record tests only parse and write text. The
 * Look tests put records on the fixture's customer, directly or through the store, and read back
 * pictures, opacities and tags. A restore leaves the accessory's number in the customer's tag, and
 * the caller then passes that to setShiPin.
 */
#include "Classes/mycode/Text.h"
#include "tests/customer/CustomerTest.h"

#include <climits>

namespace {

/// Five pieces, an accessory, and nothing of what came later.
const std::string kOldestRecord = "2/3/4/1/5/1/0/0/0/1/3/5/7/1/1/1/2/3/4/5/6/7/8/9/10/11/12/13/14/271/9";

/// Lengths, thinning and types; colours; accessory and updo; back-right; braids; clips; gradients.
const std::string kFullRecord = "2/3/4/1/5/1/0/0/0/1/3/5/7/1/1/"
                                "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/"
                                "9/12/20/21/22/"
                                "4/0/7/30/31/32/"
                                "0/1/0/1/0/0/1/1/2/2/3/3/2/3/2/2/2/2/"
                                "0/5/0/8/0/0/"
                                "40/41/42/43/44/45/46/47/48/49/50/51/52/53/54/55/56/57/60/61/62";

// The first fifteen fields hold lengths, thinning and types of five pieces, not six: pieces[1],
// the back-right one, has its own group at fields 35 to 40. So the third length, 4, belongs to
// pieces[3]. Braid fields and gradients cover all six pieces in order.
TEST(Record, EachFieldLandsInItsPlaceAndIsWrittenBackThere) {
    const HairstyleRecord record = HairstyleRecord::parse(kFullRecord).value();
    EXPECT_EQ(record.pieces[0], (PieceLook{2, true, 3, {1, 2, 3}, {40, 41, 42}, 0, 1, 2}));
    EXPECT_EQ(record.pieces[1], (PieceLook{4, false, 7, {30, 31, 32}, {43, 44, 45}, 1, 1, 3}));
    EXPECT_EQ(record.pieces[3], (PieceLook{4, false, 7, {7, 8, 9}, {49, 50, 51}, 1, 2, 2}));
    EXPECT_EQ(record.accessory, 9);
    EXPECT_EQ(record.updo, 12);
    EXPECT_EQ(record.updoGradient, (Rgb{60, 61, 62}));
    EXPECT_EQ(record.clips, (ClipSlots{0, 5, 0, 8, 0, 0}));
    EXPECT_EQ(record.toText(), kFullRecord);
}

TEST(Record, OlderRecordsBorrowWhatTheyLack) {
    const auto withTail = [](const char* tail) { return HairstyleRecord::parse(kOldestRecord + tail).value(); };
    // Without its first field the record has 30 fields, one fewer than the oldest form, and is
    // refused.
    EXPECT_FALSE(HairstyleRecord::parse(kOldestRecord.substr(2)));
    EXPECT_EQ(withTail("").pieces[1], withTail("").pieces[0]);
    // The last channel is stored as 271 and comes out as 15, which is 271 - 256.
    EXPECT_EQ(withTail("").pieces[5].color, (Rgb{13, 14, 15}));
    EXPECT_EQ(withTail("").pieces[5].gradient, kWhite);
    EXPECT_EQ(withTail("").updo, 0);
    // The empty field between the slashes is skipped, and a space and a plus sign before a number
    // are accepted.
    EXPECT_EQ(withTail("// +4").updo, 4);
    // The back-right group breaks off before its type, so its length of 4 is dropped and the back
    // piece's 2 is used.
    EXPECT_EQ(withTail("/0/0/0/0/4/0").pieces[1].length, 2);
    // With a type present the group counts. The type of -1 gives way to 3, as in the back piece,
    // and the absent colour becomes black.
    EXPECT_EQ(withTail("/0/0/0/0/4/0/-1").pieces[1], (PieceLook{4, false, 3, kBlack}));
    EXPECT_EQ(withTail("/0/0/0/0/4/0/5/-1/10/10").pieces[1].color, (Rgb{1, 10, 10}));
    // Only two of the eighteen braid fields are there, so the 1 meant for this piece is not used.
    EXPECT_EQ(withTail("/0/0/0/0/4/0/5/0/0/0/-1/1").pieces[1].braided, 0);
}

using Look = CustomerTest;

TEST_F(Look, ARestoredCustomerAndHerCopyAreThePictureOfTheOriginal) {
    m_role->getHairBack()->recolor(kBlue, kRed);
    m_role->getHairTopLeft()->setHairType(kHairTypeCurly, true, true);
    braid(m_role->getHairRight())->setHairLengthBianzi(2);
    const ClipSlots clips{0, 7};
    m_role->setFaQia(&clips, nullptr, 1);
    m_role->showZaoxingNum(3, "a60d0b");
    m_role->setShiPin(5);
    const HairstyleRecord record = m_role->toRecord(3, clips);
    store().setString("saveFxNew0", record.toText());

    CRole* restored = washedCustomer();
    restored->huanyuanFxNew("", 0, restored);
    // The tag has to be read after the restore, which is what sets it.
    restored->setShiPin(restored->tag());
    EXPECT_EQ(restored->toRecord(restored->getzaoXing(), restored->getFaqia()), record);
    CRole* copy = newCustomer();
    copy->copyFromRole(m_role, &clips, nullptr);

    const auto pictureOf = [](CRole* role) {
        // Both customers get the same size, so the snapshots cover the same area and can be
        // compared pixel by pixel.
        role->setSize({720, 1280});
        return engine::snapshot(*role).pixels;
    };
    EXPECT_TRUE(pictureOf(restored) == pictureOf(m_role));
    EXPECT_TRUE(pictureOf(copy) == pictureOf(m_role));
}

TEST_F(Look, NoValueInAnyFieldAsksForAMissingPictureOrAStraySlot) {
    // The full record has 86 fields. Counted from 0, 41 to 46 say which pieces are braided, 47 to
    // 52 are layers, 53 to 58 braid levels, 59 to 64 clips and 65 to 85 gradients.
    const std::vector<int> valid = parseIntegers(kFullRecord, '/', 86);
    for (const int odd : {INT_MIN, -1, 0, 8, 100, INT_MAX}) {
        // 400 fields are far more than a record has, so surplus ones are tried too.
        std::vector<int> fields(400, odd);
        m_role->tihuanFxNew(m_role, joinIntegers(fields, '/'));
        // The same with real braids, which is when their levels and clips count.
        std::copy(&valid[41], &valid[47], &fields[41]);
        m_role->tihuanFxNew(m_role, joinIntegers(fields, '/'));
        // Fields 42 and 44 are the two set flags, for the back-right and the right piece. Whatever
        // the unusable level, both braids must end up at slot 1.
        ASSERT_EQ(m_role->braids().size(), 2);
        for (const CHair* plait : m_role->braids())
            EXPECT_EQ(plait->clipSlot(), 1) << odd;
    }
}

TEST_F(Look, AStoredLayerOrAccessoryThatFitsNoPieceDoesNoHarm) {
    std::vector<int> fields = parseIntegers(kFullRecord, '/', 86);
    fields[0] = maxHairLength(kHairLayerTop);
    // Field 47 is the layer of the back piece. It claims the top layer here, yet the picture must
    // still be one of the back pictures.
    fields[47] = kHairLayerTop;
    // This accessory number is also the first clip tag, so clipAt(0) must not return the
    // accessory.
    fields[30] = kClipTagBase;
    m_role->tihuanFxNew(m_role, joinIntegers(fields, '/'));
    m_role->setShiPin(m_role->tag());
    EXPECT_EQ(m_role->getHairBack()->picture(), "hair1/A4_below_a_4.png");
    EXPECT_EQ(m_role->clipAt(0), nullptr);
}

TEST_F(Look, AClipIsWornOnlyWhereABraidOfItsSideAndLevelHangs) {
    // The back-right braid is of level 3 and the right one of level 2, both on the mirrored side.
    std::vector<int> fields = parseIntegers(kFullRecord, '/', 86);
    // Puts clip 4 in all six slots. Each slot then has a clip node, and those without a matching
    // braid are transparent, not absent.
    std::fill(&fields[59], &fields[65], 4);
    m_role->tihuanFxNew(m_role, joinIntegers(fields, '/'));
    for (int slot = 0; slot < kClipSlotCount; ++slot)
        EXPECT_EQ(m_role->clipAt(slot)->opacity(), slot == 1 || slot == 3 ? 255 : 0) << slot;
}

TEST_F(Look, AnAccessoryIsNeverTakenForTheOverlayWithTheSameTag) {
    m_role->showZaoxingNum(5, "a60d0b");
    m_role->setShiPin(m_role->getZaoXing2()->tag());
    // The accessory now shares its tag with the overlay and is drawn before it, so a search by tag
    // alone could meet it first.
    m_role->getshiPin()->setZ(-1);
    CRole* copy = newCustomer();
    copy->copyFromRole(m_role, nullptr, nullptr);
    EXPECT_EQ(copy->getZaoXing2()->picture(), "zaoxing/5.png");
}

TEST_F(Look, WithoutAUsableRecordSheGetsAPreset) {
    for (const char* text : {"", "0", "garbled/1"}) {
        store().setString("saveFxNew0", text);
        braid(m_role->getHairLeft())->recolor(kRed);
        m_role->huanyuanFxNew("", 0, m_role);
        // The braid and the red dye put on just before must both be gone, and the hair under the
        // braid must show again.
        EXPECT_EQ(m_role->toRecord(0, {}).pieces, HairstyleRecord::preset(0).pieces) << text;
        EXPECT_EQ(m_role->getHairLeft()->opacity(), 255);
    }
    m_role->huanyuanFxNew("", 5, m_role);
    EXPECT_EQ(m_role->getZaoXing1()->picture(), "zaoxing/7.png");
    EXPECT_EQ(m_role->getHairTopRight()->picture(), "hair1/A6_top_a_4.png");
    EXPECT_EQ(m_role->tag(), 4);
}

TEST_F(Look, SteppingOverEmptiedSlotsEnds) {
    CGlobalData::getInstance().setCreateFx(3);
    store().setString("saveFx1", "0");
    store().setString("saveFx2", kOldestRecord);
    // Slot 1 is marked empty with 0, so the step goes on to slot 2, whose accessory is 9. Once
    // slot 2 is emptied as well, the search must stop and leave the tag at 0.
    m_role->huanyuanFx("right", 1, m_role);
    EXPECT_EQ(m_role->tag(), 9);

    store().setString("saveFx2", "0");
    m_role->huanyuanFx("right", 1, m_role);
    EXPECT_EQ(m_role->tag(), 0);
}

TEST_F(Look, HiddenHairComesBackAsItWas) {
    m_role->tihuanFxNew(m_role, kFullRecord);
    m_role->setShiPin(1);
    const auto opacities = [this] {
        std::vector<int> all;
        for (const Node* part : m_role->children())
            all.push_back(part->visible() ? part->opacity() : 0);
        return all;
    };
    const std::vector<int> before = opacities();
    // This call comes before the fade-out, while the opacities are still those to return to. Parts
    // that were transparent before must be so again, so a fade-in to 255 for all would fail.
    m_role->setNumFxOp();
    m_role->setfxFadeOut();
    EXPECT_EQ(std::ranges::count(opacities(), 255), 2) << "only her body and her face";
    m_role->setfxFadeIn();
    EXPECT_EQ(opacities(), before);
}

TEST_F(Look, EachPieceAndTheAccessoryCountAlike) {
    CRole* target = washedCustomer();
    EXPECT_EQ(m_role->compareWithRole(target), 1);
    m_role->setShiPin(5);
    // Six pieces and the accessory make seven equal shares, and here the accessory differs.
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 6.0f / 7);

    target->setShiPin(5);
    m_role->getHairLeft()->setHairLength(2, true, true);
    // A wrong length costs a quarter of the piece's share: 6 + 0.75. A braid that the target
    // lacks, below, costs the whole share.
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 6.75f / 7);
    braid(m_role->getHairLeft());
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 6.0f / 7);

    m_role->getZangTouFa()->setVisible(false);
    EXPECT_EQ(m_role->compareWithRole(target), 0);
}

TEST_F(Look, AnUpdoCountsInPlaceOfThePiecesItHides) {
    CRole* target = washedCustomer();
    target->showZaoxingNum(4, "a60d0b");
    // With this updo in the target four parts are scored instead of seven, and the updo is the one
    // that is absent.
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 3.0f / 4);
    m_role->showZaoxingNum(4, "0a3eab");
    // The right updo in the wrong colour earns half of its share. A differing gradient costs the
    // same half further down.
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 3.5f / 4);
    m_role->showZaoxingNum(4, "a60d0b");
    EXPECT_EQ(m_role->compareWithRole(target), 1);
    target->getZaoXing1()->recolor(kRed, kBlue);
    EXPECT_FLOAT_EQ(m_role->compareWithRole(target), 3.5f / 4);
}

} // namespace
