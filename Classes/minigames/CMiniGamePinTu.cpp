/*
 * Plays a sliding puzzle by dragging tiles. initGame deals a PuzzleRound, cuts a random picture
 * into tiles and lays a faint copy behind them. TouchBegin picks a tile, TouchMoved turns the drag
 * into a direction, and slideTile asks the round to make the move before it animates anything.
 * m_moveReady, cleared by initGame and by each slide, keeps new touches out meanwhile.
 */
#include "Classes/minigames/CMiniGamePinTu.h"

#include "Classes/mycode/Tools.h"

#include <cmath>

namespace {

constexpr int kSide = SlidingPuzzle::kSide;
constexpr int kPictureCount = 5;
constexpr int kGuideOpacity = 80;
constexpr float kWaitSeconds = 3;
constexpr float kSlideSeconds = 0.12f;
constexpr float kShortestDrag = 10;

Vec2 columnAndRow(int index) {
    return {index % kSide, index / kSide};
}

int directionOf(float drag) {
    // A drag of 10 or less either way gives 0; 25 gives 1 and -25 gives -1.
    if (std::abs(drag) <= kShortestDrag)
        return 0;
    return drag > 0 ? 1 : -1;
}

} // namespace

CMiniGamePinTu::CMiniGamePinTu() {
    m_isTimed = false;
    listen({.began = [this](const Touch& touch) { return TouchBegin(touch); },
            .moved = [this](const Touch& touch) { TouchMoved(touch); },
            .ended = [this](const Touch&) { TouchEnded(); }});
}

void CMiniGamePinTu::initGame() {
    CMiniGame::initGame();
    m_moveReady = false;
    m_selectedPiece.reset();
    timers().after("moveReady", kWaitSeconds, [this] { m_isMoveEndUp(); });

    // The draw gives 0 to 4, so the pictures are temp1.jpg to temp5.jpg.
    const Frame picture = vkt_GetSpriteFrame(format("temp%d.jpg", randomBelow(kPictureCount) + 1));
    engine::seedRandom(static_cast<unsigned>(wallTime()));
    m_round = PuzzleRound(SlidingPuzzle::deal());
    m_score = m_round.score();
    removeChildren();
    addTiles(picture);
}

void CMiniGamePinTu::addTiles(const Frame& picture) {
    // Truncated so that the parts are cut at whole units; a remainder of the picture's width is
    // left out.
    const float side = std::trunc(picture.size().width / kSide);
    const float offset = std::trunc((windowSize().width - picture.size().width + std::trunc(side / 2)) / 2);
    const Vec2 firstCell = perVec2(0.5f, 0.33f) + Vec2(offset - 1.5f * side, 0);

    for (int piece = 0; piece < SlidingPuzzle::kCellCount; ++piece) {
        // The gap gets no tile, which is why TouchBegin tests the pointer before using it.
        if (piece == SlidingPuzzle::kGap)
            continue;
        Frame part = picture;
        // The piece number says where the part is cut from the picture, while cellOf says where it
        // lies now.
        part.rect = Rect(picture.rect.origin() + columnAndRow(piece) * side, {side, side});
        Sprite* tile = add(make<Sprite>(std::move(part)));
        tile->setName(toStr(piece));
        tile->setPosition(firstCell + columnAndRow(puzzle().cellOf(piece)) * side);
        m_tiles[piece] = tile;
        noteCell(piece);
    }

    Sprite* guide = add(make<Sprite>(picture), -1);
    // Centred on cell (1, 1), which is the middle of the grid only with three cells to a side.
    guide->setPosition(firstCell + Vec2(side, side));
    guide->setOpacity(kGuideOpacity);
}

void CMiniGamePinTu::noteCell(int piece) {
    const int cell = puzzle().cellOf(piece);
    m_tiles[piece]->setTag(cell % kSide);
    m_tiles[piece]->setZ(cell / kSide);
}

bool CMiniGamePinTu::TouchBegin(const Touch& touch) {
    if (!m_isStarted || !m_moveReady)
        return false;
    for (const int piece : puzzle().cells()) {
        if (m_tiles[piece] && m_tiles[piece]->contains(touch.location)) {
            m_selectedPiece = piece;
            return true;
        }
    }
    return false;
}

void CMiniGamePinTu::TouchMoved(const Touch& touch) {
    if (!m_selectedPiece)
        return;
    const Vec2 drag = touch.location - touch.start;
    // The longer axis wins and a tie counts as vertical, so a tile never slides diagonally.
    if (std::abs(drag.x) > std::abs(drag.y))
        slideTile(*m_selectedPiece, directionOf(drag.x), 0);
    else
        slideTile(*m_selectedPiece, 0, directionOf(drag.y));
}

void CMiniGamePinTu::slideTile(int piece, int columns, int rows) {
    // The round moves the piece first, and a refused move changes nothing here. noteCell then
    // reads the new cell, so it must come after.
    if (!m_round.move(piece, columns, rows))
        return;
    noteCell(piece);
    m_moveReady = false;
    Sprite& tile = *m_tiles[piece];
    // Tiles are square, so the width serves as the step in both directions.
    tile.run(act::sequence(
        {act::moveBy(kSlideSeconds, Vec2(columns, rows) * tile.width()), act::call([this] { m_isMoveEndUp(); })}));

    // Set at once, not after the slide, so the frame may learn of the end while the last tile is
    // still moving.
    m_score = m_round.score();
    m_isOver = m_round.isOver();
}
