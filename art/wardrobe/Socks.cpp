/*
 * Turns a table of sock designs into wardrobe pieces. Each row holds a theme, a height and two
 * functions, one that picks the fabric and one that trims the top. wear() draws a row on both legs
 * and show() draws it as a loose pair, while socks() binds the row to both. Colours arrive only
 * when a piece is drawn, so one row serves every colourway.
 */
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

/// Tights begin under the leotard's hem.
constexpr double kTightsTop = 70;

// `top` is a height on the model, where y grows downwards, so a smaller number means a longer
// sock. Plain function pointers let the table stay constexpr.
struct Sock {
    Theme theme;
    double top;
    Fabric (*knit)(const Colorway&);
    /// Trims the top, which runs along `edge`.
    void (*cuff)(Canvas&, const Path& edge, const Colorway&);
};

// The centre of the bounding box, which need not lie on a curved edge.
Vec middleOf(const Path& edge) {
    return edge.bounds().center();
}

void frilledCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    // The lower frill goes first, so that the upper one covers its gathered top.
    frill(c, edge.moved(0, 5), 14, colors.main);
    frill(c, edge, 12, colors.trim);
    bow(c, middleOf(edge) + Vec{0, 2}, 8, colors.accent);
}

void bowCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    lace(c, edge.moved(0, -2), 3.6, kLinen);
    band(c, edge.moved(0, 2), 4, colors.main);
    satinBow(c, middleOf(edge) + Vec{0, 3}, 15, colors.main);
}

void sportsCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    band(c, edge, 4, colors.main);
    c.stroke(edge.moved(0, 9), colors.accent, 3);
    c.stroke(edge.moved(0, 16), colors.main, 3);
    star(c, middleOf(edge) + Vec{0, 34}, 8, colors.main);
}

void furCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    fur(c, edge, 13, colors.trim);
}

void flowerCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    const Vec middle = middleOf(edge);
    // The middle leaf comes last and overlaps the other two. They lean outwards: for 17 the leaf
    // runs from 6.8 at its foot to 22.1 at its tip.
    for (const double x : {-17, 17, 0})
        cloth(c, leafShape(middle + Vec{x * 0.4, 14}, middle + Vec{x * 1.3, -14}, 15), {colors.main});
    band(c, edge.moved(0, 8), 3, colors.accent);
    flower(c, middle + Vec{0, 8}, 9, kLinen);
}

void ribbedCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    const Box top = edge.bounds();
    // The cuff reaches from 3 above the edge to 11 below it, which leaves 3 free at both ends of
    // the 8 long ribs.
    cloth(c, rect({top.x - 1, top.y - 3, top.w + 2, 14}, 4), {colors.accent});
    for (const Vec rib : line(top.at(0.1, 0), top.at(0.9, 0)).points(7))
        c.stroke(line(rib, rib + Vec{0, 8}), foldOf(colors.accent), 0.9);
}

void pearlCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    lace(c, edge.moved(0, 3), 3.6, colors.trim);
    beads(c, edge, 2.6, colors.main);
}

void starCuff(Canvas& c, const Path& edge, const Colorway& colors) {
    band(c, edge, 6, colors.main);
    star(c, middleOf(edge) + Vec{0, 2}, 11);
}

// Keep the size equal to the number of rows: a missing row would compile, but leave null functions
// to be called.
constexpr std::array<Sock, 9> kSocks{{
    {Theme::Sweetheart, 338,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Dots, k.main, 10};
     },
     frilledCuff},
    {Theme::Cupcake, 204,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Stripes, k.accent, 22};
     },
     bowCuff},
    {Theme::Sailor, 262, [](const Colorway& k) { return Fabric{k.trim}; }, sportsCuff},
    {Theme::Winter, kTightsTop,
     [](const Colorway& k) {
         return Fabric{k.main.lighter(0.25), Print::Snow, k.trim, 22};
     },
     furCuff},
    {Theme::Fairy, 256,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Blossoms, kWhite, 17, k.main};
     },
     flowerCuff},
    {Theme::School, 256,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Argyle, k.main, 18};
     },
     ribbedCuff},
    {Theme::Ballet, kTightsTop,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Sequins, kWhite, 14, k.main.lighter(0.3)};
     },
     pearlCuff},
    {Theme::Playtime, 300,
     [](const Colorway& k) {
         return Fabric{k.main.lighter(0.3), Print::Hearts, k.trim, 15};
     },
     ribbedCuff},
    {Theme::PopStar, 196,
     [](const Colorway& k) {
         return Fabric{k.trim, Print::Stars, kWhite, 20, k.trim.lighter(0.5)};
     },
     starCuff},
}};

void wear(const Sock& sock, Canvas& c, const Colorway& colors) {
    const Path edge = acrossLeg(sock.top);
    // A level edge sags by 2 here, half of the control point's 4.
    const Path dipped = Path().moveTo(edge.steps().front().to).quadTo(middleOf(edge) + Vec{0, 4}, edge.current());
    c.bothSides(0, [&] {
        c.clip(rect({-90, sock.top, 90, 400}), [&] {
            // Bends the pattern round the leg: it stays put at x = -28 and rises by 3.2 at 20 to
            // either side.
            cloth(c, legShape(), sock.knit(colors), [](Vec flat) {
                return flat + Vec{0, -0.008 * (flat.x + 28) * (flat.x + 28)};
            });
        });
        // Tights get no cuff on the model, because the leotard hides their top. Their cuffs appear
        // only in show().
        if (sock.top > kTightsTop)
            sock.cuff(c, dipped, colors);
    });
}

/// A pair from the side, which is how a child knows a sock.
void show(const Sock& sock, Canvas& c, const Colorway& colors) {
    // Shrinks differences in length to a fifth, so that all fit an icon: a top of 338 gives -46.4,
    // and tights at 70 give -100.
    const double top = -34 - (400 - sock.top) * 0.2;
    const Path shape = Path()
                           .moveTo({-17, top})
                           .lineTo({17, top})
                           .join("M15 -6 C22 10 16 20 4 24 L-26 38 C-46 44 -54 20 -36 12 L-20 3 Q-15 -2 -15 -12")
                           .close();
    for (const Vec place : {Vec{-16, -4}, {22, 6}}) {
        c.at(place, 1, place.x * -0.25, [&] {
            cloth(c, shape, sock.knit(colors));
            // Toe and heel patches. The clip cuts the circles to the sock's outline.
            c.clip(shape, [&] { c.fill(circle({-46, 30}, 17) + circle({19, 17}, 14), colors.main.alpha(0.85)); });
            sock.cuff(c, Path("M-17 0 Q0 4 17 0").moved(0, top), colors);
        });
    }
}

} // namespace

Rail socks() {
    Rail rail;
    // bind_front copies the row into both designs.
    for (const Sock& sock : kSocks)
        rail.push_back({sock.theme, std::bind_front(wear, sock), std::bind_front(show, sock)});
    return rail;
}

} // namespace art
