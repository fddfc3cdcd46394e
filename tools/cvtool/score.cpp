// cvtool score CONTRACT DECLARER TRICKS [--vul]: scores one board.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/mbtext.h"
#include "cvtool.h"
#include "records/CVscore.h"

namespace cvtool {

namespace {

// Goes to stdout when asked for and to stderr when the number of arguments is wrong.
void Help(FILE* f) {
    std::fprintf(f,
                 "usage: cvtool score CONTRACT DECLARER TRICKS [--vul]\n"
                 "  CONTRACT  level and strain, e.g. 1N 4H 5D (X or XX after it: doubled),\n"
                 "            P.O. when passed out\n"
                 "  DECLARER  N, S, E, W, or P for a passed-out deal\n"
                 "  TRICKS    tricks won by the declaring side, 0 to 13\n"
                 "  --vul     both sides vulnerable\n"
                 "  Prints: over= contract= overtricks= partscore= game= total= ns=\n"
                 "  (all from the declarer's side but ns, North-South's view).\n");
}

// Hands back the usage status 2, so that a check can report and leave in one statement with
// "return Bad(...)".
int Bad(const char* what) {
    std::fprintf(stderr, "cvtool score: %s\n", what);
    return 2;
}

}  // namespace

int Score(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        Help(stdout);
        return 0;
    }
    // Arguments other than --vul are collected here in order, so the flag may stand anywhere among
    // them. An unknown option also counts as one of the three and is left to the checks below:
    // "-1" as TRICKS, for example, fails the range test.
    const char* pos[3] = {};
    int n = 0;
    bool vul = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--vul"))
            vul = true;
        else if (n < 3)
            pos[n++] = argv[i];
        else
            return Bad("too many arguments");
    }
    if (n != 3) {
        Help(stderr);
        return 2;
    }
    int declarer;
    // P is handled before the seat letters because it stands for no seat at all.
    if (!std::strcmp(pos[1], "P") || !std::strcmp(pos[1], "p"))
        declarer = mb::NoSeat;
    else if (std::strlen(pos[1]) == 1 && mb::SeatFromLetter(pos[1][0]) >= 0)
        declarer = mb::SeatFromLetter(pos[1][0]);
    else
        return Bad("DECLARER must be N, S, E, W or P");
    long tricks;
    // The range test also makes the later narrowing from long to int lossless.
    if (!mb::ParseInt(pos[2], tricks) || tricks < 0 || tricks > 13)
        return Bad("TRICKS must be 0 to 13");

    std::string contract = pos[0];
    const bool passedText = contract == "P.O.";
    // A passed-out deal scores nothing whatever the contract text says;
    // "P.O." with a declarer is a contradiction.
    if (passedText && declarer != mb::NoSeat) return Bad("P.O. goes with declarer P");
    // Filled only to check the text; the scoring below gets the contract string itself. The check
    // applies with declarer P too, so a malformed contract is refused even though the deal would
    // score nothing.
    mb::ContractParts parts;
    if (!passedText) {
        // The longest valid form, such as 4HXX, has four characters. Longer text is refused before
        // it is put into the field of four, so that an excess character is reported and cannot get
        // lost.
        if (contract.size() > 4) return Bad("CONTRACT is level, strain and X or XX");
        contract = mb::TextField(contract, 4);
        if (!mb::ParseContract(contract, parts))
            return Bad("CONTRACT is level 1-7 and C, D, H, S or N");
    }
    // The total is from the declarer's side, and NsScore turns it to North-South's view: a total
    // of 420 prints ns=420 when S declares and ns=-420 when E does.
    mb::ScoreParts s = mb::Score(contract, declarer, vul, int(tricks));
    std::printf("over=%d contract=%d overtricks=%d partscore=%d game=%d total=%d ns=%d\n", s.over,
                s.contractPoints, s.overtrickPoints, s.partScoreBonus, s.gameBonus, s.total,
                mb::NsScore(s.total, declarer));
    return 0;
}

}  // namespace cvtool
