/*
 * Reads pair kerning straight from the bytes of a GPOS table. The constructor walks the lookup
 * list once and keeps the positions of the pair subtables, in table order. `Between` asks them in
 * that order, and the first that gives an answer ends the search. `Adjustment` finds the left
 * glyph in the coverage first, then takes the value from a sorted pair list or from a matrix of
 * glyph classes.
 */
#include "platform/shared/PairKerning.h"

#include <bit>

// The numbers added to offsets are the places of fields in the structures that OpenType lays down.

namespace platform {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasXAdvance = 4;
constexpr std::size_t kRangeRecordSize = 6;
constexpr std::size_t kMaxSubtables = 256;

// A value record holds a 16-bit field for each bit set in its format: format 5 (binary 101) takes
// 4 bytes, format 0 none.
std::size_t ValueSize(unsigned format) {
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : m_table(std::move(table)) {
    const Offset lookups = Follow(0, 8);
    for (unsigned i = 0; i < Word(lookups); ++i) {
        const Offset lookup = Follow(lookups, 2 + 2 * i);
        for (unsigned j = 0; j < Word(lookup + 4) && j < kMaxSubtables; ++j) {
            Offset subtable = Follow(lookup, 6 + 2 * j);
            unsigned type = Word(lookup);
            // An extension only wraps a subtable of another type. The real type and a 32-bit
            // offset, counted from the wrapper's own start, take the place of the outer ones.
            if (type == kExtensionLookup) {
                type = Word(subtable + 2);
                subtable += Word(subtable + 4) << 16 | Word(subtable + 6);
            }
            if (type == kPairLookup && m_subtables.size() < kMaxSubtables) m_subtables.push_back(subtable);
        }
    }
}

int PairKerning::Between(unsigned leftGlyph, unsigned rightGlyph) const {
    for (const Offset subtable : m_subtables) {
        // An adjustment of 0 is an answer too and keeps later subtables from being asked.
        if (const auto adjustment = Adjustment(subtable, leftGlyph, rightGlyph)) return *adjustment;
    }
    return 0;
}

unsigned PairKerning::Word(Offset at) const {
    return at + 1 < m_table.size() ? m_table[at] << 8 | m_table[at + 1] : 0;
}

// A binary search over the half-open span from `low` to `high`. The count stands at `list` and the
// records follow it; a count of 0 finds nothing.
std::optional<PairKerning::Offset> PairKerning::FindRecord(Offset list, Offset recordSize, bool isRange,
                                                           unsigned glyph) const {
    for (unsigned low = 0, high = Word(list); low < high;) {
        const unsigned middle = (low + high) / 2;
        const Offset record = list + 2 + middle * recordSize;
        if (glyph < Word(record)) {
            high = middle;
        } else if (glyph > Word(isRange ? record + 2 : record)) {
            low = middle + 1;
        } else {
            return record;
        }
    }
    return std::nullopt;
}

std::optional<unsigned> PairKerning::CoverageIndex(Offset coverage, unsigned glyph) const {
    const bool hasRanges = Word(coverage) == 2;
    const auto record = FindRecord(coverage + 2, hasRanges ? kRangeRecordSize : 2, hasRanges, glyph);
    if (!record) return std::nullopt;
    // A range stores the index of its first glyph: with 10 to 20 starting at index 5, glyph 12
    // gets 7. In a plain list the index is the place itself, so a record at `coverage + 8` gives
    // 2.
    return hasRanges ? Word(*record + 4) + glyph - Word(*record) : static_cast<unsigned>(*record - coverage - 4) / 2;
}

unsigned PairKerning::GlyphClass(Offset classes, unsigned glyph) const {
    if (Word(classes) == 2) {
        const auto record = FindRecord(classes + 2, kRangeRecordSize, true, glyph);
        return record ? Word(*record + 4) : 0;
    }
    const unsigned first = Word(classes + 2);
    // The first test keeps the unsigned subtraction from wrapping. Glyphs outside the array belong
    // to class 0.
    return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * (glyph - first)) : 0;
}

std::optional<int> PairKerning::Adjustment(Offset subtable, unsigned leftGlyph, unsigned rightGlyph) const {
    const unsigned format = Word(subtable + 4);
    const auto index = CoverageIndex(Follow(subtable, 2), leftGlyph);
    if (!index || !(format & kHasXAdvance)) return std::nullopt;

    // Each entry holds values for both glyphs. Only the left one's is read, but the step must span
    // both.
    const Offset valuesSize = ValueSize(format) + ValueSize(Word(subtable + 6));
    Offset values = 0;
    if (const bool listsPairs = Word(subtable) == 1; listsPairs) {
        const auto pair = FindRecord(Follow(subtable, 10 + 2 * *index), 2 + valuesSize, false, rightGlyph);
        if (!pair) return std::nullopt;
        values = *pair + 2;
    } else {
        const Offset row = GlyphClass(Follow(subtable, 8), leftGlyph);
        const Offset column = GlyphClass(Follow(subtable, 10), rightGlyph);
        // With 3 columns, row 2 and column 1 make entry 7; at 2 bytes each it lies 14 bytes past
        // the 16-byte header.
        values = subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize;
    }
    // Fields with lower format bits come before the advance, so format 5 skips 2 bytes. The cast
    // restores the sign: 0xFFCE is -50.
    return static_cast<std::int16_t>(Word(values + ValueSize(format & (kHasXAdvance - 1))));
}

}  // namespace platform
