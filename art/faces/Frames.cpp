/*
 * Registers the pictures of every customer with the Studio: her body in two pieces, and her face
 * split into head, pupils, lids, brows and mouths. The face parts share kFaceArea, so they line up
 * when laid over each other. The static kAssets hands addCustomers over.
 */
#include "art/core/Studio.h"
#include "art/faces/Face.h"

namespace art {
namespace {

constexpr Box kFaceArea = Box::around({0, 280}, 344, 464);
constexpr Box kBodyArea = Box::around({0, 420}, 490, 620);
// Begins where kBodyArea ends, and both are cut from the same painter, so the two pictures join
// into one body.
constexpr Box kLapArea{kBodyArea.x, kBodyArea.bottom(), kBodyArea.w, 260};

struct LidFrame {
    int number;
    double openness;
    bool worried;
};
constexpr std::array<LidFrame, 6> kLidFrames{
    {{4, 1, false}, {5, 0.58, false}, {6, 0, false}, {7, 0.28, false}, {8, 1, true}, {9, 0.55, true}}};

void addCustomer(Studio& studio, int customer) {
    const Features& face = featuresOf(customer);
    const auto part = [&](int number, const Painter& painter) {
        studio.cutout(numbered("roleaniNew/js#_#.png", customer, number), kFaceArea, painter);
    };
    const auto body = [=](Canvas& c) { drawBody(c, customer); };
    studio.cutout(numbered("roleaniNew/js#_1.png", customer), kBodyArea, body);
    studio.cutout(numbered("roleaniNew/js#_1_1.png", customer), kLapArea, body);
    // The painters capture by value, so each holds its own copy of the features and does not
    // depend on this function's locals.
    part(2, [=](Canvas& c) { drawHead(c, face); });
    part(3, [=](Canvas& c) { drawPupils(c, face); });
    for (const LidFrame lid : kLidFrames)
        part(lid.number, [=](Canvas& c) { drawEyelids(c, face, lid.openness, lid.worried); });
    part(10, [=](Canvas& c) { drawBrows(c, face); });
    part(11, [=](Canvas& c) { drawBrows(c, face, true); });
    part(12, [=](Canvas& c) { drawMouth(c, face, Mouth::Laughing); });
    part(13, [=](Canvas& c) { drawMouth(c, face, Mouth::Smiling); });
    part(14, [=](Canvas& c) { drawMouth(c, face, Mouth::Pouting); });
}

void addCustomers(Studio& studio) {
    for (int customer = 1; customer <= kCustomerCount; ++customer)
        addCustomer(studio, customer);
}

const Assets kAssets(addCustomers);

} // namespace
} // namespace art
