// The level file: read as the table reads it, then put into draw order and its slots told apart.

#include "table/level/CardSlotKind.h"
#include "table/level/LevelFile.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::optional<LevelFile> level = ParseLevel(fuzz::Text(data, size));
    if (!level) return 0;
    for (const CardFromXmlInfo& card : CommonFunctions::SortCardsFromXmlInfo(level->m_cards)) {
        FindCardSlotKind(card.m_name);
    }
    return 0;
}
