#pragma once

#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"

// The parts that garments are put together from, each in its place on the model. Draw from the hem upwards.
namespace art {

/// The cut of a skirt, or of one of its tiers.
struct Skirt {
    double hem = 150;   ///< The height at which its sides end.
    double width = 110; ///< From the middle to either side, there.
    double bell = 0.5;  ///< 0 falls straight, 1 is a dome, and below 0 it flares late, like a trumpet.
    int folds = 7;
    double ripple = 9; ///< How far the folds push the hem down.
    double dip = 18;   ///< How much lower the hem is in front.
    double slant = 0;  ///< And on the right.
    double top = -50;
    double waist = 39;

    /// `across` runs from -1 on the left to 1 on the right, and `down` from 0 at the waist to 1 at the hem.
    Vec at(double across, double down) const;
    /// A line round it, which follows the folds.
    Path round(double down, double from = -1, double to = 1) const;
    /// A line down it.
    Path along(double across, double from = 0, double to = 1) const;
    Path outline() const;
    /// Where the valley between two folds lies: 0 is the left side, and `folds` the right.
    double valley(double number) const;
};

/// Gathered into soft folds.
void skirt(Canvas& c, const Skirt& cut, const Fabric& fabric);
void pleatedSkirt(Canvas& c, const Skirt& cut, const Fabric& fabric);
/// One pointed petal for each fold.
void petalSkirt(Canvas& c, const Skirt& cut, const Fabric& fabric);
/// The inside of the back, which shows under a hem that is raised in front. It passes behind the legs.
void train(Canvas& c, const Skirt& cut, const Fabric& fabric);

enum class Neck { High, Round, Scoop, Square, Sweetheart };

/// From left to right.
Path neckline(Neck neck);
void bodice(Canvas& c, Neck neck, const Fabric& fabric);
/// A belt of ribbon at this height.
void sash(Canvas& c, Color color, double width = 14, double y = -51);
void roundCollar(Canvas& c, Color color);

void puffSleeves(Canvas& c, const Fabric& fabric, Color cuff, double size = 1);
void shortSleeves(Canvas& c, const Fabric& fabric, Color cuff);
void flutterSleeves(Canvas& c, Color upper, Color lower);
void longSleeves(Canvas& c, const Fabric& fabric, double ease = 5);
/// A line across the forearm, `along` of the way from the elbow. A frill on it hangs towards the hand.
Path cuffLine(const Arm& arm, double halfWidth, double along = 0.94);
/// Long gloves without fingers.
void mitts(Canvas& c, Color color);

} // namespace art
