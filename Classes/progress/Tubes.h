#pragma once

/// One colour tube. Its slots are numbered from 1.
struct Tube {
    int madeUnits = 0;
    int usableUnits = 0;
    int colorIndex = 0; ///< into the hair colour table
    int shade = 0;      ///< brightness shift in percent
};

/// Points the tube accessors of CGlobalData at one slot for as long as it lives.
///
/// The stored selector is also the number of tubes, so it must be back in place before the frame's writes reach
/// the disk. Only ever make one as a local variable.
class ScopedTubeSelector final {
public:
    explicit ScopedTubeSelector(int slot);
    ~ScopedTubeSelector();
    ScopedTubeSelector(const ScopedTubeSelector&) = delete;
    ScopedTubeSelector& operator=(const ScopedTubeSelector&) = delete;

private:
    int m_previous;
};

/// The number of slots in use, never negative. Not to be asked while a slot is selected.
int tubeCount();

/// A stored colour that is not in the hair colour table reads as 0.
Tube readTube(int slot);
void writeTube(int slot, const Tube& tube);

/// Puts a tube into a new last slot, or into the very last when a damaged count leaves none, and returns that slot.
int appendTube(const Tube& tube);

/// Drops the tubes that are used up, closes the gaps and makes every unit usable again. Returns the new count.
int tidyTubes();
