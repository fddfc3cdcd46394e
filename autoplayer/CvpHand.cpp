/*
 * Turns a played deal into its hand record and result text. The record is built once and also ends
 * the result text, so both outputs carry the same record.
 */
#include "CvpHand.h"

#include "records/CVteamFiles.h"
#include "table/mbTable.h"

namespace mb {

BoardResult ClosedResult(const ComputerDeal& deal) {
    BoardResult r;
    const HandRecordBoard& b = deal.board;
    r.contract = b.contract;
    // Returns before result and score are copied from the board.
    if (b.declarer == NoSeat || b.contract.passedOut()) {
        r.contract.set("P.O.");
        r.status = StatusPassedOut;
        return r;
    }
    r.status = b.declarer;
    r.result = b.result;
    r.score = b.nsScore;
    return r;
}

ClosedDealText MakeClosedDealText(const ComputerDeal& deal, const HandRecordHeader& head) {
    ClosedDealText t;
    t.record = HandRecordText(deal.board, head);
    t.resultFile = ResultFileHead(ClosedResult(deal)) + t.record;
    return t;
}

}  // namespace mb
