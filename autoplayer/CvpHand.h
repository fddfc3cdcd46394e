// One closed-room deal: four computer players through the shared table
// code (the same engine calls as `cvtool play`), and what the auto player
// writes for it: the result file's first lines and the hand record.
#pragma once

#include <string>

#include "records/CVscore.h"
#include "table/mbTable.h"

namespace mb {

struct AsmGlob;

// The result line's record of a played deal: contract, status (declarer,
// 5 passed out), result (0 when passed out), North-South score.
BoardResult ClosedResult(const ComputerDeal& deal);

// Everything a result file holds after its deal: an empty line, the
// result line and the hand record; the record alone goes to CLOSED.REC.
struct ClosedDealText {
    std::string resultFile;
    std::string record;
};
ClosedDealText MakeClosedDealText(const ComputerDeal& deal, const HandRecordHeader& head);

}  // namespace mb
