#pragma once

#include "Classes/mycode/Prelude.h"

inline constexpr const char* kPickerPanelPicture = "common/renwujiemian_1_4.png";

/// The scrolling column of entries that fills a picker panel. It places itself in the panel's middle.
class PickerList final : public ScrollView {
public:
    explicit PickerList(int rowCount);

    /// Adds the empty entry of `row`, 0 being the top one. The click receives the entry.
    Button* addEntry(int row, int tag, Callback onClick);
    /// The middle of that entry.
    Vec2 rowPosition(int row) const;
};
