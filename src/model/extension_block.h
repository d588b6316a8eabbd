#pragma once

#include "model/change_history.h"
#include "model/competition_rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace scorivel {

// What the third-generation file cannot hold, in a block after its last date. Readers of
// the three generations stop before it. The block is a marker followed by records, each
// with its own tag, version, length and checksum, so that a reader skips what it does not
// know and a damaged record costs only itself. docs/extension-block.md gives the layout.
inline constexpr std::string_view extensionMarker{"\x03vrx", 4};

// A newer program's records are kept whole, checksum included, so that saving again hands
// them back to it; this much at most, so that the block written stays readable.
inline constexpr std::size_t maxKeptUnknownRecordsSize = 65536;

struct ExtensionContents {
    CompetitionRules rules;
    ChangeHistory history;
    std::vector<std::string> unknownRecords; // in the file's order
    std::string notice; // one French sentence (Windows-1252) when part of the block was left out
};

// bytes: everything after the third-generation content; without the marker they are no
// block and give nothing.
ExtensionContents readExtensionBlock(std::string_view bytes);

// The block for what the record holds beyond the third generation; empty when nothing. The
// kept records follow the known ones as they were read.
std::string extensionBlockOf(const CompetitionRules& rules, const ChangeHistory& history = {},
                             const std::vector<std::string>& unknownRecords = {});

// The largest block the writer makes; a reader never needs more: the rules' share, the
// history's record whole, the kept records, then the opening and closing records.
inline constexpr std::size_t maxExtensionBlockSize =
    16384 + 4 + 1 + 4 + 4 + maxEncodedHistorySize + maxKeptUnknownRecordsSize + 2 * (4 + 1 + 4 + 4);

} // namespace scorivel
