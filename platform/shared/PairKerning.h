#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// The kerning pairs of an OpenType GPOS table. FreeType reads only the older "kern" table, which our fonts lack.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(std::vector<std::uint8_t> table);

    /// What is added to the left glyph's advance, in font units.
    int Between(unsigned leftGlyph, unsigned rightGlyph) const;

private:
    using Offset = std::size_t;

    /// Reads 0 outside the table, so that a damaged font does no harm.
    unsigned Word(Offset at) const;
    /// Where the offset stored in a field of the structure at `base` leads.
    Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }
    /// In a counted, sorted list of records that cover a glyph or a range of them, the one that covers `glyph`.
    std::optional<Offset> FindRecord(Offset list, Offset recordSize, bool isRange, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned GlyphClass(Offset classes, unsigned glyph) const;
    std::optional<int> Adjustment(Offset subtable, unsigned leftGlyph, unsigned rightGlyph) const;

    std::vector<std::uint8_t> m_table;
    std::vector<Offset> m_subtables;
};

}  // namespace platform
