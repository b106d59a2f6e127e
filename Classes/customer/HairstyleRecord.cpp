/*
 * Converts a hairstyle to and from its stored text, a flat row of 86 integers whose positions are
 * fixed by the constants below. parse splits the text, lets completed fill in what an older record
 * lacks, and then reads each piece while forcing its values into range. toText writes the same
 * positions back without checking them. The two share the index constants, so moving a field would
 * misread looks that are already stored.
 */
#include "Classes/customer/HairstyleRecord.h"

#include "Classes/customer/Updo.h"
#include "Classes/mycode/Text.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char kSeparator = '/';
constexpr std::size_t kFieldCount = 86;
constexpr std::size_t kColorFields = 3;
constexpr int kAbsent = -1;

using Fields = std::array<int, kFieldCount>;

/// The first records had five pieces. The back-right one, like all that came later, was added at the end.
struct PieceFields {
    std::size_t length;
    std::size_t thinned;
    std::size_t type;
    std::size_t color;
};
// Columns are length, thinned, type and the first of three colour channels. Five pieces share
// fields 0 to 29, grouped by property: lengths at 0 to 4, thinned at 5 to 9, types at 10 to 14,
// then the colours. The back-right piece sits apart at 35 to 40.
constexpr std::array<PieceFields, kHairPieceCount> kPieceFields{
    {{0, 5, 10, 15}, {35, 36, 37, 38}, {1, 6, 11, 18}, {2, 7, 12, 21}, {3, 8, 13, 24}, {4, 9, 14, 27}}};

constexpr std::size_t kAccessoryField = 30;
constexpr std::size_t kUpdoField = 31;
constexpr std::size_t kUpdoColorField = 32;
constexpr std::size_t kUpdoGradientField = 83;

// Each of these begins a row with one entry for each piece, or for each clip slot.
constexpr std::size_t kBraidedFields = 41;
constexpr std::size_t kLayerFields = 47;
constexpr std::size_t kBraidLevelFields = 53;
constexpr std::size_t kClipFields = 59;
constexpr std::size_t kGradientFields = 65;

/// Channels wrap, so an absent colour is white.
Rgb readColor(const Fields& fields, std::size_t first) {
    return {static_cast<std::uint8_t>(fields[first]), static_cast<std::uint8_t>(fields[first + 1]),
            static_cast<std::uint8_t>(fields[first + 2])};
}

void writeColor(Fields& fields, std::size_t first, Rgb color) {
    fields[first] = color.r;
    fields[first + 1] = color.g;
    fields[first + 2] = color.b;
}

// An out-of-range value gives the fallback, not the nearest limit: braid level 9 becomes 2, not 4.
int withinOr(int value, int lowest, int highest, int fallback) {
    return value >= lowest && value <= highest ? value : fallback;
}

/// All the fields of a record of any age: a back-right piece that it lacks is the back piece again.
Fields completed(const std::vector<int>& values) {
    const PieceFields& back = kPieceFields[0];
    const PieceFields& backRight = kPieceFields[1];
    Fields fields;
    fields.fill(kAbsent);
    // These zeros are not kAbsent, so a record that ends right after the back-right type, with 38
    // values, keeps a black piece there and does not inherit the back colour.
    std::fill_n(&fields[backRight.color], kColorFields, 0);
    std::ranges::copy(values, fields.begin());

    const auto inherit = [&](std::size_t field, std::size_t from) {
        // The size test is needed besides kAbsent: in a record of 37 values or fewer the
        // back-right colour holds the zeros from above, and only this test replaces them with the
        // back colour.
        if (values.size() <= backRight.type || fields[field] == kAbsent)
            fields[field] = fields[from];
    };
    inherit(backRight.length, back.length);
    inherit(backRight.thinned, back.thinned);
    inherit(backRight.type, back.type);
    for (std::size_t channel = 0; channel < kColorFields; ++channel)
        inherit(backRight.color + channel, back.color + channel);
    return fields;
}

PieceLook readPiece(const Fields& fields, std::size_t piece) {
    const PieceFields& at = kPieceFields[piece];
    PieceLook look;
    look.layer = kHairPieceLayers[piece];
    // Records that end before the braid fields have kAbsent here. Their pieces keep the usual
    // layer and the default braid values, as only this first entry is tested for the whole row.
    if (fields[kBraidedFields] >= 0) {
        look.braided = fields[kBraidedFields + piece];
        look.layer = withinOr(fields[kLayerFields + piece], kHairLayerBelow, kHairLayerTop, look.layer);
        look.braidLevel = withinOr(fields[kBraidLevelFields + piece], kMinBraidLevel, kMaxBraidLevel, kMinBraidLevel);
    }
    // The piece is drawn in its usual layer and its braid in the stored one: both need a picture of this length.
    const int longest = std::min(maxHairLength(kHairPieceLayers[piece]), maxHairLength(look.layer));
    look.length = std::clamp(fields[at.length], kMinHairLength, longest);
    look.thinned = fields[at.thinned] != 0;
    look.type = withinOr(fields[at.type], kHairTypeNatural, kHairTypeCurly, kHairTypeNatural);
    look.color = readColor(fields, at.color);
    look.gradient = readColor(fields, kGradientFields + kColorFields * piece);
    return look;
}

void writePiece(Fields& fields, std::size_t piece, const PieceLook& look) {
    const PieceFields& at = kPieceFields[piece];
    fields[at.length] = look.length;
    fields[at.thinned] = look.thinned ? 1 : 0;
    fields[at.type] = look.type;
    writeColor(fields, at.color, look.color);
    fields[kBraidedFields + piece] = look.braided;
    fields[kLayerFields + piece] = look.layer;
    fields[kBraidLevelFields + piece] = look.braidLevel;
    writeColor(fields, kGradientFields + kColorFields * piece, look.gradient);
}

} // namespace

std::optional<HairstyleRecord> HairstyleRecord::parse(std::string_view text) {
    const std::vector<int> values = parseIntegers(text, kSeparator, kFieldCount);
    // At least 31 values are required, which covers the five original pieces and the accessory.
    // Everything after that may be missing.
    if (values.size() <= kAccessoryField)
        return std::nullopt;
    const Fields fields = completed(values);
    HairstyleRecord record;
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece)
        record.pieces[piece] = readPiece(fields, piece);
    // A missing clip field is -1, which is out of range and so becomes 0, an empty slot. The updo
    // below works the same way.
    for (std::size_t slot = 0; slot < kClipSlotCount; ++slot)
        record.clips[slot] = withinOr(fields[kClipFields + slot], 1, kClipKindCount, 0);
    // It becomes a tag among those of the braids and clips.
    record.accessory = std::clamp(fields[kAccessoryField], 0, kShiPinCount);
    record.updo = withinOr(fields[kUpdoField], 1, kUpdoCount, 0);
    record.updoColor = readColor(fields, kUpdoColorField);
    record.updoGradient = readColor(fields, kUpdoGradientField);
    return record;
}

std::string HairstyleRecord::toText() const {
    // The pieces, clips, accessory and updo together fill all 86 fields, so a record written here
    // never needs completed to fill a gap.
    Fields fields{};
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece)
        writePiece(fields, piece, pieces[piece]);
    std::ranges::copy(clips, &fields[kClipFields]);
    fields[kAccessoryField] = accessory;
    fields[kUpdoField] = updo;
    writeColor(fields, kUpdoColorField, updoColor);
    writeColor(fields, kUpdoGradientField, updoGradient);
    return joinIntegers(fields, kSeparator);
}

std::string finishedLookKey(int slot) {
    return format("saveFxNew%d", slot);
}

std::string savedHairstyleKey(int slot) {
    return format("saveFx%d", slot);
}
