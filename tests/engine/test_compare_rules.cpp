// The rule lists of the computer's side and the tie-break stage: for each
// rule that gives a verdict, a hand-made position in which it speaks first.
#include "test_compare_fixture.h"

namespace mbtest {
namespace {

// One row of the table. The setup changes the fixture's default position, then Judge is given a as
// the incumbent and b as the challenger for the seat at pos.
struct RuleCase {
    // Compared as text with RuleName of the deciding label, so it must be spelled as in that
    // table, such as R28last or N-final. The verdict alone would not tell two rules apart.
    const char* rule;  // the label expected to give the verdict
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture. What varies between
    // rows is written out in the lambda or passed to a helper such as HeartsToDuck.
    void (*setup)(Position&);
    int pos;
    // The winner may still be open here. Judge takes both records by value and fills trickWinner
    // and leaderWins in its own copies, so running a row does not alter it.
    Rec a, b;
    // True when b is to replace a. Judge then also expects the two records to have been exchanged.
    bool take;
    int decisive;  // -1: not checked
};

// The fixture's deal: South declares four spades, North is dummy, West
// leads; every seat holds spades.
void Plain(Position&) {}

// West leads the seven of hearts, which North, second, does not hold.
void NorthVoidInHearts(Position& p) {
    // The empty field between two dots is the void. North keeps four spades and may ruff or
    // discard, while South's Q84, East's K95 and West's J73 make nine hearts, the led seven
    // included.
    p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
    // Played puts the card on the trick without removing it from West's holding, so J73 still
    // counts three hearts during the comparison.
    p.Played(W, H, '7');
}

// West leads a heart in no trump into North-South's hearts.
void HeartsToDuck(Position& p, const char* north, const char* south, const char* east,
                  const char* west, char led = '7') {
    p.Contract(S, NT, 3);
    // The heart fields are what varies; the other three suits stay the same from use to use. With
    // A62, K54, T87 and QJ93 the hearts come to 3 + 3 + 3 + 4 = 13, and North, second in hand, is
    // the seat judged.
    p.Hands((std::string("AT62.") + north + ".AT6.AT").c_str(),
            (std::string("Q84.") + south + ".Q84.Q84").c_str(),
            (std::string("K95.") + east + ".K952.K95").c_str(),
            (std::string("J73.") + west + ".J73.J7632").c_str());
    // The rows with QJ93 in West's hand pass 'Q' (2). Of North's A62 the ace (0) beats it and the
    // six (8) does not, so the choice is between winning and ducking.
    p.Played(W, H, led);
}

// No trump, West leads the jack of hearts; North, void, holds ten-six of
// diamonds.
void NorthDiscardsDiamonds(Position& p) {
    p.Contract(S, NT, 3);
    // North can offer T6 in diamonds or AT62 in clubs. In no trump neither suit can win a heart
    // trick, so BestSoFar leaves the jack on top and North itself is no legal winner.
    p.Hands("AT62..T6.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
    p.Played(W, H, 'J');
}

void SouthLeadsNT(Position& p) {
    // The hands stay as Reset dealt them unless the row calls Hands afterwards. No Root call is
    // needed: Judge makes South at position 0 the deciding seat.
    p.Contract(S, NT, 3);
    p.Lead(S);
}

// South leads a heart, West plays over it, North third discards.
void NorthDiscards(Position& p, int searchTrick) {
    p.Lead(S);
    // For search trick 1 this repeats what Judge would set on its own. With 2 the same seat still
    // decides, but a trick deeper, and that single number separates the R13 row from the N10 row
    // with the same records.
    p.Root(2, N, searchTrick);
    // Diamonds are AJ6 with North, the two with South and the bare king with East, and West has
    // none: 3 + 1 + 1 + 0 = 5 cards. North is void in hearts and chooses between the six and the
    // jack of diamonds.
    p.Hands("AT62..AJ6.AT62", "Q84.Q84.2.Q84", "K95.K95.K.K95", "J73.J73..J73");
    p.Played(S, H, '4');
    p.Played(W, H, '7');
}

// West leads a low heart in no trump; South, fourth, holds X and East
// has played e: complete lines in which South wins or lets East win.
void FourthSeatGuard(Position& p, const char* X, char e) {
    p.Contract(S, NT, 3);
    // Five tricks are left (4 + 1), which Rec(1, 4) fills exactly as 1 + 4. The second count,
    // alt(1, 3), comes to 4, one short of that.
    p.Tricks(4);
    // South's hearts are the thing under test. The lead and North's card stay the same, and e is
    // chosen so that the first record's card beats it and the second record's card goes under it.
    std::string south = std::string("Q84.") + X + ".Q84.Q84";
    p.Hands("AT62.4.AT6.AT", south.c_str(), "K95.K6.K952.K95", "J73.732.J73.J7632");
    p.Played(W, H, '3');
    p.Played(N, H, '4');
    // With e = 'Q' (2) the king (1) takes the trick for South and the jack (3) leaves it to East.
    // South plays last, so MayWin accepts nothing but the best card so far, and won(S) or won(E)
    // must agree with it.
    p.Played(E, H, e);
}

// West leads the seven of hearts; North, void, ruffs or discards with five
// trumps to South's four; the opponents' trumps, ace-nine and two spots,
// split two-two. Random bits 12-13 set or clear.
void EvenTrumpSplit(Position& p, bool randomBits) {
    // The decision is West's at position 0. Judge then leaves the root alone, and North at
    // position 1 is judged as a seat that opposes the mover.
    p.Root(0, W);
    // Spades are KQJ87 with North, T654 with South, A3 with East and 92 with West: 5 + 4 against 2
    // + 2. The two ruffs compared, the eight (6) and the seven (7), are both below West's nine
    // (5).
    p.Hands("KQJ87..AT62.AT62", "T654.Q84.Q84.Q84", "A3.K9.K952.K95", "92.J73.J73.J7632");
    p.Played(W, H, '7');
    // 0x1000 is bit 12 alone, so the two-bit field at 12-13 reads 1 instead of 0. Nothing else
    // differs between the two rows that use this helper, yet the first keeps the eight and the
    // second takes the seven.
    p.G().deal.SeedHigh = randomBits ? 0x1000 : 0;
}

// South leads the four of hearts; West, second, has the queen-jack; dummy,
// third, a singleton; East the bare ace.
void DummySingletonThird(Position& p, const char* north) {
    p.Lead(S);
    p.Root(0, S);
    // North's whole hand is the parameter because the two rows differ in dummy's trumps: AT62
    // beside the singleton six, or none at all. East's ace of hearts is bare in both, and West
    // chooses between the queen and the five.
    p.Hands(north, "KQ4.K84.Q84.Q84", "JT95.A.J95.J95", "732.QJ5.73.73");
    p.Played(S, H, '4');
}

// South leads a heart; West, second, holds king-five, East queen-jack-three.
void DefenderDoubleton(Position& p, char led) {
    p.Lead(S);
    p.Root(0, S);
    // South's T984 contains both cards that the rows lead, the eight and the ten. West's king (1)
    // beats either and its five (9) beats neither, so the led card is what turns the verdict.
    p.Hands("AT62.A762.AT6.AT", "Q84.T984.Q84.Q84", "K95.QJ3.K952.K95", "J73.K5.J73.J7632");
    p.Played(S, H, led);
}

// No trump, South leads a heart that West, second, does not hold: West
// discards a diamond (the diamonds of North, South, West given) or a club.
void WestDiscardsSingleton(Position& p, const char* n, const char* s, const char* w) {
    p.Contract(S, NT, 3);
    p.Lead(S);
    p.Root(0, S);
    // East has no diamonds, so the three arguments make up the suit: AQ, K and J are 4 cards, AQ,
    // KJ and T are 5. West has no hearts either, and in no trump the four of hearts forces a
    // discard.
    p.Hands((std::string("AT62.AT62.") + n + ".AT2").c_str(),
            (std::string("Q84.Q84.") + s + ".Q84").c_str(), "K95.K95..KJ95",
            (std::string("J73..") + w + ".73").c_str());
    p.Played(S, H, '4');
}

// West leads the seven of hearts; North, void, holds four spare diamonds
// and ace-two of clubs.
void NorthSpareDiamonds(Position& p, const char* south) {
    p.Root(0, W);
    // North has four diamonds, T762, against two clubs, A2, and both discards compared are deuces.
    // South's hand is passed in because the two rows differ in its clubs: the bare four, or none.
    p.Hands("AT62..T762.A2", south, "K95.K95.J95.K95", "J73.J73.843.J763");
    p.Played(W, H, '7');
}

// South leads with North's ace of trumps bare.
void SouthLeadsToBareTrumpAce(Position& p) {
    p.Lead(S);
    // North's spade is the ace alone, so a spade lead from South's Q84 must bring it down at once.
    // Trumps are 4 with North and South against 6, and TrumpsBothSides is 1.
    p.Hands("A.AT62.AT6.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J763");
}

// South leads in no trump, hearts as given for North, South and East (West
// holds four small), in lines that complete the count.
void CompleteLinesHearts(Position& p, const char* n, const char* s, const char* e) {
    // The default TricksLeftMinusOne of 8 means nine tricks left, and the records Rec(5, 4) of
    // these rows account for 5 + 4 = 9.
    SouthLeadsNT(p);
    std::string hn = std::string("AT62.") + n + ".AT6.AT",
                hs = std::string("Q84.") + s + ".Q84.Q84";
    std::string he = std::string("K95.") + e + ".K952.K95";
    // West's 8752 has no honour, so the five top hearts are divided among the arguments. With K6,
    // JT4 and AQ9 the suit counts 2 + 3 + 3 + 4 = 12.
    p.Hands(hn.c_str(), hs.c_str(), he.c_str(), "J73.8752.J73.J7632");
}

// West leads the queen of trumps, too high for the finesse rule.
void TrumpQueenLed(Position& p) {
    // South and West trade the queen and jack of spades so that West can lead the queen. North's
    // AT62 plays next: the ace (0) beats the queen (2), the ten and the two do not.
    p.Hands("AT62.AT62.AT6.AT", "J84.Q84.Q84.Q84", "K95.K95.K952.K95", "Q73.J73.J73.J7632");
    p.Played(W, Sp, 'Q');
}

// The rows share one engine state, but the test builds a new Position for each, so a row does not
// depend on its neighbours. Many come in pairs that differ in a card, a count or a flag, and the
// second shows where the condition of the first ends. In a new row the incumbent comes first, and
// a winner named with won() has to be one that MayWin accepts.
const RuleCase kCases[] = {
    // --- R1-R20: both seats of the computer's side ---------------------
    {"R2", "second-hand defender keeps the lowest spot card early",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); },
     1, Rec(3, 4).card(H, '7'), Rec(3, 4).card(H, '3'), true, 1},
    {"R2", "second-hand defender, eleven cards out: the nine (rank index 5) is low enough",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); p.Hands("AT62.AT6.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K5.K952.K95", "J73.J93.J73.J7632"); },
     1, Rec(3, 4).card(H, '9'), Rec(3, 4).card(H, '3'), true, 1},
    {"R2", "second-hand defender: the ten with the nine behind it",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); p.Hands("AT62.A62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K5.K952.K95", "J73.JT93.J73.J7632"); },
     1, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '3'), true, 1},
    {"R15", "second-hand defender: the ten without the nine is no R2",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); p.Hands("AT62.A962.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K5.K952.K95", "J73.JT3.J73.J7632"); },
     1, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '3'), true, 1},
    {"S10", "second-hand defender: ten cards out, no R2",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); p.Hands("AT62.AT.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K5.K952.K95", "J73.J93.J73.J7632"); },
     1, Rec(3, 4).card(H, '9'), Rec(3, 4).card(H, '3'), false, 0},
    {"R3", "defender leads the top of a solid sequence",
     [](Position& p) {
         // King, queen and jack stand together in West's KQJ5, with the ace in North's hand and
         // the ten bare in East's. Both lines count 3 to 4, so the king is kept for its place in
         // the holding and not for tricks.
         p.Hands("AT62.A62.AT6.AT", "Q84.84.Q84.Q84", "K95.T.K952.K95", "J73.KQJ5.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '5'), false, 0},
    {"R3", "the queen from queen-jack-ten is the top of a sequence too",
     [](Position& p) {
         // West's sequence starts one step lower here, at the queen, with the ace and the king
         // both on the other side. The hearts still number 3 + 2 + 1 + 4 = 10, as in the row
         // above.
         p.Hands("AT62.A62.AT6.AT", "Q84.K4.Q84.Q84", "K95.8.K952.K95", "J73.QJT5.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(H, '5'), false, 0},
    {"R4", "declarer with the only trumps runs the suit that runs",
     [](Position& p) {
         // East and West have no spades, so the trump flag is 0 with three trumps against none.
         // Both records read 5 and 2, which leaves the card led as the difference between them.
         p.Hands("A.AKQ.87.", "KQ.65.AK9.", ".JT9.QJ.", ".87.T.");
         p.Lead(S);
     },
     0, Rec(5, 2).card(H, '6'), Rec(5, 2).card(D, 'A'), false, 0},
    {"R4", "both suits run: the one with the short hand void",
     [](Position& p) {
         // North is void in hearts and holds Q2 in diamonds, opposite South's AKQ and AK. With six
         // spades against none the opponents cannot ruff, and the heart lead, towards the void, is
         // the one that stays.
         p.Hands("AT62..Q2.AT62", "KQ.AKQ.AK.Q84", ".JT98.JT9.K95", ".7654.876.J73");
         p.Lead(S);
     },
     0, Rec(5, 2).card(H, 'A'), Rec(5, 2).card(D, 'A'), false, 0},
    {"R4", "queen-jack-ten with a doubleton in one hand is not a suit to develop: the suit that runs",
     [](Position& p) {
         // Hearts are QJ opposite T98 with the ace and king out, and the doubleton is used up
         // after two rounds. Diamonds are AK opposite Q2, three top cards against three each with
         // East and West, so the queen of diamonds is expected to be taken.
         p.Hands("A.QJ.AK.", "K.T98.Q2.", ".AK4.JT9.", ".765.876.");
         p.Lead(S);
     },
     0, Rec(5, 2).card(H, '8'), Rec(5, 2).card(D, 'Q'), true, 0},
    {"R6", "second seat of declarer's side keeps the next trump lead",
     [](Position& p) { p.Played(W, H, '7'); },
     1, Rec(4, 4).card(H, 'A'), Rec(4, 4).card(H, 'T').control(0, 1), true, 1},
    {"R7", "both lines lose the trick: the one that draws a ruff",
     [](Position& p) { p.Played(W, H, '7'); },
     1, Rec(4, 4).card(H, 'T').won(E), Rec(4, 4).card(H, '6').won(E).ruffed(), true, 1},
    {"R7", "a winning ruff beats a losing discard for a defender",
     [](Position& p) {
         // West's hearts are emptied so that the seven of spades can ruff. BestSoFar puts that
         // trump above the led four, which makes won(W) legal. The club discard cannot win, so its
         // record names North, who plays later.
         p.Lead(S);
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73..J73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(Sp, '7').won(W).ruffed(), Rec(3, 4).card(C, '2').won(N), false, 1},
    {"R7", "third hand of declarer's side ruffs partner's singleton lead: the ruff",
     [](Position& p) {
         // North leads its one heart and South, void, plays third. The four of spades goes on top
         // of the six of hearts at once, while after the diamond discard West, with QJT87 and
         // still to play, may be named as winner.
         p.Lead(N);
         p.Hands("A.6.AT62.AT62", "QJ84..KQ84.Q84", "K9.K95.J95.K95", "T.QJT87.73.J73");
         p.Played(N, H, '6');
         p.Played(E, H, '5');
     },
     2, Rec(4, 4).card(Sp, '4').won(S).ruffed(), Rec(4, 4).card(D, '4').won(W), false, 1},
    {"R7", "declarer ruffs fourth over dummy's singleton, a trick fewer for the leader's side: not decisive",
     [](Position& p) {
         // South is last, so the winners follow from the cards: its four of spades beats East's
         // king, and after the diamond that king stays best. The leader's side has 3 tricks in the
         // ruffing line against 4, the other side 5 in both.
         p.Hands("A.6.AT62.AT62", "Q84..KQ84.Q843", "K95.K95.J95.K95", ".QJT8743.73.J7");
         p.Played(W, H, '7');
         p.Played(N, H, '6');
         p.Played(E, H, 'K');
     },
     3, Rec(3, 5).card(Sp, '4').won(S).ruffed(), Rec(4, 5).card(D, '4').won(E), false, 0},
    {"R9", "a top card that is ruffed and over-ruffed loses to the other lead",
     [](Position& p) {
         // The ace from AK4 and the queen of diamonds both count 5 and 3. The records differ in
         // how the trick goes: the ace's line is marked as ruffed and won by North, the other is
         // won by South without a trump.
         p.Hands("AT62.T62.AT6.AT", "Q84.AK4.Q84.Q84", "K95.Q95.K952.K95", "J73.J873.J73.J7632");
         p.Lead(S);
     },
     0, Rec(5, 3).card(H, 'A').won(N).ruffed(), Rec(5, 3).card(D, 'Q').won(S), true, 1},
    {"R10", "no overtaking of partner's bare ace",
     [](Position& p) {
         // King and ace would fall on the same trick. Leading the four lets North's ace win by
         // itself and keeps South's king for a later round.
         p.Hands("AT62.A.AT62.AT62", "Q84.K84.Q84.Q84", "K95.QJ95.K952.K95", "J73.T7632.J73.J7");
         p.Lead(S);
     },
     0, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "partner's bare king: the queen is not led",
     [](Position& p) { p.Lead(S); p.Hands("AT62.K.AT62.AT62", "Q84.AQ4.Q84.Q84", "K95.J95.K952.K95", "J73.T7632.J73.J7"); },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "partner's bare queen: not the king over it",
     [](Position& p) { p.Lead(S); p.Hands("AT62.Q.AT62.AT62", "Q84.AK94.Q84.Q84", "K95.J85.K952.K95", "J73.T7632.J73.J7"); },
     0, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, '9'), true, 1},
    {"T8", "partner's bare queen: king against jack is no R10",
     [](Position& p) { p.Lead(S); p.Hands("AT62.Q.AT62.AT62", "Q84.AKJ4.Q84.Q84", "K95.985.K952.K95", "J73.T7632.J73.J7"); },
     0, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, 'J'), true, 0},
    {"R10", "partner's bare queen: not the jack",
     [](Position& p) { p.Lead(S); p.Hands("AT62.Q.AT62.AT62", "Q84.AJ4.Q84.Q84", "K95.985.K952.K95", "J73.T7632.J73.J7"); },
     0, Rec(5, 3).card(H, 'J'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "partner's king-queen: not the jack",
     [](Position& p) { p.Lead(S); p.Hands("AT62.KQ.AT62.AT62", "Q84.AJ4.Q84.Q84", "K95.985.K952.K95", "J73.T7632.J73.J7"); },
     0, Rec(5, 3).card(H, 'J'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "third hand under partner's ace",
     [](Position& p) { p.Lead(N); p.Hands("AT62.A62.AT6.AT", "Q84.K84.Q84.Q84", "K95.J95.K952.K95", "J73.T73.J73.J7632"); p.Played(N, H, 'A'); p.Played(E, H, '5'); },
     2, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "third hand under partner's king: not the queen",
     [](Position& p) { p.Lead(N); p.Hands("AT62.K62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.J95.K952.K95", "J73.T73.J73.J7632"); p.Played(N, H, 'K'); p.Played(E, H, '5'); },
     2, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, '4'), true, 1},
    {"R10", "third hand under partner's queen: not the king",
     [](Position& p) { p.Lead(N); p.Hands("AT62.Q62.AT6.AT", "Q84.K84.Q84.Q84", "K95.J95.K952.K95", "J73.T73.J73.J7632"); p.Played(N, H, 'Q'); p.Played(E, H, '5'); },
     2, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, '4'), true, 1},
    {"N-final", "third hand under partner's queen: king against jack is no R10",
     [](Position& p) { p.Lead(N); p.Hands("AT62.Q62.AT6.AT", "Q84.KJ4.Q84.Q84", "K95.T95.K952.K95", "J73.873.J73.J7632"); p.Played(N, H, 'Q'); p.Played(E, H, '5'); },
     2, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, 'J'), true, 0},
    {"R11", "a side-suit lead beats a trump lead that gives no control",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(Sp, 'Q'), false, 0},
    {"R13", "fourth seat, partner with a singleton: the lower card",
     [](Position& p) {
         // East's king (1) beats both the queen (2) and the four (10), and South plays last, so
         // East is the one legal winner for either record. The trick is lost anyway, and the
         // question is which card to spend on it.
         p.Hands("AT62.6.AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
         p.Played(N, H, '6');
         p.Played(E, H, 'K');
     },
     3, Rec(4, 4).card(H, 'Q').won(E), Rec(4, 4).card(H, '4').won(E), true, 1},
    {"R13", "unblock: lead low to partner's king-queen doubleton",
     [](Position& p) {
         // North's KQ has no small card, so one of the honours would fall under South's ace. The
         // three lets North win with an honour and keeps the ace in South's hand.
         p.Lead(S);
         p.Hands("AT62.KQ.AT62.AT6", "Q84.A543.Q84.Q84", "K95.JT98.K95.K95", "J73.762.J73.J7632");
     },
     0, Rec(5, 3).card(H, 'A').won(S), Rec(5, 3).card(H, '3').won(N), true, 0},
    {"R13", "unblock: lead low to partner's bare king from ace-small",
     [](Position& p) {
         // From A53 the ace would swallow North's bare king, two winners on one trick, while the
         // three spends them one at a time. The counts are level at 5 to 3, and the take is
         // expected without the decisive flag.
         p.Lead(S);
         p.Hands("AT62.K.AT62.AT62", "Q84.A53.Q84.Q84", "K95.QJT9.K952.K95", "J73.8762.J73.J7");
     },
     0, Rec(5, 3).card(H, 'A').won(S), Rec(5, 3).card(H, '3').won(N), true, 0},
    {"T8", "no unblock to partner's bare king from ace-queen-jack",
     [](Position& p) {
         // South's AQJ5 still has the queen and jack when the ace and king fall together. The five
         // is taken here too, so the label is what proves that R13 let the pair go on to T8.
         p.Lead(S);
         p.Hands("AT62.K.AT62.AT62", "Q84.AQJ5.Q84.Q84", "K95.T98.K952.K95", "J73.7632.J73.J7");
     },
     0, Rec(5, 3).card(H, 'A').won(S), Rec(5, 3).card(H, '5').won(N), true, 0},
    {"R13", "unblock: lead low to partner's bare queen from ace-king-small",
     [](Position& p) {
         // The bare honour is a queen this time and South holds both cards above it. Leading the
         // five lets the queen win a round of its own instead of falling under the ace.
         p.Lead(S);
         p.Hands("AT62.Q.AT62.AT62", "Q84.AK5.Q84.Q84", "K95.JT98.K952.K95", "J73.7632.J73.J7");
     },
     0, Rec(5, 3).card(H, 'A').won(S), Rec(5, 3).card(H, '5').won(N), true, 0},
    {"R13", "both discards blocked, the shorter hand: keep",
     [](Position& p) {
         p.Lead(S);
         p.Root(2, N, 1);
         // Diamonds are J6 with North against Q842 with South, so the discard comes from the
         // shorter hand. Both records carry the block flag, which therefore does not separate
         // them, and the incumbent six stays.
         p.Hands("AT62..J6.AT6", "Q84.Q84.Q842.Q84", "K95.K95.AK.K95", "J73.J73.T9.J73");
         p.Played(S, H, '4');
         p.Played(W, H, '7');
     },
     2, Rec(4, 4).card(D, '6').block(), Rec(4, 4).card(D, 'J').block(), false, 0},
    {"R11", "second seat following a trump lead that the leader's side wins anyway",
     [](Position& p) { p.Played(W, Sp, '7'); },
     1, Rec(5, 3).card(Sp, 'T').won(E), Rec(4, 4).card(Sp, '2').won(E), true, 1},
    {"R13", "discards from one side suit at the decision itself: the challenger",
     [](Position& p) { NorthDiscards(p, 1); },
     2, Rec(4, 4).card(D, '6'), Rec(4, 4).card(D, 'J').trumpTricks(1, 0), true, 1},
    {"N10", "the same discards a trick deeper are no decision of R13",
     [](Position& p) { NorthDiscards(p, 2); },
     2, Rec(4, 4).card(D, '6'), Rec(4, 4).card(D, 'J').trumpTricks(1, 0), false, 0},
    {"R13", "the same discards a trick deeper with equal counts: the challenger",
     [](Position& p) { NorthDiscards(p, 2); },
     2, Rec(4, 4).card(D, '6'), Rec(4, 4).card(D, 'J'), true, 1},
    {"R14", "declarer's side keeps a guarded ace instead of discarding it",
     [](Position& p) {
         // The ace of diamonds has three cards beside it and South adds Q84. North cannot follow
         // to the heart, and neither discard beats the seven, so Judge fills in West as the winner
         // of both records.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, 'A'), Rec(4, 4).card(C, '2'), true, 1},
    {"R15", "second-hand defender covers an honour when partner has length",
     [](Position& p) {
         p.Lead(S);
         // South's jack (3) is covered by West's queen (2), with the king in East's hand. Both
         // records count 3 and 4; if West plays low, the trick is recorded for North, who holds
         // the ace.
         p.Hands("AT62.AT62.AT6.AT", "Q84.J84.Q84.Q84", "K95.K95.K952.K95", "J73.Q73.J73.J7632");
         p.Played(S, H, 'J');
     },
     1, Rec(3, 4).card(H, 'Q').won(W), Rec(3, 4).card(H, '3').won(N), false, 0},
    {"R15", "second-hand defender covers the ten (the highest card it covers)",
     [](Position& p) {
         p.Lead(S);
         // The same shape one step down, the jack (3) over the ten (4). As in the row above, the
         // covering card is exactly one rank higher than the card led.
         p.Hands("AT62.AQ62.AT6.AT", "Q84.T84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(S, H, 'T');
     },
     1, Rec(3, 4).card(H, 'J').won(W), Rec(3, 4).card(H, '3').won(N), false, 0},
    {"R15", "second-hand defender covers the jack with the king (two ranks above it)",
     [](Position& p) {
         p.Lead(S);
         // King (1) over jack (3) skips the queen, which East holds in Q95. The verdict is the
         // same as for the adjacent covers, so a gap of one card does not turn R15 away here.
         p.Hands("AT62.AT62.AT6.AT", "Q84.J84.Q84.Q84", "K95.Q95.K952.K95", "J73.K73.J73.J7632");
         p.Played(S, H, 'J');
     },
     1, Rec(3, 4).card(H, 'K').won(W), Rec(3, 4).card(H, '3').won(N), false, 0},
    {"R15", "second-hand defender plays low early in the suit",
     [](Position& p) { p.Lead(S); p.Played(S, H, '4'); },
     1, Rec(3, 4).card(H, 'J'), Rec(3, 4).card(H, '3'), true, 0},
    {"R16", "declarer ducks the first round with ace-jack",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(S);
         // East has KQ3 over dummy's J84, and South's A765 is the stopper. Letting the five go to
         // East keeps the ace for a later round; the diamonds divide 3 + 4 + 3 + 3.
         p.Hands("AT62.AT62.J84.AT6", "Q84.Q84.A765.Q84", "K95.K95.KQ3.K952", "J73.J73.T92.J732");
     },
     0, Rec(4, 3).card(D, 'A').won(S), Rec(4, 3).card(D, '5').won(E), true, 0},
    {"R10a", "declarer ruffs in the short hand rather than draw trumps",
     [](Position& p) {
         p.Lead(S);
         // Dummy's 62 of hearts is used up by the ace and king, so a third round can be ruffed
         // with one of its two spades. The trump lead has 6 on its second count and is given up
         // all the same for the line with 3 trump tricks recorded.
         p.Hands("AT.62.AT62.AT62", "Q8.AK43.Q84.Q84", "K95.QJT9.K95.K95", "J73.875.J73.J73");
     },
     0, Rec(5, 3).alt(6, 3).card(Sp, 'Q'), Rec(5, 3).card(H, '3').trumpTricks(3, 0).won(S), true, 0},
    {"R10a", "a ruff in the short trump hand that wins the trick",
     [](Position& p) {
         p.Lead(S);
         // Trumps are three with North and four with South, so North is the short hand, and won(N)
         // with ruffed() puts the ruff there. The incumbent counts 6 trump tricks, the challenger
         // none.
         p.Hands("AT6.Q62.AT62.AT6", "Q843.K84.Q84.Q84", "K95.AJT9.K95.K95", "J72.753.J73.J732");
     },
     0, Rec(5, 3).card(H, '4').won(N).ruffed().trumpTricks(6, 0), Rec(5, 3).card(D, '4').won(W), false, 0},
    {"R17", "declarer's finesse that may cost the edge is kept",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // East, who holds the king, has already played the five when South chooses. The queen can
         // still lose to West, who is last, and is marked as a finesse; its line counts 5 and 3
         // against 4 and 4 for the low card.
         p.Hands("AT62.T62.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.KJ98765.K952.K95", "J73.3.J73.J763");
         p.Played(N, H, '6');
         p.Played(E, H, '5');
     },
     2, Rec(5, 3).card(H, 'Q').won(W).leadFlags(0, 1, 0, 0), Rec(4, 4).card(H, '4').won(W), false, 0},
    {"T11", "after R17 the third-hand honour rules keep the finesse card",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // The deal and the trick are those of the row above. With both records at 4 and 4 and no
         // finesse marked, R17 no longer gives the verdict and the pair runs on to T11, which
         // keeps the queen as well.
         p.Hands("AT62.T62.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.KJ98765.K952.K95", "J73.3.J73.J763");
         p.Played(N, H, '6');
         p.Played(E, H, '5');
     },
     2, Rec(4, 4).card(H, 'Q').won(W), Rec(4, 4).card(H, '4').won(W), false, 0},
    {"R18", "trump lead that makes more trump tricks for the leader's side",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(Sp, 'Q').trumpTricks(1, 0), Rec(5, 3).card(Sp, '8').trumpTricks(2, 0), true, 0},
    {"R18", "second seat over a trump lead: more trump tricks for us",
     [](Position& p) { TrumpQueenLed(p); },
     1, Rec(4, 4).card(Sp, 'A').won(N).trumpTricks(0, 2), Rec(4, 4).card(Sp, '2').won(W).trumpTricks(0, 1), false, 0},
    {"R18", "second seat over a trump lead: the challenger's more trump tricks for us",
     [](Position& p) { TrumpQueenLed(p); },
     1, Rec(4, 4).card(Sp, 'T').trumpTricks(0, 1), Rec(4, 4).card(Sp, '2').trumpTricks(0, 2), true, 0},
    {"S10", "second seat over a trump lead: equal trump tricks for us, no R18",
     [](Position& p) { TrumpQueenLed(p); },
     1, Rec(4, 4).card(Sp, 'A').won(N).trumpTricks(0, 1), Rec(4, 4).card(Sp, '2').won(W).trumpTricks(0, 1), false, 0},
    {"R19", "cash the sure winners rather than take a finesse",
     [](Position& p) {
         SouthLeadsNT(p);
         // South's AKQ of diamonds win without a guess, while the queen from QT4 has the king
         // against it in East's hand. finessed() marks that risk in the incumbent, and the counts
         // are equal.
         p.Hands("AT62.A62.87.AT6", "Q84.QT4.AKQ.Q84", "K95.K95.J54.K95", "J73.J873.T96.J73");
     },
     0, Rec(5, 3).card(H, 'Q').finessed(), Rec(5, 3).card(D, 'A'), true, 1},
    {"R20", "fewer finesses at equal tricks",
     SouthLeadsNT,
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(D, 'Q').leadFlags(0, 1, 0, 0), false, 0},

    {"T11", "third seat's king-nine doubleton under partner's queen-jack: solid (R5), no third hand high",
     [](Position& p) {
         // Either of East's cards beats the eight led. Between its king and nine lie the queen and
         // jack in partner's hand and the ten in dummy's AT7.
         p.Hands("AT62.AT7.AT6.AT", "Q84.6.Q84.Q84", "K95.K9.K952.K95", "J73.QJ8.J73.J7632");
         p.Played(W, H, '8');
         p.Played(N, H, '7');
     },
     2, Rec(3, 4).card(H, '9'), Rec(3, 4).card(H, 'K'), true, 0},
    {"N-final", "third seat's king-nine-five under partner's queen-jack: not solid, third hand high",
     [](Position& p) {
         // One more heart for East, the five, is the whole change from the row above. Both rows
         // take the king, and the label moves from T11 to N-final, which is how the missing solid
         // flag shows.
         p.Hands("AT62.AT7.AT6.AT", "Q84.6.Q84.Q84", "K95.K95.K952.K95", "J73.QJ8.J73.J7632");
         p.Played(W, H, '8');
         p.Played(N, H, '7');
     },
     2, Rec(3, 4).card(H, '9'), Rec(3, 4).card(H, 'K'), true, 0},
    {"R10a", "ruff in the short hand: ace-king-queen of six leave three to ruff",
     [](Position& p) {
         p.Lead(S);
         // Six hearts less the ace, king and queen leave three small ones, and North, with the
         // singleton six, can follow to just one round. North's two spades are there to ruff the
         // others.
         p.Hands("AT.6.AT62.AT62", "Q8.AKQ432.Q84.Q84", "K95.JT98.K95.K95", "J73.75.J73.J73");
     },
     0, Rec(5, 3).alt(6, 3).card(Sp, 'Q'), Rec(5, 3).card(H, '3').trumpTricks(3, 0).won(S), true, 0},
    {"R11", "ace-king-queen-jack of six: four top cards leave no rest counted for the ruff",
     [](Position& p) {
         p.Lead(S);
         // AKQJ32 leaves 6 - 4 = 2 cards below the honours. The heart lead is taken with the same
         // flag as above, so the change of label from R10a to R11 carries the whole check.
         p.Hands("AT.6.AT62.AT62", "Q8.AKQJ32.Q84.Q84", "K95.T987.K95.K95", "J73.54.J73.J73");
     },
     0, Rec(5, 3).alt(6, 3).card(Sp, 'Q'), Rec(5, 3).card(H, '3').trumpTricks(3, 0).won(S), true, 0},
    {"R7", "defender leads from king-small-small toward partner's ruff, both lines winning",
     [](Position& p) {
         // North and South have no spades, East has K95 and West J73, so the trumps belong to the
         // defence alone. East is void in hearts, and the seven led from K75 is recorded as ruffed
         // and won there.
         p.Hands(".A62.AT62.AT62", ".84.Q84.Q84", "K95..K952.K95", "J73.K75.J73.J7632");
     },
     0, Rec(4, 3).card(H, '7').won(E).ruffed(), Rec(4, 3).card(D, '7').won(E), false, 1},
    {"R7", "with ace-king-small the ruffing line is no better: the line without the ruff",
     [](Position& p) {
         // West's hearts are AK5 now, with the queen in dummy. The counts are level at 4 and 3 as
         // in the row above and East wins in all four records, but this time the line without the
         // ruff is taken.
         p.Hands(".Q62.AT62.AT62", ".84.Q84.Q84", "K95..K952.K95", "J73.AK5.J73.J7632");
     },
     0, Rec(4, 3).card(H, '5').won(E).ruffed(), Rec(4, 3).card(D, '7').won(E), true, 0},
    {"R10", "trump leads at level edges: not over partner's bare ace of trumps",
     SouthLeadsToBareTrumpAce,
     0, Rec(5, 3).card(Sp, 'Q'), Rec(5, 3).card(Sp, '8'), true, 1},
    {"R13", "a trump lead with the other side's edge goes straight to trump management, past R10",
     SouthLeadsToBareTrumpAce,
     0, Rec(5, 4).card(Sp, 'Q'), Rec(5, 3).card(Sp, '8'), true, 1},
    {"R13", "unblock from ace-small to partner's king-queen: the other side's edge takes, decisive",
     [](Position& p) {
         p.Lead(S);
         // The deal repeats the earlier row with KQ opposite A543. Raising the incumbent's count
         // for the other side from 3 to 4 makes the ace the worse line by a trick, and the
         // expected decisive flag goes from 0 to 1.
         p.Hands("AT62.KQ.AT62.AT6", "Q84.A543.Q84.Q84", "K95.JT98.K95.K95", "J73.762.J73.J7632");
     },
     0, Rec(5, 4).card(H, 'A').won(S), Rec(5, 3).card(H, '3').won(N), true, 1},
    {"R15", "second-hand defender with ace-jack over dummy's broken king: the lower card",
     [](Position& p) {
         p.Lead(S);
         // West plays just before dummy's K6. Both the seven and the jack beat the five led, so
         // Judge names West as winner in each record. The jack, the lower of the two honours, is
         // the card expected.
         p.Hands("AT62.K6.AT6.AT", "Q84.54.Q84.Q84", "K95.QT9.K952.K95", "J73.AJ7.J73.J7632");
         p.Played(S, H, '5');
     },
     1, Rec(3, 4).card(H, '7'), Rec(3, 4).card(H, 'J'), true, 0},
    {"T10", "the same holdings with declarer's king behind the leader: no R15",
     [](Position& p) {
         p.Lead(N);
         // The heart holdings move round the table by one side: North 54, East AJ7, South K6, West
         // QT9. The king still plays right after the ace-jack, but from declarer's hand instead of
         // dummy's, and the jack is now chosen by T10.
         p.Hands("AT62.54.AT6.AT", "Q84.K6.Q84.Q84", "K95.AJ7.K952.K95", "J73.QT9.J73.J7632");
         p.Played(N, H, '5');
     },
     1, Rec(3, 4).card(H, '7'), Rec(3, 4).card(H, 'J'), true, 0},
    {"R23", "declarer's ace-small with partner's jack-small: no finesse test (R17), the ace is not cashed",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // North's J6 and South's A4 are both doubletons, with East's KQ8 between them. East has
         // put up the eight, so the ace can win for South, while the four loses and its record
         // names East.
         p.Hands("AT62.J6.AT6.AT", "Q84.A4.Q84.Q84", "K95.KQ8.K952.K95", "J73.T975.J73.J763");
         p.Played(N, H, '6');
         p.Played(E, H, '8');
     },
     2, Rec(4, 4).card(H, 'A').won(S), Rec(4, 4).card(H, '4').won(E), true, 0},
    {"T11", "with partner's jack and two small R17 goes on to the third-hand honour rules",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // The three of hearts gives North a third card, and West has one club less to make room.
         // The same two records now end at T11 with the ace kept, the opposite verdict.
         p.Hands("AT62.J63.AT6.AT", "Q84.A4.Q84.Q84", "K95.KQ8.K952.K95", "J73.T975.J73.J76");
         p.Played(N, H, '6');
         p.Played(E, H, '8');
     },
     2, Rec(4, 4).card(H, 'A').won(S), Rec(4, 4).card(H, '4').won(E), false, 0},

    // --- R21-R30: the leader's side -----------------------------------
    {"R21", "third seat does not ruff partner's king",
     [](Position& p) {
         p.Lead(N);
         // South has no hearts and partner's king is ahead of East's four. West, still to play, is
         // a legal winner for both records, so they differ in whether South spends a trump on
         // partner's trick.
         p.Hands("AT62.KQ5.AT6.AT", "Q84..Q8432.Q842", "K95.A64.K952.K95", "J73.J73.J7.J763");
         p.Played(N, H, 'K');
         p.Played(E, H, '4');
     },
     2, Rec(5, 3).card(Sp, '8').won(W).ruffed(), Rec(5, 3).card(C, '2').won(W), true, 1},
    {"R22", "a low card keeps the two-way guess open",
     [](Position& p) {
         p.Lead(S);
         // The guess arrays are indexed by suit, and H is 2. Reset clears the four entries of
         // both, so the other suits stay at 0 and these values do not leak into the next row.
         p.G().search.GuessDepth[H] = 2;
         p.G().search.GuessOpen[H] = 1;
     },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, '8'), true, 0},
    {"R22", "the guess kept open at a trick's cost to the other side",
     [](Position& p) {
         p.Lead(S);
         // The same guess with uneven counts: the challenger reads 5 and 3 against 6 and 2, a
         // trick less for the leader's side and one more for the other. The eight is still taken,
         // without being decisive.
         p.G().search.GuessDepth[H] = 2;
         p.G().search.GuessOpen[H] = 1;
     },
     0, Rec(6, 2).card(H, 'Q'), Rec(5, 3).card(H, '8'), true, 0},
    {"R23", "underlead king-queen toward partner's ruff, the ace behind",
     [](Position& p) {
         p.Lead(S);
         // North, void in hearts, has four spades, and West's AJ9 plays directly after South's
         // KQ5. The incumbent is the king and take is false, so the line that stays is the one
         // that leads the honour.
         p.Hands("AT62..AT62.AT62", "Q84.KQ5.Q84.Q84", "K9.T87.K95.K95", "J7.AJ9.J73.J73");
     },
     0, Rec(5, 3).card(H, 'K'), Rec(5, 3).card(H, '5'), false, 0},
    {"T8", "the queen of king-queen is no R23 underlead",
     [](Position& p) {
         p.Lead(S);
         // The same deal with the queen as incumbent and the king as challenger. The king is
         // taken, but by T8, so R23 does not answer for this pair of cards.
         p.Hands("AT62..AT62.AT62", "Q84.KQ5.Q84.Q84", "K9.T87.K95.K95", "J7.AJ9.J73.J73");
     },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, 'K'), true, 0},
    {"R23", "declarer does not cash an ace when the defence gains by it",
     [](Position& p) {
         SouthLeadsNT(p);
         // The king missing from South's AQ4 is in East's K95. The challenger leaves the other
         // side 4 tricks against 3 and is expected all the same, so here the rule outweighs a
         // trick on the count.
         p.Hands("AT62.T62.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.K95.K952.K95", "J73.J873.J73.J7632");
     },
     0, Rec(4, 3).card(H, 'A').won(S), Rec(4, 4).card(H, '4'), true, 0},
    {"R23", "no cashing of an ace that sets up the opponents' king",
     [](Position& p) {
         p.Lead(S);
         // The same hearts in a spade contract. The challenger leads another suit and the counts
         // are level at 5 and 3, so no trick speaks for or against cashing the ace.
         p.Hands("AT62.T62.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.K95.K952.K95", "J73.J873.J73.J7632");
     },
     0, Rec(5, 3).card(H, 'A').won(S), Rec(5, 3).card(D, '4'), true, 0},
    {"R24", "the challenger keeps trump control",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, '8').control(1), true, 1},
    {"R24", "the lead that keeps trump control",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q').control(1), Rec(5, 3).card(H, '8'), false, 1},
    {"R24", "the lone opponent's ace-king doubleton of trumps: the kept control is not decisive",
     [](Position& p) {
         p.Lead(S);
         // Spades are 5 + 6 for North and South against East's ace-king: one opponent with two
         // trumps, both of them high. Each record gives the other side one trump trick, which
         // leaves control(1) and the size of the card as the differences.
         p.Hands("QJT98.AT62.AT6.AT", "765432.Q84.Q84.Q84", "AK.K95.K952.K95", ".J73.J73.J7632");
     },
     0, Rec(5, 3).card(H, 'Q').control(1).trumpTricks(0, 1), Rec(5, 3).card(H, '8').trumpTricks(0, 1), false, 0},
    {"R24", "the same for the challenger's control: taken, not decisive",
     [](Position& p) {
         p.Lead(S);
         // On the same deal control(1) moves from the incumbent to the challenger. The verdict
         // flips from keep to take while decisive stays 0, so the exception is checked for either
         // record.
         p.Hands("QJT98.AT62.AT6.AT", "765432.Q84.Q84.Q84", "AK.K95.K952.K95", ".J73.J73.J7632");
     },
     0, Rec(5, 3).card(H, 'Q').trumpTricks(0, 1), Rec(5, 3).card(H, '8').control(1).trumpTricks(0, 1), true, 0},
    {"R13", "third hand in partner's solid suit, the lower card a trick better: item 7 before the solid test",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // North and South hold the six highest hearts between them, AKQ and JT9, so neither card
         // compared can beat partner's ace. The nine's line has 6 tricks against 5, and that trick
         // is what the label R13 answers for.
         p.Hands("AT62.AKQ.AT6.AT", "Q84.JT9.Q84.Q84", "K95.876.K952.K95", "J73.5432.J73.J763");
         p.Played(N, H, 'A');
         p.Played(E, H, '6');
     },
     2, Rec(5, 3).card(H, 'J').won(N), Rec(6, 3).card(H, '9').won(N), true, 1},
    {"R10a", "the ruff in South's singleton club with the trumps three-three: not decisive",
     [](Position& p) {
         p.Lead(S);
         p.Hands("AT62.AT6.AT6.AT62", "Q84.Q84.Q84.8", "K95.K95.K952.K95", "J73.J73.J73.J73");
     },
     0, Rec(5, 3).card(C, '8').trumpTricks(6, 0), Rec(5, 3).card(D, '4').trumpTricks(4, 0), false, 0},
    {"R10a", "both lines ruff and win, a trump lead against the challenger's extra trump line: taken",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).alt(4, 3).card(Sp, '8').ruffed().won(S).trumpTricks(6, 0),
     Rec(5, 3).card(H, '8').ruffed().won(S).trumpTricks(6, 0), true, 0},
    {"R11", "the same with the challenger's trick won in the long trump hand: past R10a",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).alt(4, 3).card(Sp, '8').ruffed().won(S).trumpTricks(6, 0),
     Rec(5, 3).card(H, '8').ruffed().won(N).trumpTricks(6, 0), true, 0},
    {"R25", "the defender leads the second-highest from king-ten",
     [](Position& p) {
         // West's KT73 faces partner's Q9 with the ace in dummy. Both lines count 3 and 4, yet the
         // small card is expected with the decisive flag.
         p.Hands("AT62.A862.AT6.AT", "Q84.J54.Q84.Q84", "K95.Q9.K952.K95", "J73.KT73.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '3'), true, 1},
    {"R25", "a defender does not underlead an ace in a suit contract",
     [](Position& p) {
         // West's ace is in A874 and the contract is still the four spades set by Reset. The four
         // of hearts would lead away from the ace, while the three of diamonds comes from J73,
         // which has none.
         p.Hands("AT62.QT62.AT6.AT", "Q84.J9.Q84.Q842", "K95.K53.K952.K95", "J73.A874.J73.J76");
     },
     0, Rec(3, 4).card(H, '4'), Rec(3, 4).card(D, '3'), true, 1},
    {"R25", "with dummy last, not into its ace-king-jack",
     [](Position& p) {
         p.Lead(E);
         // With East on lead the order is South, West, North, so dummy plays last with AKJ6. A
         // heart from T952 runs up to those honours, and the five of diamonds from 9752 is the way
         // out.
         p.Hands("AT62.AKJ6.AT6.AT", "Q84.84.Q84.Q84", "K95.T952.9752.K95", "J73.Q73.KJ3.J7632");
     },
     0, Rec(3, 4).card(H, '5'), Rec(3, 4).card(D, '5'), true, 0},
    {"R25", "a defender leads the ace from ace-king in a suit contract",
     [](Position& p) {
         // West has both top hearts in AK73, and dummy's QT62 holds the next one. The ace is the
         // incumbent and stays as decisive, although the three counts the same 3 and 4.
         p.Hands("AT62.QT62.AT6.AT", "Q84.84.Q84.Q842", "K95.J95.K952.K95", "J73.AK73.J73.J76");
     },
     0, Rec(3, 4).card(H, 'A'), Rec(3, 4).card(H, '3'), false, 1},
    {"R26", "with trumps out the leader's own tricks count first",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).alt(5, 3).card(H, 'Q'), Rec(4, 4).card(D, 'Q'), false, 1},
    {"R27", "more tricks for the leader's side",
     SouthLeadsNT,
     0, Rec(5, 3).card(H, 'Q'), Rec(4, 4).card(D, 'Q'), false, 1},
    {"R27", "one trick for the defence is not decisive against declarer's long suit",
     [](Position& p) {
         SouthLeadsNT(p);
         // North's AT632 and South's Q84 make eight spades, the long suit of the side. The
         // incumbent gives the defence 4 tricks against 3 but reaches 5 on its own second count,
         // and the diamond is taken with decisive 0.
         p.Hands("AT632.T62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J7.J73.J73.J7632");
     },
     0, Rec(4, 4).alt(5, 4).card(Sp, '4').won(W), Rec(4, 3).card(D, '4').won(S), true, 0},
    {"R28", "declarer in no trump leads the suit our side is longer in",
     SouthLeadsNT,
     0, Rec(4, 4).card(H, '4'), Rec(4, 4).card(D, '4'), false, 0},
    {"R28", "no trump opening lead from the longer suit",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // Twelve means thirteen tricks left, the state of an opening lead. In the default deal
         // West has three hearts and five clubs, and the six from J7632 is expected over the seven
         // of hearts.
         p.Tricks(12);
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(C, '6'), true, 0},
    {"R28last", "a trump lead that makes fewer trump tricks loses",
     [](Position& p) {
         p.Lead(S);
         // East and West are void in spades, so TrumpsBothSides is 0 and there is nothing to draw.
         // The queen of spades leaves 1 trump trick on the count, the heart lead 2.
         p.Hands("AT62.62.AT6.AT", "Q84.84.Q84.Q84", ".KQJ9.K952.K95", ".AT753.J73.J7632");
     },
     0, Rec(5, 3).card(Sp, 'Q').trumpTricks(1, 0), Rec(5, 3).card(H, '8').trumpTricks(2, 0), true, 1},
    {"R29", "a side suit rather than a trump lead",
     [](Position& p) {
         p.Lead(S);
         // Without the trump-trick counts of the row above, the same two cards go on to R29. The
         // heart is still taken, but no longer as decisive.
         p.Hands("AT62.62.AT6.AT", "Q84.84.Q84.Q84", ".KQJ9.K952.K95", ".AT753.J73.J7632");
     },
     0, Rec(5, 3).card(Sp, 'Q'), Rec(5, 3).card(H, '8'), true, 0},
    {"R30", "trump control at the lead when the counts are level",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q').control(1), Rec(5, 3).card(D, 'Q').trumpTricks(2, 0), false, 1},

    {"R24", "the challenger's trump control: fewer trumps left after it than the longest holding",
     Plain,
     0, Rec(3, 4).card(H, '7').trumpTricks(3, 1), Rec(3, 4).card(D, '7').trumpTricks(2, 1).control(1), true, 1},
    {"R24", "the same with the longest trumps in West's hand",
     [](Position& p) { p.Hands("AT6.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K9.K95.K952.K95", "J7532.J73.J73.J7632"); },
     0, Rec(3, 4).card(H, '7').trumpTricks(3, 1), Rec(3, 4).card(D, '7').trumpTricks(2, 1).control(1), true, 1},
    {"R27", "the challenger's trump control a trick short of the incumbent, the same trump tricks for the leader: no R24",
     Plain,
     0, Rec(3, 4).card(H, '7').trumpTricks(3, 1), Rec(3, 4).alt(2, 4).card(D, '7').trumpTricks(3, 0).control(1), false, 0},
    {"R27", "the challenger's trump control with a trick more for the other side, the same trump tricks for it: no R24",
     Plain,
     0, Rec(3, 4).card(H, '7').trumpTricks(2, 1), Rec(3, 4).alt(3, 5).card(D, '7').trumpTricks(3, 1).control(1), false, 0},
    {"R30", "the challenger's trump control with every trump drawn in both lines: no R24",
     [](Position& p) { p.Hands("AT6.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632"); },
     0, Rec(3, 4).card(H, '7').trumpTricks(3, 1), Rec(3, 4).card(D, '7').trumpTricks(2, 1).control(1), true, 1},
    {"R25", "a defender does not lead from king-small-small when dummy holds the ace and more",
     [](Position& p) { p.Hands("AT62.A6.AT6.AT", "Q84.JT842.Q84.Q84", "K95.Q95.K952.K95", "J73.K73.J73.J7632"); },
     0, Rec(3, 4).card(H, '3'), Rec(3, 4).card(D, '7'), true, 1},
    {"N7", "dummy's bare ace: the king behind it is no unsupported honour",
     [](Position& p) { p.Hands("AT62.A.AT6.AT", "Q84.JT8642.Q84.Q84", "K95.Q95.K952.K95", "J73.K73.J73.J7632"); },
     0, Rec(3, 4).card(H, '3'), Rec(3, 4).card(D, '7'), true, 0},
    {"R30", "the challenger's equal trump length without more tricks: keep the trump trick",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q').trumpTricks(1, 0), Rec(5, 3).card(D, 'Q').control(2), false, 1},
    {"R30", "the challenger's equal trump length with a trick more on the second count",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, 'Q').trumpTricks(1, 0), Rec(5, 3).alt(6, 3).card(D, 'Q').control(2), true, 1},
    {"R30", "next trick, the challenger's trump control against the leader's edge and a trump trick",
     [](Position& p) { p.Lead(S); p.Root(0, S, 2); },
     0, Rec(5, 3).alt(4, 3).card(H, 'Q').trumpTricks(1, 0), Rec(4, 3).alt(4, 2).card(D, 'Q').control(1), true, 0},
    {"R30", "next trick, the challenger's trump control against the leader's edge alone",
     [](Position& p) { p.Lead(S); p.Root(0, S, 2); },
     0, Rec(5, 3).alt(4, 3).card(H, 'Q'), Rec(4, 3).alt(4, 2).card(D, 'Q').control(1), true, 1},

    // --- N1-N21 ---------------------------------------------------------
    {"N1", "underlead king-queen toward partner's void",
     [](Position& p) {
         p.Lead(S);
         // North has no hearts but four spades, and the defenders have no trumps. East's AJ9 plays
         // after North, so North can ruff before the ace appears.
         p.Hands("AT62..AT62.AT62", "Q84.KQ5.Q84.Q84", ".AJ9.K95.K95", ".T87.J73.J73");
     },
     0, Rec(5, 3).card(H, '5'), Rec(5, 3).card(D, '4'), false, 0},
    {"N-final", "third hand plays high over dummy's lead",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(N);
         // South's AQ4 sits behind East's K96. The four is taken over the queen: dummy's jack
         // already beats the six that East played, so the jack can run without an honour being
         // spent on it.
         p.Hands("AT62.JT5.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.K96.K952.K95", "J73.8732.J73.J763");
         p.Played(N, H, 'J');
         p.Played(E, H, '6');
     },
     2, Rec(4, 3).card(H, 'Q').won(W), Rec(4, 3).card(H, '4').won(W), true, 0},
    {"N2", "third seat keeps the trump lead for the next trick",
     [](Position& p) {
         // With North on lead South is third. Both cards are recorded as lost to West, who still
         // has to play. What the eight adds is control(0, 1), a next-lead bit with trump control
         // 0, and N2 prefers it for that.
         p.Lead(N);
         p.Played(N, H, '2');
         p.Played(E, H, '5');
     },
     2, Rec(4, 4).card(H, 'Q').won(W), Rec(4, 4).card(H, '8').won(W).control(0, 1), true, 0},
    {"N3e", "third seat's lower equal card does as well",
     [](Position& p) {
         p.Lead(N);
         p.Played(N, H, '2');
         p.Played(E, H, '5');
         // Reset clears LowerCandidateThird, so a row that needs it must set it in its setup. The
         // two records are equal except for the card, and with the flag set N3e keeps the queen.
         p.G().search.LowerCandidateThird = 1;
     },
     2, Rec(4, 4).card(H, 'Q').won(W), Rec(4, 4).card(H, '8').won(W), false, 0},
    {"N3e", "third seat keeps the card over declarer's card between",
     [](Position& p) {
         // West leads the nine from T942 and dummy follows with the three. East's seven and five
         // are both below the nine, and South's K8 has the eight, the card that lies between the
         // seven and the nine.
         p.Hands("AT62.AQ3.AT6.AT", "Q84.K8.Q84.Q84", "K95.J75.K952.K95", "J73.T942.J73.J7632");
         p.Played(W, H, '9');
         p.Played(N, H, '3');
         p.G().search.LowerCandidateThird = 1;
     },
     2, Rec(3, 4).card(H, '7').won(S), Rec(3, 4).card(H, '5').won(S), false, 0},
    {"N3e", "third seat's lower card when dummy and it hold the cards between",
     [](Position& p) {
         // The eight of hearts has moved from South to East, which makes J875 against a bare king.
         // Nothing else changes, and the five is now taken where the seven was kept.
         p.Hands("AT62.AQ3.AT6.AT", "Q84.K.Q84.Q84", "K95.J875.K952.K95", "J73.T942.J73.J7632");
         p.Played(W, H, '9');
         p.Played(N, H, '3');
         p.G().search.LowerCandidateThird = 1;
     },
     2, Rec(3, 4).card(H, '7').won(S), Rec(3, 4).card(H, '5').won(S), true, 0},
    {"N16", "third-seat defender after second hand covered partner's ten: N3 passes it on, N16 keeps",
     [](Position& p) {
         p.Hands("AT62.J6.AT6.AT", "Q84.A84.Q84.Q84", "K95.K53.K952.K95", "J73.QT972.J73.J763");
         p.Played(W, H, 'T');
         // North's jack (3) tops West's ten (4). East's king beats the jack for now and is
         // recorded as the winner, while the record with the three gives the trick to South, whose
         // A84 plays last.
         p.Played(N, H, 'J');
         p.G().search.LowerCandidateThird = 1;
     },
     2, Rec(3, 4).card(H, 'K').won(E), Rec(3, 4).card(H, '3').won(S), false, 0},
    {"N4", "third seat ruffs partner's winner only when it gains",
     [](Position& p) {
         p.Lead(N);
         // Partner's ace is ahead of East's five, so after the club discard North wins. Ruffing
         // with the eight of spades would just move the trick from North to South, on the same
         // side.
         p.Hands("AT62.AT62.AT6.AT", "Q84..Q8432.Q842", "K95.K95.K952.K95", "J73.J73.J7.J763");
         p.Played(N, H, 'A');
         p.Played(E, H, '5');
     },
     2, Rec(5, 3).card(Sp, '8').won(S).ruffed(), Rec(5, 3).card(C, '2').won(N), true, 0},
    {"N5", "a block change counts against the finesses",
     [](Position& p) { SouthLeadsNT(p); },
     0, Rec(5, 3).card(H, 'Q'), Rec(5, 3).card(H, '8').block(), false, 0},
    {"N6", "more tricks on the second count",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).alt(5, 3).card(H, '8'), Rec(4, 3).card(D, '8'), false, 0},
    {"N6", "equal counts: the line that runs a suit",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).card(H, '8').feature(1), Rec(4, 3).card(D, '8'), false, 0},
    {"R29", "only our side holds trumps, partner one: R20 leaves the trump lead's finesse out",
     [](Position& p) {
         p.Lead(S);
         // North's one spade is the ace and the defenders have none. The finesse is marked on the
         // trump lead at equal tricks, the kind of difference that decided the R20 row in no
         // trump, yet here the label is R29.
         p.Hands("A.AT62.AT6.AT62", "KQ84.Q84.Q84.Q84", ".K95.K952.K9532", ".J73.J73.J763");
     },
     0, Rec(5, 3).card(Sp, '8').leadFlags(0, 1, 0, 0), Rec(5, 3).card(H, '8'), true, 0},
    {"N20", "equal counts: a suit-running line of a lower grade is no N6 feature",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).card(H, '8').leadFlags(0, 0, 0, 1), Rec(4, 3).card(D, '8').feature(1), false, 0},
    {"N7", "defender does not lead away from a king through dummy",
     [](Position& p) {
         // West leads and dummy's JT62 plays next. West's king has no other honour beside it, and
         // the ace is with partner. Changing to diamonds costs nothing on the count, 3 and 4 in
         // both lines.
         p.Hands("AT62.JT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.A95.K952.K95", "J73.K73.J73.J7632");
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), true, 0},
    {"N8", "both ruffed: the line the leader's side wins",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, '4').won(N).ruffed(), Rec(5, 3).card(D, '4').won(W).ruffed(), false, 0},
    {"N10", "with trumps out, more tricks won without trumps",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, '8').trumpTricks(1, 0), Rec(5, 3).card(D, '8'), true, 0},
    {"N11", "an open line: the trick for partner rather than for the leader",
     SouthLeadsNT,
     0, Rec(3, 3).card(H, '4').won(N), Rec(3, 3).card(Sp, '4').won(W), true, 0},
    {"N12", "every trick ours in both lines: the one that wins this trick",
     SouthLeadsNT,
     0, Rec(8, 0).card(H, '4').won(N), Rec(8, 0).card(Sp, '4').won(W), false, 0},
    {"N13", "cash the top card of the suit partner is void in",
     [](Position& p) {
         p.Lead(S);
         // North has no hearts and four spades. South's AKJ4 lacks the queen, which is in East's
         // Q965. The challenger cashes the ace, and won(S) says that the trick stays in South's
         // hand.
         p.Hands("AT62..AT62.AT62", "Q84.AKJ4.Q84.Q84", "K95.Q965.K952.K95", "J73.T873.J73.J763");
     },
     0, Rec(5, 3).card(D, '4'), Rec(5, 3).card(H, 'A').won(S), true, 0},
    {"N14", "the singleton of the hand short in trumps",
     [](Position& p) {
         p.Lead(S);
         // South has three spades to North's four and a single heart. Once the four of hearts is
         // gone South can ruff that suit, and with equal counts the incumbent stays.
         p.Hands("AT62.AT62.AT6.AT", "Q84.4.Q8432.Q84", "K95.K95.K95.K95", "J73.J73.J7.J763");
     },
     0, Rec(5, 3).card(H, '4'), Rec(5, 3).card(D, '4'), false, 0},
    {"N8", "a defender's lead that partner ruffs",
     Plain,
     0, Rec(3, 4).card(H, '7').won(E).ruffed(), Rec(3, 4).card(D, '7'), false, 0},
    {"N15", "the opening lead in partner's known suit",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Tricks(12);
         // InferredLength is one array addressed by suit * 4 + seat: diamonds with East is 1 * 4 +
         // 2 = 6. East is West's partner, so the challenger leads into known length.
         p.G().know.InferredLength[D * 4 + E] = 4;
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), true, 0},
    {"T7", "the opening lead: partner known to hold three: no N15",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Tricks(12);
         // Slot 6 again, with 3 instead of 4. The diamond is still taken, but by T7, which puts
         // the limit of N15 between three and four cards.
         p.G().know.InferredLength[D * 4 + E] = 3;
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), true, 0},
    {"N15", "the opening lead: an opponent known to hold four of the suit led: the other suit",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Tricks(12);
         // Hearts with North is slot 2 * 4 + 0 = 8. North is an opponent of the leader, so the
         // length speaks against the incumbent's suit.
         p.G().know.InferredLength[H * 4 + N] = 4;
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), true, 0},
    {"N15", "the opening lead: an opponent known to hold four of the other suit: keep",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Tricks(12);
         // Slot 1 * 4 + 1 = 5, diamonds with South. Now the challenger's suit is the one an
         // opponent is long in, and the heart stays.
         p.G().know.InferredLength[D * 4 + S] = 4;
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), false, 0},
    {"T7", "the opening lead: an opponent known to hold three: no N15",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Tricks(12);
         // Slot 8 with 3 cards: as with partner's length, three is not enough for N15.
         p.G().know.InferredLength[H * 4 + N] = 3;
     },
     0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'), true, 0},
    {"N18", "draw trumps from the short hand first: dummy leads from the long one",
     [](Position& p) {
         p.Lead(N);
         // Spades are four with North, who leads, and two with South. The two of spades is
         // recorded as won by South, so the short hand uses one of its cards on the first round.
         p.Hands("AT62.AT62.AT6.AT", "Q8.Q84.Q84.Q842", "K95.K95.K952.K95", "J73.J73.J73.J763");
     },
     0, Rec(5, 3).card(Sp, 'A').won(N), Rec(5, 3).card(Sp, '2').won(S), true, 0},
    {"T8", "the short hand leads trumps to partner's winner: no N18",
     [](Position& p) {
         p.Lead(S);
         // North has three spades and South, on lead, two. Both records name North as the winner,
         // so the short hand wins in neither, and the pair falls through to T8.
         p.Hands("AT6.AT62.AT6.AT6", "Q8.Q84.Q84.Q842", "K95.K95.K952.K95", "J73.J73.J73.J763");
     },
     0, Rec(5, 3).card(Sp, 'Q').won(N), Rec(5, 3).card(Sp, '8').won(N), false, 0},
    {"N16", "with trumps out, fewer finesses",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).card(H, '8').leadFlags(0, 1, 0, 0), Rec(4, 3).card(D, '8'), true, 0},
    {"N17", "a defender keeps the top card when a low one does as well",
     [](Position& p) {
         // The incumbent is West's ace (0) from AK5, with the queen in dummy and the jack with
         // South. The seven of diamonds does as well on the count, so the top card can be held
         // back.
         p.Hands("AT62.QT62.AT6.AT", "Q84.J84.Q84.Q84", "K95.973.K952.K95", "J73.AK5.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'A'), Rec(3, 4).card(D, '7'), true, 0},
    {"T7", "a defender: neither card the top one, N17 skips N18 to N20 (no N20 for the potential)",
     Plain,
     0, Rec(3, 4).card(H, '7').otherFlags(0, 0, 1, 0), Rec(3, 4).card(D, '7'), true, 0},
    {"T13", "both ruff second hand, the next hand holds two, their trumps all low: the higher stays",
     [](Position& p) {
         p.Root(0, W);
         // North's six (8) already beats East's five (9) and West's four (10), so no defender's
         // trump can reach either ruff. The row expects the queen to stay, with East holding two
         // hearts, K9.
         p.Hands("AKQ6..AT62.AT62", "JT98.Q84.Q84.Q8", "5.K9.K952.K9532", "4.J73.J73.J763");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, 'Q').ruffed(), Rec(4, 4).card(Sp, '6').ruffed(), false, 0},
    {"T13", "both ruff second hand, the next hand holds three: the lower trump",
     [](Position& p) {
         p.Root(0, W);
         // East has K95, three hearts, and must follow suit, so it cannot over-ruff on this trick.
         // The six is enough to win it, and both records name North.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, 'T').ruffed().won(N), Rec(4, 4).card(Sp, '6').ruffed().won(N), true, 0},
    {"T13", "both ruff third hand, the fourth seat's voids known: the lower trump",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62.2.AT62.AT6", "Q84.Q.Q84.Q8432", "K95..K952.K9532", "J73.J7643.J73.J7");
         p.Played(W, H, '7');
         p.Played(N, H, '2');
         // The two flags have to be set by hand, since the fixture itself writes nothing but 0 to
         // them. East plays third and is void, and South's bare queen of hearts is the last card
         // still to come.
         p.G().search.VoidKnownThird = 1;
         p.G().search.TrumpVoidKnownThird = 1;
     },
     2, Rec(4, 4).card(Sp, 'K').ruffed().won(E), Rec(4, 4).card(Sp, '5').ruffed().won(E), true, 0},
    {"N18", "draw trumps from the short hand first",
     [](Position& p) {
         p.Lead(S);
         // The mirror of the earlier row: South, with Q8 against North's AT62, is itself on lead.
         // The queen is kept over the eight, so the short hand spends its honour first.
         p.Hands("AT62.AT62.AT6.AT", "Q8.Q84.Q84.Q842", "K95.K95.K952.K95", "J73.J73.J73.J763");
     },
     0, Rec(5, 3).card(Sp, 'Q').won(W), Rec(5, 3).card(Sp, '8').won(W), false, 0},
    {"N19", "one trick deep: let partner win the trick",
     [](Position& p) {
         p.Lead(S);
         // Reset leaves this at 3. With 1 it equals SearchTrick, so the search ends with the
         // present trick, and the winner separates the records: South for the queen of hearts,
         // North for the small diamond.
         p.G().search.MaxSearchTrick = 1;
     },
     0, Rec(5, 3).card(H, 'Q').won(S), Rec(5, 3).card(D, '4').won(N), true, 1},
    {"N20", "the opponents' potential",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).card(H, '8').otherFlags(0, 0, 1, 0), Rec(4, 3).card(D, '8'), true, 0},
    {"N21", "the leader's side's potential",
     [](Position& p) { p.Lead(S); },
     0, Rec(4, 3).card(H, '8').leadFlags(0, 0, 1, 0), Rec(4, 3).card(D, '8'), false, 0},

    {"N10", "trumps out: one trick fewer for the opponents on the second count",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).alt(5, 4).card(H, '8').leadFlags(1, 0, 0, 0), Rec(5, 3).card(D, '8'), true, 1},
    {"N10", "trumps out: one trick more for the opponents on the second count",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, '8'), Rec(5, 3).alt(5, 4).card(D, '8').leadFlags(1, 0, 0, 0), false, 1},
    {"N15", "trumps out, both counts complete: a trump lead won by the second seat is no ruff lost",
     [](Position& p) {
         p.Lead(S);
         // East and West trade their default spades and hearts, so the K95 of trumps plays
         // directly after South's lead. West can then win the eight of spades by rank, without a
         // ruff.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "J73.J73.K952.K95", "K95.K95.J73.J7632");
     },
     0, Rec(5, 3).alt(8, 3).card(Sp, '8').won(W), Rec(5, 4).alt(8, 3).card(H, '8').won(W), false, 1},
    {"N15", "the leader's edge after level counts on both sides",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 4).alt(5, 4).trumpTricks(0, 1).leadFlags(1, 0, 0, 0).card(H, '8'), Rec(5, 3).card(D, '8'), false, 1},
    {"T7", "later in the play partner's known suit is no N15",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // Slot 0 * 4 + 2 = 2, clubs with East, holds the four cards that were enough at the
         // opening lead. Tricks is not called, so nine tricks are left, and the label is T7
         // instead of N15.
         p.G().know.InferredLength[C * 4 + E] = 4;
     },
     0, Rec(3, 4).card(D, '7'), Rec(3, 4).card(C, '6'), true, 0},
    {"N9", "complete lines, the opponents hold the ace alone on top of their longer suit: fewer for them",
     [](Position& p) {
         SouthLeadsNT(p);
         // Diamonds are J86 + KQ4 = 6 for the leader's side against A9752 + T3 = 7. The first
         // counts fill nine tricks as 5 + 4, and on the second count the challenger leaves the
         // other side 2 instead of 3.
         p.Hands("AT62.T6.J86.AT", "Q84.84.KQ4.Q84", "K95.K95.A9752.K95", "J73.AJ73.T3.J7632");
     },
     0, Rec(5, 4).alt(5, 3).card(H, '4'), Rec(5, 4).alt(5, 2).card(D, '4'), true, 0},
    {"T7", "complete lines, the opponents' ace on top of a suit we are as long in: no N9",
     [](Position& p) {
         SouthLeadsNT(p);
         // The suit now divides J863 + KQ4 = 7 against A975 + T2 = 6. The records are unchanged,
         // but the lower second count no longer wins and T7 keeps the incumbent.
         p.Hands("AT62.AT62.J863.AT", "Q84.Q84.KQ4.Q84", "K95.K95.A975.K95", "J73.J73.T2.J7632");
     },
     0, Rec(5, 4).alt(5, 3).card(H, '4'), Rec(5, 4).alt(5, 2).card(D, '4'), false, 0},
    {"T8", "the top card ruffed by the opponents is no cash toward partner's void",
     [](Position& p) {
         p.Lead(S);
         // West plays right after South, has no hearts and holds three spades, so the ace can be
         // ruffed just like the four. Both records say so, and the four saves the ace.
         p.Hands("AT62..AT62.AT62", "Q84.AK4.Q84.Q84", "K95.Q95.K952.K95", "J73..J73.J7632");
     },
     0, Rec(5, 3).card(H, 'A').won(W).ruffed(), Rec(5, 3).card(H, '4').won(W).ruffed(), true, 0},
    {"T7", "a defender's line that runs a suit does not count at N6",
     [](Position& p) { p.Contract(S, NT, 3); },
     0, Rec(3, 4).card(D, '7').won(E).feature(1), Rec(3, 4).card(C, '6').won(E), true, 0},
    {"N16", "third seat not at the decision: an over-ruff against a discard is no N8",
     [](Position& p) {
         p.Lead(N);
         p.Root(0, N);
         p.Hands("AT62.T62.AT6.AT", "Q84..Q8432.Q842", "K95..K952.K9532", "J73.AKQJ.J7.J76");
         p.Played(N, H, '6');
         // East has ruffed with the nine of spades (5). South's queen (2) goes over it, which
         // makes won(S) legal, and after the club discard the nine stays best for won(E). The root
         // is North's lead, so South is not the deciding seat.
         p.Played(E, Sp, '9');
     },
     2, Rec(4, 4).card(Sp, 'Q').won(S).ruffed(), Rec(4, 4).card(C, '2').won(E).ruffed(), false, 0},
    {"N12", "complete lines: lead toward partner's king from jack-ten",
     [](Position& p) { CompleteLinesHearts(p, "K6", "JT4", "AQ9"); },
     0, Rec(5, 4).card(H, '4'), Rec(5, 4).card(D, '4'), false, 0},
    {"T7", "complete lines: partner's bare king is no N12",
     [](Position& p) { CompleteLinesHearts(p, "K", "JT4", "AQ9"); },
     0, Rec(5, 4).card(H, '4'), Rec(5, 4).card(D, '4'), false, 0},
    {"N12", "complete lines: queen-jack-ten in one hand of three",
     [](Position& p) { CompleteLinesHearts(p, "64", "QJT", "AK9"); },
     0, Rec(5, 4).card(H, 'T'), Rec(5, 4).card(D, '4'), false, 0},
    {"T7", "complete lines: queen-jack-ten split two and one is no N12",
     [](Position& p) { CompleteLinesHearts(p, "T6", "QJ", "AK9"); },
     0, Rec(5, 4).card(H, 'J'), Rec(5, 4).card(D, '4'), true, 0},
    {"T11", "third-seat defender with ace-queen over declarer's king: no third hand high",
     [](Position& p) {
         // East's AQ5 plays before South's K4. The queen would beat the jack led, but South can
         // still take it with the king, as the record has it, and the five is preferred.
         p.Hands("AT62.876.AT6.AT", "Q84.K4.Q84.Q84", "K95.AQ5.K952.K95", "J73.JT9.J73.J7632");
         p.Played(W, H, 'J');
         p.Played(N, H, '8');
     },
     2, Rec(3, 4).card(H, 'Q').won(S), Rec(3, 4).card(H, '5').won(S), true, 0},
    {"N8", "third seat does not ruff partner's ace, the leader's edge aside",
     [](Position& p) {
         p.Lead(N);
         // Partner's ace is ahead, as in the N4 row. Added here are the leader's extra1 flag and a
         // 4 instead of 3 on the other side's second count, and the label moves to N8 with a
         // decisive verdict.
         p.Hands("AT62.AT62.AT6.AT", "Q84..Q8432.Q842", "K95.K95.K952.K95", "J73.J73.J7.J763");
         p.Played(N, H, 'A');
         p.Played(E, H, '5');
     },
     2, Rec(5, 3).alt(5, 4).leadFlags(1, 0, 0, 0).card(Sp, '8').won(S).ruffed(), Rec(5, 3).card(C, '2').won(N),
     true, 1},

    // --- S1-S16: the other side ----------------------------------------
    {"S2", "second seat splits honours over the long suit behind",
     [](Position& p) {
         // North's K7 plays in front of East's AJT65, five cards headed by the ace. Both records
         // lose the trick to East, so the row is about which card to spend, and the king stays.
         p.Hands("AT62.K7.AT6.AT", "Q84.Q84.Q84.Q84", "K95.AJT65.K952.K95", "J73.932.J73.J7632");
         p.Played(W, H, '3');
     },
     1, Rec(4, 4).card(H, 'K').won(E), Rec(4, 4).card(H, '7').won(E), false, 0},
    {"S3", "with trumps out, the opponents' fewer tricks come first",
     [](Position& p) {
         // Neither discard beats West's seven, so West is filled in as the winner. The incumbent
         // reads 3 to 5 against 4 to 4, better for North's side on both numbers.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(3, 5).card(D, '6'), Rec(4, 4).card(C, '6'), false, 1},
    {"S4", "fourth seat ruffs when partner has not won the trick",
     [](Position& p) {
         p.Hands("AT62.AT62.AT6.AT", "Q84..Q842.Q842", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
         // North's ace (0) stands above the seven and the three, so the trick already belongs to
         // South's partner. A ruff would take it from the same side, and the club two is expected.
         p.Played(N, H, 'A');
         p.Played(E, H, '3');
     },
     3, Rec(4, 4).card(Sp, '8').won(S).ruffed(), Rec(4, 4).card(C, '2').won(N), true, 0},
    {"S5", "more tricks for the other side",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // The ten (4) beats the seven led and the two (12) does not, so without won() the first
         // record gets North as winner and the second West. The row still turns on 5 tricks
         // against 4 for the other side.
         p.Played(W, H, '7');
     },
     1, Rec(3, 5).card(H, 'T'), Rec(3, 4).card(H, '2'), false, 1},
    {"S5", "with trumps out: more tricks for the other side lean to the incumbent",
     [](Position& p) {
         // The same 5 against 4 as in the row above, now with trumps on both sides and two
         // discards in place of two hearts.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(3, 5).card(D, '6'), Rec(3, 4).card(C, '6'), false, 1},
    {"S6", "second seat at the decision keeps the trump lead",
     [](Position& p) {
         // Both discards are recorded as lost to East, who is still to play. The counts are equal,
         // and the next-lead bit from control(0, 1) is what the challenger has to offer.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6').won(E), Rec(4, 4).card(C, '6').won(E).control(0, 1), true, 0},
    {"S7", "a ruff that costs the leader's side a trick",
     [](Position& p) {
         // The defenders have no spades, so North's ruff with the six cannot be beaten. The first
         // count is level at 4 and 3; on the second the ruff turns 4 to 3 into 3 to 4.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", ".K95.K952.K95", ".J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 3).alt(4, 3).card(D, '2'), Rec(4, 3).alt(3, 4).card(Sp, '6').ruffed().won(N), true, 0},
    {"S7", "a ruff that costs the leader's side a trick is kept",
     [](Position& p) {
         // The records of the row above trade places and the verdict turns from take to keep, so
         // the ruffing line is preferred whichever place it stands in.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", ".K95.K952.K95", ".J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 3).alt(3, 4).card(Sp, '6').ruffed().won(N), Rec(4, 3).alt(4, 3).card(D, '2'), false, 0},
    {"S5", "with trumps out, the leader's edge and equal tricks for us: no S3",
     [](Position& p) {
         // The other side has 4 tricks in both records, while the leader's side has 4 against 3.
         // The challenger holds the opponents to less and is taken as decisive.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6'), Rec(3, 4).card(C, '6'), true, 1},
    {"S8", "fewer finesses for the other side",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // No trump rules out a ruff, so both cards are plain discards at 4 and 4. The single
         // finesse on the other side's account in the incumbent is the difference S8 is shown for.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6').otherFlags(0, 1, 0, 0), Rec(4, 4).card(C, '6'), true, 0},
    {"S9c", "complete lines: the trick for the leader's side",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // 5 + 4 makes nine, the default number of tricks left, so these lines are complete; the
         // second count is level at 4 and 4. North either ducks with the five or wins with the
         // ace.
         p.Hands("AT62.A5.AT6.AT", "Q84.T84.Q84.Q84", "K95.KQJ.K952.K95", "J73.9762.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(5, 4).alt(4, 4).card(H, '5').won(E), Rec(5, 4).alt(4, 4).card(H, 'A').won(N), false, 1},
    {"S9d", "complete lines: declarer's side does not take a trick it can give",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // Five tricks are left, matched by 1 + 4. The deal is that of the row above, but the ace
         // is the incumbent and the duck the challenger. The duck is preferred again, under the
         // label S9d.
         p.Tricks(4);
         p.Hands("AT62.A5.AT6.AT", "Q84.T84.Q84.Q84", "K95.KQJ.K952.K95", "J73.9762.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(1, 4).alt(1, 3).card(H, 'A').won(N), Rec(1, 4).alt(1, 3).card(H, '5').won(E), true, 1},
    {"S9d", "fourth seat's guard by its holding, n = 2 without the top card: keep",
     [](Position& p) { FourthSeatGuard(p, "KJ", 'Q'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'K').won(S), Rec(1, 4).alt(1, 3).card(H, 'J').won(E), false, 0},
    {"S9d", "fourth seat's guard by its holding, n = 2 with the top card: take",
     [](Position& p) { FourthSeatGuard(p, "AJ", 'Q'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, 'J').won(E), true, 1},
    {"S9d", "fourth seat's guard by its holding, ace-jack-nine: keep",
     [](Position& p) { FourthSeatGuard(p, "AJ9", 'K'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, '9').won(E), false, 0},
    {"S9d", "fourth seat's guard by its holding, ace-ten-nine: take",
     [](Position& p) { FourthSeatGuard(p, "AT9", 'K'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, '9').won(E), true, 1},
    {"S9d", "fourth seat's guard by its holding, ace-ten from four: keep",
     [](Position& p) { FourthSeatGuard(p, "AT95", 'K'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, '5').won(E), false, 0},
    {"S9d", "fourth seat's guard by its holding, ace and spots from four: take",
     [](Position& p) { FourthSeatGuard(p, "A985", 'K'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, '5').won(E), true, 1},
    {"S9d", "fourth seat's guard by its holding, three without the top two: keep",
     [](Position& p) { FourthSeatGuard(p, "QJ5", 'T'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'Q').won(S), Rec(1, 4).alt(1, 3).card(H, '5').won(E), false, 0},
    {"S9d", "fourth seat's guard by its holding, four without the top three: keep",
     [](Position& p) { FourthSeatGuard(p, "J985", 'T'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'J').won(S), Rec(1, 4).alt(1, 3).card(H, '5').won(E), false, 0},
    {"S10", "second-hand defender covers only when it costs nothing",
     [](Position& p) {
         p.Lead(S);
         p.Hands("AT62.QT8.AT6.AT", "Q84.96.Q84.Q84", "K95.A6.K952.K95", "J73.KJ7.J73.J7632");
         // West's seven (7) is enough to beat the six (8) led, and so is the king (1), so Judge
         // names West as winner of both records. The seven does it without spending the honour.
         p.Played(S, H, '6');
     },
     1, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '7'), true, 0},
    {"S11", "fourth seat does not under-ruff",
     [](Position& p) {
         p.Hands("AT62.AT62.AT6.AT", "Q84..Q842.Q842", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
         p.Played(N, H, '2');
         // East has ruffed with the nine (5), and South's eight (6) is a lower trump that cannot
         // win. At the last position East is therefore the one winner MayWin accepts for either
         // record.
         p.Played(E, Sp, '9');
     },
     3, Rec(4, 4).card(Sp, '8').won(E).ruffed(), Rec(4, 4).card(C, '2').won(E).ruffed(), true, 0},
    {"S12", "let the leader's side have the trick",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // North and South share the top hearts, in A5 and K84, against East's QJT. The five lets
         // East win this round and leaves both stoppers in place.
         p.Hands("AT62.A5.AT6.AT", "Q84.K84.Q84.Q84", "K95.QJT.K952.K95", "J73.9762.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(H, '5').won(E), Rec(4, 4).card(H, 'A').won(N), true, 0},
    {"S13", "a defender keeps a lone top card",
     [](Position& p) {
         p.Lead(S);
         // This deal is replaced by the second Hands call below. The card South led survives,
         // because Hands does not touch TrickSuit or TrickRank.
         p.Hands("AT62.AT62.T6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.A73.J7632");
         p.Played(S, H, '4');
         // The deal that is judged: West has no hearts, so the ace of diamonds and the two of
         // clubs are both discards. West's A73 stands beside K952 with East, T6 with North and Q84
         // with South.
         p.Hands("AT62.AT62.T6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73..A73.J7632");
     },
     1, Rec(3, 4).card(D, 'A'), Rec(3, 4).card(C, '2'), true, 0},
    {"S13", "a defender keeps a lone top card with one other card of the suit left",
     [](Position& p) {
         p.Lead(S);
         // Diamonds are down to two cards, North's ten and West's ace. One other card in the suit
         // is still enough for the ace to be kept and the club thrown.
         p.Hands("AT62.AT62.T.AT", "Q84.Q84..Q84", "K95.K95..K95", "J73..A.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(D, 'A'), Rec(3, 4).card(C, '2'), true, 0},
    {"S13", "a defender keeps a lone top spade in no trump",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(S);
         // In no trump spades are an ordinary suit, so the ace from A73 would be a discard and not
         // a ruff. The strain of 4 also makes UpdateTrumpsBothSides return early with 0.
         p.Hands("T62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "KJ95.K95.K952.K95", "A73..J73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(Sp, 'A'), Rec(3, 4).card(C, '2'), true, 0},
    {"S16", "the other side's potential",
     [](Position& p) {
         p.Lead(S);
         // The deal is the one judged in the first S13 row. The incumbent discards the three and
         // not the ace, so no top card is at stake, and the potential marked for the other side
         // keeps it.
         p.Hands("AT62.AT62.T6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73..A73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(D, '3').otherFlags(0, 0, 1, 0), Rec(3, 4).card(C, '2'), false, 0},

    {"S15", "declarer's side: the leader's side's potential",
     [](Position& p) {
         // The same extra2 flag as in the row above, but written on the leader's side, which North
         // opposes. It now counts against the record that carries it, and the club is taken.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6').leadFlags(0, 0, 1, 0), Rec(4, 4).card(C, '6'), true, 0},
    {"S8", "declarer's side ducks the queen once holding the ace-king alone",
     [](Position& p) { HeartsToDuck(p, "A62", "K54", "T87", "QJ93", 'Q'); },
     1, Rec(4, 4).card(H, 'A').won(N), Rec(4, 4).card(H, '6').won(E), true, 0},
    {"S8", "one trick for the defence, a single stopper and the same finesses: duck",
     [](Position& p) { HeartsToDuck(p, "A62", "854", "KT7", "QJ93", 'Q'); },
     1, Rec(1, 4).card(H, 'A').won(N).otherFlags(0, 1, 0, 0), Rec(1, 4).card(H, '6').won(E).otherFlags(0, 1, 0, 0),
     true, 0},
    {"S12", "one trick for the defence and both top cards ours: no duck",
     [](Position& p) { HeartsToDuck(p, "A62", "K54", "T87", "QJ93", 'Q'); },
     1, Rec(1, 4).card(H, 'A').won(N).otherFlags(0, 1, 0, 0), Rec(1, 4).card(H, '6').won(E).otherFlags(0, 1, 0, 0),
     false, 0},
    {"S9c", "complete lines, second seat with ace-queen: the trick for the leader's side",
     [](Position& p) { HeartsToDuck(p, "AQ5", "T84", "KJ", "9762"); },
     1, Rec(5, 4).alt(4, 4).card(H, '5').won(E), Rec(5, 4).alt(4, 4).card(H, 'A').won(N), false, 1},
    {"S12", "complete lines, fourth seat with ace-queen over the king: to S11",
     [](Position& p) { FourthSeatGuard(p, "AQ5", 'K'); },
     3, Rec(1, 4).alt(1, 3).card(H, 'A').won(S), Rec(1, 4).alt(1, 3).card(H, '5').won(E), false, 0},
    {"S9c", "complete lines, two discards from one suit: the trick for the leader's side, not decisive",
     NorthDiscardsDiamonds,
     1, Rec(5, 4).alt(4, 4).card(D, '6').won(W).block(), Rec(5, 4).alt(4, 3).card(D, 'T').won(S), false, 0},
    {"S9d", "complete lines, two discards from one suit: the one the leader's side wins",
     NorthDiscardsDiamonds,
     1, Rec(5, 4).alt(4, 4).card(D, 'T').won(S).block(), Rec(5, 4).alt(4, 3).card(D, '6').won(W), true, 0},
    {"S11", "a defender: declarer's side making more of its tricks with trumps",
     [](Position& p) {
         p.Lead(S);
         // West has neither spades nor hearts and East has no spades, so the trumps belong to
         // North and South alone. At equal counts the leader's side makes 2 trump tricks in the
         // incumbent against 1, and the incumbent stays.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", ".K95.K952.K9532", "..J73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(D, '3').trumpTricks(2, 0), Rec(3, 4).card(C, '2').trumpTricks(1, 0), false, 0},
    {"T13", "with trumps out, a ruff against a discard: the leader's side's trump tricks are no S11 count",
     NorthVoidInHearts,
     1, Rec(4, 4).card(D, '6').won(S).trumpTricks(1, 0), Rec(4, 4).card(Sp, '6').ruffed().won(N), false, 0},
    {"S11", "with trumps out, the same tricks for us with fewer of our trumps",
     NorthVoidInHearts,
     1, Rec(4, 4).card(D, '6').trumpTricks(0, 1), Rec(4, 4).card(C, '6'), true, 0},
    {"S12", "with trumps out and the same second counts, fewer sure tricks for the leader's side",
     NorthVoidInHearts,
     1, Rec(3, 4).alt(4, 4).card(D, '6'), Rec(4, 4).card(C, '6'), false, 1},
    {"S11", "with trumps out, leaning to the incumbent against the challenger's feature: on to S11",
     NorthVoidInHearts,
     1, Rec(4, 4).card(D, '6').won(S), Rec(4, 4).alt(5, 4).card(C, '6').won(S).feature(-1), false, 0},
    {"S5", "with trumps out, a ruff that holds the leader's side to one trick fewer",
     NorthVoidInHearts,
     1, Rec(4, 4).alt(4, 5).card(Sp, '6').ruffed().won(N), Rec(4, 4).alt(5, 4).card(C, '6'), false, 0},
    {"S5", "equal counts, the leader's side's trump tricks higher in the incumbent: keep",
     NorthVoidInHearts,
     1, Rec(4, 4).card(D, '6').trumpTricks(1, 0), Rec(4, 4).card(C, '6'), false, 0},
    {"S6", "the trump lead for the next trick against a trick for the opponents: not decisive",
     NorthVoidInHearts,
     1, Rec(4, 5).card(D, '6').won(E), Rec(4, 4).alt(3, 4).card(C, '6').won(E).control(0, 1), true, 0},
    // --- T1-T13: tie-breaks (here through the simple ladder of a seat that
    // opposes the mover, which leaves these records equal) -------------
    {"T1", "both ruffs make every trump: the lower one",
     [](Position& p) {
         // West is the mover at position 0 and North, an opponent, is judged at position 1. The
         // six (8) and the two (12) both ruff and both count 7 trump tricks, so the cheaper trump
         // is taken.
         p.Root(0, W);
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, '6').ruffed().trumpTricks(7, 0), Rec(4, 4).card(Sp, '2').ruffed().trumpTricks(7, 0),
     true, 0},
    {"T2", "fourth seat wins with an honour of a short suit",
     [](Position& p) {
         p.Root(0, W);
         // East's ten (4) is the card to beat. South's king (1) does it with the ace still behind
         // in AK4, while the four leaves the trick with East.
         p.Hands("AT62.8.AT6.AT", "Q84.AK4.Q84.Q84", "K95.JT.K952.K95", "J73.Q9.J73.J7632");
         p.Played(W, H, '9');
         p.Played(N, H, '8');
         p.Played(E, H, 'T');
     },
     3, Rec(4, 4).card(H, 'K').won(S), Rec(4, 4).card(H, '4').won(E), false, 0},
    {"T3", "fourth seat takes the lower card when the cards between are not ours",
     [](Position& p) {
         p.Root(0, W);
         p.Played(W, H, '7');
         p.Played(N, H, 'T');
         // East's king beats both cards compared. Between the queen and the eight lie the jack in
         // West's hand, the ten North has played and the nine in East's hand, so South itself
         // holds none of them.
         p.Played(E, H, 'K');
     },
     3, Rec(4, 4).card(H, 'Q'), Rec(4, 4).card(H, '8'), true, 0},
    {"T4", "lead the honour toward partner's tenace",
     [](Position& p) {
         p.Root(0, N);
         // East, the partner, has AJ95, and the king is in North's K863, which plays between West
         // and East. The queen led through that king is kept over the seven at equal counts.
         p.Hands("AT62.K863.AT6.AT", "Q84.42.Q84.Q84", "K95.AJ95.K952.K95", "J73.QT7.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(H, '7'), false, 0},
    {"T4", "lead the ten toward partner's ace-queen-jack and a small card",
     [](Position& p) {
         p.Root(0, N);
         // With AQJ2 in partner's hand a ten is high enough to lead through North's K865. The
         // small two beside the three honours matters, as the row with AQJ alone shows.
         p.Hands("AT62.K865.AT6.AT", "Q84.94.Q84.Q84", "K95.AQJ2.K952.K95", "J73.T73.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '3'), false, 0},
    {"T8", "four cards from the jack toward partner's ace-queen-ten: no T4",
     [](Position& p) {
         p.Root(0, N);
         // West has four cards, J732, where the T4 rows gave it three, and partner's tenace is
         // AQT. The small card is taken here, by T8.
         p.Hands("AT62.K86.AT6.AT", "Q84.954.Q84.Q84", "K95.AQT.K952.K95", "J73.J732.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'J'), Rec(3, 4).card(H, '2'), true, 0},
    {"T8", "partner's ace-queen-jack alone: no T4",
     [](Position& p) {
         p.Root(0, N);
         // The two of hearts has gone from East to North, which leaves partner AQJ without a small
         // card. The verdict turns from keeping the ten to taking the three.
         p.Hands("AT62.K8652.AT6.AT", "Q84.94.Q84.Q84", "K95.AQJ.K952.K95", "J73.T73.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '3'), true, 0},
    {"T5", "defender keeps the honour over dummy's bare queen",
     [](Position& p) {
         p.Lead(S);
         p.Root(0, S);
         // Dummy has to play its bare queen next, and West's ace catches it. Take is false, so the
         // ace remains the chosen card and the five is passed over.
         p.Hands("AT62.Q.AT6.AT", "Q84.T84.Q84.Q84", "K95.K963.K952.K95", "J73.AJ5.J73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(H, 'A'), Rec(3, 4).card(H, '5'), false, 0},
    {"T6", "the line that changes a block",
     [](Position& p) { p.Root(0, W); p.Played(W, H, '7'); },
     1, Rec(4, 4).card(D, '6'), Rec(4, 4).card(C, '6').block(), false, 0},
    {"T7", "no opening lead from an honour doubleton",
     [](Position& p) {
         p.Tricks(12);
         p.Root(0, N);
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.J953.K952.K95", "J73.K7.J73.J7632");
         // Slot 2 * 4 + 2 = 10 says that East has four hearts, the kind of partner length N15
         // answered for. With the mover on the other side the label is T7, and the lead from K7 is
         // turned down.
         p.G().know.InferredLength[H * 4 + E] = 4;
     },
     0, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(C, '6'), true, 0},
    {"T8", "lead low toward partner's void when partner holds trumps",
     [](Position& p) {
         p.Root(0, N);
         // East has no hearts but K95 of spades, so partner can ruff whichever heart West leads.
         // The three does the same work as the jack and saves it.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95..K952.K95", "J73.KJ73.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'J'), Rec(3, 4).card(H, '3'), true, 0},
    {"T9", "fourth seat following with cards of equal value: the lower",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62.AT6.AT6.AT", "Q84.QJ4.Q84.Q84", "K95.K95.K952.K95", "J73.873.J73.J7632");
         p.Played(W, H, '7');
         p.Played(N, H, '6');
         // The king beats both honours. Queen and jack are neighbours in South's QJ4, so either
         // leaves an equal card behind, and the lower one is given up.
         p.Played(E, H, 'K');
     },
     3, Rec(4, 4).card(H, 'Q'), Rec(4, 4).card(H, 'J'), true, 0},
    {"T7", "declarer on lead with trumps out: the suit the opponents are longer in",
     [](Position& p) {
         p.Lead(S);
         p.Root(1, W);
         // The defenders hold K95 + J73 = 6 hearts and K952 + J = 5 diamonds, so the incumbent
         // heart is in their longer suit. Root(1, W) places the decision one seat after the lead.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J.J76532");
     },
     0, Rec(5, 3).card(H, '4'), Rec(5, 3).card(D, '4'), false, 0},
    {"T7", "declarer keeps the finesse while holding the top of the other suit",
     [](Position& p) { p.Lead(S); p.Root(1, W); },
     0, Rec(5, 3).card(H, 'Q').finessed(), Rec(5, 3).card(D, '4'), false, 0},
    {"T7", "declarer takes the finesse while holding the top of the other suit",
     [](Position& p) { p.Lead(S); p.Root(1, W); },
     0, Rec(5, 3).card(D, '4'), Rec(5, 3).card(H, 'Q').finessed(), true, 0},
    {"T7", "declarer cashes the top card of the suit partner ruffs, partner with a singleton",
     [](Position& p) {
         p.Lead(S);
         p.Root(1, W);
         // North has no hearts, four spades and the ace of diamonds alone, and the defenders have
         // no spades. South can cash the ace of hearts or lead its one club, the queen, and the
         // ace stays.
         p.Hands("AT62..A.AT6543", "KQJ8.AK4.Q84.Q", "..K952.K987", ".QJT98.JT73.J2");
     },
     0, Rec(5, 3).card(H, 'A'), Rec(5, 3).card(C, 'Q'), false, 0},
    {"T8", "a defender's honour lead toward dummy's bare king",
     [](Position& p) {
         p.Root(1, N);
         // Dummy's king is bare and must be played to a heart whatever West leads. The five brings
         // it out just as well as the queen from QJ5.
         p.Hands("AT62.K.AT62.AT62", "Q84.AT874.Q84.Q8", "K95.9632.K952.K95", "J73.QJ5.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'Q'), Rec(3, 4).card(H, '5'), true, 0},
    {"T8", "a defender's ten from ten-nine toward dummy's bare jack",
     [](Position& p) {
         p.Root(1, N);
         // One step lower: the ten from T95 against a bare jack, with KQ32 in partner's hand. The
         // verdict is the same as for the queen against the king.
         p.Hands("AT62.J.AT62.AT62", "Q84.A8764.Q84.Q8", "K95.KQ32.K952.K95", "J73.T95.J73.J7632");
     },
     0, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '5'), true, 0},
    {"T10", "declarer's side second hand, partner's king-queen-small: the higher card",
     [](Position& p) {
         p.Contract(S, NT, 3);
         // The three (11) beats the two led, as the ten does, so North is filled in as winner of
         // both records. East's A94 plays next and partner's KQ5 last.
         p.Hands("AT62.T63.AT6.AT", "Q84.KQ5.Q84.Q84", "K95.A94.K952.K95", "J73.J872.J73.J763");
         p.Played(W, H, '2');
     },
     1, Rec(3, 4).card(H, 'T'), Rec(3, 4).card(H, '3'), true, 0},
    {"T10", "second-hand defender with partner void plays low",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Lead(S);
         p.Root(0, S);
         // East has no hearts and there is no trump suit to ruff with, so partner cannot win the
         // trick. The jack (3) beats the four (10) led and the three (11) does not, yet the three
         // is expected.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95..K952.K95", "J73.KJ73.J73.J7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(H, 'J'), Rec(3, 4).card(H, '3'), true, 0},
    {"T11", "third hand does not play under partner's card",
     [](Position& p) {
         p.Root(0, N);
         // West's queen (2) is above both the nine (5) and the five (9), so the trick stays with
         // West in either record and the lower card is the cheaper one.
         p.Played(W, H, 'Q');
         p.Played(N, H, '2');
     },
     2, Rec(3, 4).card(H, '9'), Rec(3, 4).card(H, '5'), true, 0},
    {"T11", "third hand plays the card that dummy, last, cannot beat cheaply",
     [](Position& p) {
         p.Lead(E);
         p.Root(1, S);
         // Dummy plays last with AQ62. The jack beats South's eight and the seven does not, but
         // both records give the trick to North, and the seven is taken.
         p.Hands("AT62.AQ62.AT6.AT", "Q84.T84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(E, H, '5');
         p.Played(S, H, '8');
     },
     2, Rec(3, 4).card(H, 'J').won(N), Rec(3, 4).card(H, '7').won(N), true, 0},
    {"T12", "declarer's side keeps the top card while holding trumps",
     [](Position& p) {
         p.Root(0, W);
         // The ace of diamonds cannot win a heart trick, so throwing it would give up a high card
         // for nothing. North and South have seven spades between them, and the club two goes
         // instead.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, 'A'), Rec(4, 4).card(C, '2'), true, 0},
    {"T12", "declarer's side discards from spare length only when the other suit is safe",
     [](Position& p) {
         p.Root(0, W);
         // North has four diamonds, T762, to two clubs, T2, and South holds the AKQ of diamonds.
         // The club is expected even though the diamonds are the longer suit.
         p.Hands("AT62..T762.T2", "Q84.Q84.AKQ.Q84", "K95.K95.J95.K95", "J73.J73.843.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '2'), Rec(4, 4).card(C, '2'), true, 0},
    {"T12", "two discards from the same side suit: the lower card",
     [](Position& p) {
         p.Root(0, W);
         // Both cards come from North's AT62 of diamonds, so neither follows suit nor ruffs. With
         // nothing else between them, the two (12) goes before the six (8).
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6'), Rec(4, 4).card(D, '2'), true, 0},
    {"T13", "both ruff second hand, the next hand holds two: over-ruff feared",
     [](Position& p) {
         p.Root(0, W);
         // East has K9, two hearts, where the default deal gives it three. North's ten and six of
         // spades are both the best card so far, and the six is expected.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K9.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, 'T').ruffed(), Rec(4, 4).card(Sp, '6').ruffed(), true, 0},
    {"T13", "a discard that keeps the trick ours beats the ruff",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, '6').ruffed(), Rec(4, 4).card(C, '2'), true, 0},
    {"T13", "the ruff is over-ruffed, partner wins over the discard: the discard",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, '6').ruffed().won(E), Rec(4, 4).card(C, '2').won(S), false, 0},
    {"T13", "fourth seat: a discard the leader's side wins beats the ruff",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62.AT62.AT6.AT", "Q84..Q84.Q8432", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
         p.Played(N, H, '2');
         // At the last position the winner has to follow from the cards: the eight of spades wins
         // for South, and after the club East's king of hearts holds. The discard is taken all the
         // same.
         p.Played(E, H, 'K');
     },
     3, Rec(4, 4).card(Sp, '8').ruffed().won(S), Rec(4, 4).card(C, '2').won(E), true, 0},
    {"R27", "with trumps out: fewer tricks for the opponents",
     [](Position& p) { p.Lead(S); },
     0, Rec(5, 3).card(H, '8'), Rec(5, 4).card(D, '8'), false, 1},
    {"T12", "at the decision itself, two discards from one side suit, partner wins: the lower card",
     [](Position& p) {
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         // Root is not called, so North decides for itself. Both records name South, who plays
         // last, and leaderWins is 0 in each.
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6').won(S), Rec(4, 4).card(D, '2').won(S), true, 0},
    {"R13", "at the decision itself, two discards from one side suit, the leader wins: the lower card",
     [](Position& p) {
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         // The deal, the lead and the two diamonds are those of the row above. The winner is West
         // instead of South, so leaderWins becomes 1, and the two is now taken by R13 as decisive.
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(D, '6').won(W), Rec(4, 4).card(D, '2').won(W), true, 1},
    {"T12", "a defender discards from the suit without a guard last",
     [](Position& p) {
         p.Lead(S);
         p.Root(0, S);
         // West's diamonds are KJ73 and its clubs 7632, without an honour. Discarding the three
         // still leaves the king with two cards beside it, and the row keeps that discard.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.952.K95", "J73..KJ73.7632");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(D, '3'), Rec(3, 4).card(C, '2'), false, 0},
    {"T13", "both ruff second hand over a known void: the lower trump",
     [](Position& p) {
         p.Root(0, W);
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K95.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
         // Both flags are set although East holds K95 of hearts in the deal, so it is the flags
         // and not the holding that mark the void for this row.
         p.G().search.VoidKnownSecond = 1;
         p.G().search.TrumpVoidKnownSecond = 1;
     },
     1, Rec(4, 4).card(Sp, 'T').ruffed(), Rec(4, 4).card(Sp, '6').ruffed(), true, 0},
    {"T13", "both ruff second hand, the next hand short: the higher trump stays",
     [](Position& p) {
         p.Root(0, W);
         // East is down to the bare king of hearts. In the row with K9 the six was taken; with one
         // heart the ten stays.
         p.Hands("AT62..AT62.AT62", "Q84.Q84.Q84.Q84", "K95.K.K952.K95", "J73.J73.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(Sp, 'T').ruffed(), Rec(4, 4).card(Sp, '6').ruffed(), false, 0},
    {"T13", "both ruff second hand, the opponents' trumps split evenly: the nine out of reach",
     [](Position& p) { EvenTrumpSplit(p, false); },
     1, Rec(4, 4).card(Sp, '8').ruffed().trumpTricks(0, 7), Rec(4, 4).card(Sp, '7').ruffed().trumpTricks(0, 7), false, 0},
    {"T13", "both ruff second hand, the even split counted one longer by the random bits: the lower trump",
     [](Position& p) { EvenTrumpSplit(p, true); },
     1, Rec(4, 4).card(Sp, '8').ruffed().trumpTricks(0, 7), Rec(4, 4).card(Sp, '7').ruffed().trumpTricks(0, 7), true, 0},
    {"T2", "fourth seat wins with ace-queen over the third seat's king",
     [](Position& p) {
         p.Root(0, W);
         // East's king is on the trick, so the ace is the one card of South's AQ4 that beats it.
         // With the king and ace both gone, the queen becomes high.
         p.Hands("AT62.8.AT6.AT", "Q84.AQ4.Q84.Q84", "K95.KT.K952.K95", "J73.J9.J73.J7632");
         p.Played(W, H, '9');
         p.Played(N, H, '8');
         p.Played(E, H, 'K');
     },
     3, Rec(4, 4).card(H, 'A').won(S), Rec(4, 4).card(H, '4').won(E), false, 0},
    {"T6", "declarer's side second hand: the ace toward partner's king-jack",
     [](Position& p) {
         p.Root(0, W);
         // Partner's KJ has no small card, and the ace is in North's A62. The six (8) and the two
         // (12) are both below the seven led, so two losing cards are compared and West is filled
         // in as winner.
         p.Hands("AT62.A62.AT6.AT", "Q84.KJ.Q84.Q84", "K95.Q95.K952.K95", "J73.T873.J73.J7632");
         p.Played(W, H, '7');
     },
     1, Rec(4, 4).card(H, '6'), Rec(4, 4).card(H, '2'), true, 0},
    {"T8", "a defender's lead toward dummy's bare ace, partner void in no trump",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Root(0, N);
         // Dummy's ace is bare, East is void and there is no trump suit, so partner can neither
         // win a heart nor ruff one. The king would fall under the ace, and the three is taken.
         p.Hands("AT62.A.AT62.AT62", "Q84.JT9865.Q84.Q", "K95..K952.K9532", "J73.KQ73.J73.J7");
     },
     0, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '3'), true, 0},
    {"T10", "second-hand defender wins over dummy's singleton that can ruff: keep, decisive with partner's bare ace",
     [](Position& p) { DummySingletonThird(p, "AT62.6.AT62.AT6"); },
     1, Rec(3, 4).card(H, 'Q').won(W), Rec(3, 4).card(H, '5').won(E), false, 1},
    {"T10", "second-hand defender over dummy's singleton without trumps: partner short, take",
     [](Position& p) { DummySingletonThird(p, ".6.AT62.AT62"); },
     1, Rec(3, 4).card(H, 'Q').won(W), Rec(3, 4).card(H, '5').won(E), true, 1},
    {"T10", "second-hand defender with a doubleton under a spot card led: take",
     [](Position& p) { DefenderDoubleton(p, '8'); },
     1, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '5'), true, 0},
    {"T10", "second-hand defender with a doubleton under the ten led: keep",
     [](Position& p) { DefenderDoubleton(p, 'T'); },
     1, Rec(3, 4).card(H, 'K'), Rec(3, 4).card(H, '5'), false, 0},
    {"T11", "third hand with a doubleton: no test of dummy's cards last",
     [](Position& p) {
         p.Lead(E);
         p.Root(1, S);
         // West's hearts have lost the three of the earlier row. With two cards, J7, the jack is
         // kept, where J73 took the seven.
         p.Hands("AT62.AQ62.AT6.AT", "Q84.T84.Q84.Q84", "K95.K95.K952.K95", "J73.J7.J73.J7632");
         p.Played(E, H, '5');
         p.Played(S, H, '8');
     },
     2, Rec(3, 4).card(H, 'J').won(N), Rec(3, 4).card(H, '7').won(N), false, 0},
    {"T11", "third hand over dummy's card, dummy holding none of the cards between: keep",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Root(0, N);
         // Between the ace and the jack lie the king and queen, both in South's KQ4, and South
         // still has to play. The jack could be beaten there, and the ace is kept.
         p.Hands("AT62.86.AT6.AT", "Q84.KQ4.Q84.Q84", "K95.AJ5.K952.K95", "J73.T973.J73.J7632");
         p.Played(W, H, '3');
         p.Played(N, H, '8');
     },
     2, Rec(3, 4).card(H, 'A'), Rec(3, 4).card(H, 'J'), false, 0},
    {"T11", "third hand over dummy's card, dummy holding all the cards between: take",
     [](Position& p) {
         p.Contract(S, NT, 3);
         p.Root(0, N);
         // King and queen have moved to dummy, which has already played its eight, and South has
         // the four alone. Neither honour can beat the jack on this trick, so the ace is not
         // needed.
         p.Hands("AT62.KQ86.AT6.AT", "Q84.4.Q84.Q84", "K95.AJ5.K952.K95", "J73.T973.J73.J7632");
         p.Played(W, H, '3');
         p.Played(N, H, '8');
     },
     2, Rec(3, 4).card(H, 'A'), Rec(3, 4).card(H, 'J'), true, 0},
    {"T12", "a defender's discards: the longer guard goes first",
     [](Position& p) {
         p.Lead(S);
         p.Root(0, S);
         // West has a king in both suits, with KJ73 in diamonds and K72 in clubs. In the earlier
         // row its clubs were 7632 and the diamond was thrown; here the verdict turns to the club.
         p.Hands("AT62.AT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.K95.952.J95", "J73..KJ73.K72");
         p.Played(S, H, '4');
     },
     1, Rec(3, 4).card(D, '3'), Rec(3, 4).card(C, '2'), true, 0},
    {"T12", "a singleton in a suit with four cards left is discarded first",
     [](Position& p) { WestDiscardsSingleton(p, "AQ", "K", "J"); },
     1, Rec(3, 4).card(D, 'J'), Rec(3, 4).card(C, '3'), false, 0},
    {"T12", "a singleton in a suit with five cards left is no first discard",
     [](Position& p) { WestDiscardsSingleton(p, "AQ", "KJ", "T"); },
     1, Rec(3, 4).card(D, 'T'), Rec(3, 4).card(C, '3'), true, 0},
    {"T12", "declarer's side, spare length: partner holds one card of the other suit, keep that suit",
     [](Position& p) { NorthSpareDiamonds(p, "Q84.Q84.AKQ.4"); },
     1, Rec(4, 4).card(D, '2'), Rec(4, 4).card(C, '2'), true, 0},
    {"T12", "declarer's side, spare length: partner void in the other suit with trumps, discard the spare",
     [](Position& p) { NorthSpareDiamonds(p, "Q84.Q84.AKQ."); },
     1, Rec(4, 4).card(D, '2'), Rec(4, 4).card(C, '2'), false, 0},
};

// Runs the table from top to bottom. The expectations are not fatal, so one run reports the
// failures of several rows.
TEST(CompareRules, EachRuleSpeaksInItsPosition) {
    for (const RuleCase& c : kCases) {
        // A new Position for each row resets the shared engine state and starts with rootSet_
        // false, so a Root call made by one setup cannot reach the next row.
        Position p;
        c.setup(p);
        std::string label = std::string(c.rule) + ": " + c.what;
        // Judge has expectations of its own, on the legal winner and on the exchange of the
        // records, that know nothing of the row. The trace attaches the row's label to their
        // messages.
        SCOPED_TRACE(label);
        Verdict v = p.Judge(c.pos, c.a, c.b);
        // Neighbouring rows often agree on take and differ in the rule, so a right verdict given
        // by the wrong rule has to fail here.
        EXPECT_EQ(RuleName(v.rule), c.rule) << label;
        EXPECT_EQ(v.take, c.take) << label;
        if (c.decisive >= 0) {
            EXPECT_EQ(v.decisive, c.decisive) << label;
        }
    }
}

// A rule that only sets a flag shows in what later rules decide.
TEST(CompareRules, HoldUpFlagMakesTheDeclarerDuck) {
    // S1 sets HoldUp for North with a single stopper over West's lead; S8
    // then takes the line that lets the trick go.
    Position p;
    p.Contract(S, NT, 3);
    // North's A62 is the one high heart on its side: South has 854, East KQT and West J973. The
    // suit counts 3 + 3 + 3 + 4 = 13.
    p.Hands("AT62.A62.AT6.AT", "Q84.854.Q84.Q84", "K95.KQT.K952.K95", "J73.J973.J73.J7632");
    p.Played(W, H, '7');
    // The tricks are level at 4 and 4. The records differ in the card and its result: the ace wins
    // with North, the six loses to East.
    Verdict v = p.Judge(1, Rec(4, 4).card(H, 'A').won(N), Rec(4, 4).card(H, '6').won(E));
    // The flags stay in the shared cmp block after Judge returns, so they can be read until
    // another comparison or a Reset overwrites them.
    EXPECT_EQ(p.G().cmp.HoldUp, 1);
    EXPECT_TRUE(v.take);
    EXPECT_EQ(RuleName(v.rule), "S8");
}

TEST(CompareRules, EdgeAdjustedByALeadAwayFromAnAce) {
    // R1 charges the lead from an unsupported ace; the main comparison
    // (R27) then prefers the other suit although the counts are equal.
    Position p;
    p.Contract(S, NT, 3);
    // West's A73 has no other honour, since the king, queen and jack lie in the other three hands.
    // The suit has all 13 cards.
    p.Hands("AT62.KT62.AT6.AT", "Q84.Q84.Q84.Q84", "K95.J95.K952.K95", "J73.A73.J73.J7632");
    Verdict v = p.Judge(0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'));
    EXPECT_EQ(p.G().cmp.EdgeAdjusted, 1);
    EXPECT_TRUE(v.take);
    EXPECT_EQ(RuleName(v.rule), "R27");
    // Eight hearts out still count; seven do not.
    for (int seven : {0, 1}) {
        // q uses the same engine state as p, so constructing it clears p's position and flags. The
        // checks on p have to come before this loop.
        Position q;
        q.Contract(S, NT, 3);
        // Two hearts in each hand make 8. Taking the eight from South leaves 2 + 1 + 2 + 2 = 7,
        // while West's ace-seven stays the same, so the number of hearts is what switches the flag
        // off.
        q.Hands("AT62.KT.AT6.AT", seven ? "Q84.Q.Q84.Q84" : "Q84.Q8.Q84.Q84", "K95.J9.K952.K95",
                "J73.A7.J73.J7632");
        q.Judge(0, Rec(3, 4).card(H, '7'), Rec(3, 4).card(D, '7'));
        EXPECT_EQ(q.G().cmp.EdgeAdjusted, seven ? 0 : 1)
            << (seven ? "seven" : "eight") << " hearts out";
    }
}

TEST(CompareRules, EqualTrumpLengthCountsOnlyWithTheTricks) {
    // R12 drops the incumbent's "equal longest trumps" when it is two tricks
    // behind; R30 would otherwise keep it, and N6 now takes the challenger.
    Position p;
    p.Lead(S);
    // The incumbent has 4 on its second count against 6, two behind, so its control(2) is expected
    // to read 0 afterwards in TrumpControlA.
    Verdict v =
        p.Judge(0, Rec(5, 3).alt(4, 3).card(H, '8').control(2), Rec(5, 3).alt(6, 3).card(D, '8'));
    EXPECT_EQ(p.G().cmp.TrumpControlA, 0);
    EXPECT_TRUE(v.take);
    EXPECT_EQ(RuleName(v.rule), "N6");
    // The challenger's flag in the same place.
    p.Judge(0, Rec(5, 3).alt(6, 3).card(D, '8'), Rec(5, 3).alt(4, 3).card(H, '8').control(2));
    EXPECT_EQ(p.G().cmp.TrumpControlB, 0);
}

TEST(CompareRules, EqualTrumpLengthKeptWhenBothHaveIt) {
    // R12 drops "equal longest trumps" only against a record without it.
    Position p;
    p.Lead(S);
    // The incumbent is again two behind, 4 against 6, but both records carry 2, and neither flag
    // may be dropped.
    p.Judge(0, Rec(5, 3).alt(4, 3).card(H, '8').control(2),
            Rec(5, 3).alt(6, 3).card(D, '8').control(2));
    EXPECT_EQ(p.G().cmp.TrumpControlA, 2);
    EXPECT_EQ(p.G().cmp.TrumpControlB, 2);
    // The same pair in the other order, so that the record that is behind stands in the
    // challenger's place.
    p.Judge(0, Rec(5, 3).alt(6, 3).card(D, '8').control(2),
            Rec(5, 3).alt(4, 3).card(H, '8').control(2));
    EXPECT_EQ(p.G().cmp.TrumpControlA, 2);
    EXPECT_EQ(p.G().cmp.TrumpControlB, 2);
    // One trick behind counts for declarer's side (+1).
    p.Judge(0, Rec(5, 3).alt(5, 3).card(H, '8').control(2), Rec(5, 3).alt(6, 3).card(D, '8'));
    EXPECT_EQ(p.G().cmp.TrumpControlA, 2);
}

// R10a steps 1 to 3 by their flags: South leads with three trumps, North
// holds four, the opponents three each. E = 5 trump tricks by drawing;
// X = 4 expected after the opponents' trumps are drawn.
struct TrumpPlanCase {
    const char* what;
    // Sp in either place makes that record a trump lead, and several of the cases turn on which of
    // the two it is.
    int suitA, suitB;    // the records' suits
    int trumpA, trumpB;  // their leader-side trump tricks
    int altA, altB;      // leader-side tricksAlt (5 = equal to the tricks)
    // extraLines reads as two bits: 1 for the incumbent above the expected count, 2 for the
    // challenger, and 3 when both are.
    int drawExact, expected, extraLines;
    int otherB = 3;    // B's other-side tricks: below A's, R8 goes straight to R10a
    int decisive = 0;  // the verdict's decisive flag
};

TEST(CompareRules, TrumpManagementFlags) {
    // After the suits come the two trump-trick counts, the two second counts, then DrawExact,
    // ExpectedTrumpTricks and ExtraTrumpLines. In "both above X" 6 and 5 exceed 4, which gives 1 +
    // 2 = 3. In the row before it 5 equals E, so DrawExact is 1, and 3 is below 4, so the
    // incumbent's bit stands alone.
    const TrumpPlanCase cases[] = {
        {"T below E: skipped", H, D, 4, 3, 5, 5, 0, 0, 0},
        {"T = E: drawing is exact; A above X", H, D, 5, 3, 5, 5, 1, 4, 1},
        {"both above X", H, D, 6, 5, 5, 5, 0, 4, 3},
        {"A at X, B above", H, D, 4, 6, 5, 5, 0, 4, 2},
        {"A below X, B above", H, D, 3, 6, 5, 5, 0, 4, 2},
        {"A leads trumps, B above X", Sp, H, 6, 5, 4, 5, 0, 4, 2},
        {"A leads trumps, B at X", Sp, H, 6, 4, 4, 5, 0, 4, 0},
        {"A leads trumps, B below X: skipped", Sp, H, 6, 3, 4, 5, 0, 4, 0},
        {"B leads trumps, A above X", H, Sp, 6, 5, 5, 4, 0, 4, 1},
        {"B leads trumps, its count sure and level: skipped", H, Sp, 6, 5, 5, 5, 0, 4, 0},
        {"B leads trumps, A at X", H, Sp, 4, 6, 5, 4, 0, 4, 0},
        {"both lead trumps: skipped", Sp, Sp, 6, 5, 5, 5, 0, 4, 0},
        {"the defenders' edge against a trump lead: straight to R10a", Sp, H, 6, 5, 4, 5, 0, 4, 2,
         2, 1},
    };
    for (const TrumpPlanCase& c : cases) {
        // The default deal supplies the trumps: AT62 and Q84 against K95 and J73. A fresh Position
        // also clears the flags left by the case before.
        Position p;
        p.Lead(S);
        // The first count is 5 in both records, so a second count of 4 marks a line that is a
        // trick short there.
        Rec a = Rec(5, 3).alt(c.altA, 3).card(c.suitA, '8').trumpTricks(c.trumpA, 0);
        // When both records lead the same suit the challenger takes the four instead of the eight,
        // so they remain two different cards; South's Q84 has both. otherB goes into the first and
        // the second count alike.
        Rec b = Rec(5, c.otherB)
                    .alt(c.altB, c.otherB)
                    .card(c.suitB, c.suitB == c.suitA ? '4' : '8')
                    .trumpTricks(c.trumpB, 0);
        p.Judge(0, a, b);
        // A reference into the shared state and not a copy, so it has to be read before the next
        // Position clears the block.
        const CompareState& cs = p.G().cmp;
        EXPECT_EQ(cs.DrawExact, c.drawExact) << c.what;
        EXPECT_EQ(cs.ExpectedTrumpTricks, c.expected) << c.what;
        EXPECT_EQ(cs.ExtraTrumpLines, c.extraLines) << c.what;
        EXPECT_EQ(cs.Decisive, c.decisive) << c.what;
    }
}

// R17 step 4: third hand's king-queen between the two hands is solid only
// when our longer holding is a doubleton; with three it needs the ace or
// the jack as well, whatever the opponents' length.
TEST(CompareRules, FinesseNotNeededWithASolidDoubleton) {
    // Each row deals 13 hearts. With Q6 in North's hand the first is 2 + 2 + 4 + 5, the second 2 +
    // 3 + 4 + 4. In the third South has the ace, so East gets the jack in its place and the
    // honours still add up.
    const struct {
        const char* south;  // South's hearts; North leads the six from Q6
        const char* west;
        int noFinesse;
        // The first two rows use this default. The third gives its own holding, because the ace is
        // with South there.
        const char* east = "A985";
    } cases[] = {{"K3", "JT742", 1}, {"K43", "JT72", 0}, {"AK4", "T732", 1, "J985"}};
    for (const auto& c : cases) {
        Position p;
        p.Contract(S, NT, 3);
        p.Lead(N);
        p.Hands("AT62.Q6.AT6.AT6", (std::string("Q84.") + c.south + ".Q84.Q84").c_str(),
                (std::string("K95.") + c.east + ".K952.K95").c_str(),
                (std::string("J73.") + c.west + ".J73.J7").c_str());
        p.Played(N, H, '6');
        p.Played(E, H, '5');
        // North's six is ahead of East's five. South's king goes over it and wins, while the three
        // stays under it and West, who is last, is recorded as the winner. The verdict is not
        // used, just the flag.
        p.Judge(2, Rec(5, 3).card(H, 'K').won(S), Rec(5, 3).card(H, '3').won(W));
        EXPECT_EQ(p.G().cmp.NoFinesseNeeded, c.noFinesse) << "South " << c.south;
    }
}

// R5 with king-small opposite partner's queen-jack-ten-nine-small (five
// rounds to cover, the ace and the eight out): partner's lead makes the
// suit solid only when it is below the nine.
TEST(CompareRules, SolidSuitByPartnersLeadAboveTheGap) {
    // The eight that is out sits in East's A87, right below the nine that ends North's run QJT9.
    // Leading the nine spends a card of that run, leading the four does not.
    const struct {
        char led;
        int solid;
    } cases[] = {{'9', 0}, {'4', 1}};
    for (const auto& c : cases) {
        Position p;
        p.Contract(S, NT, 3);
        p.Lead(N);
        // North's five hearts face South's two, and QJT94, K3, A87 and 652 make 13. The longer
        // holding gives the five rounds that have to be covered.
        p.Hands("AT62.QJT94.A6.A", "Q84.K3.Q84.Q84", "K95.A87.K952.K95", "J73.652.J73.J763");
        p.Played(N, H, c.led);
        p.Played(E, H, '2');
        // South's king beats either lead. With the three, North's card stays best, since the two
        // East plays is below the nine and the four alike, so the winners named here are legal in
        // both rows.
        p.Judge(2, Rec(5, 3).card(H, 'K').won(S), Rec(5, 3).card(H, '3').won(N));
        EXPECT_EQ(p.G().cmp.SuitSolid, c.solid) << "partner leads the " << c.led;
    }
}

TEST(CompareRules, SolidSuitSendsThirdHandToTheDiscardTest) {
    // With R5's solid flag the equal-trick ladder of R13 does not prefer
    // the lower card of our solid suit.
    Position p;
    p.Contract(S, NT, 3);
    p.Lead(N);
    // The deal and the trick of the R13 row in the table, where the nine was a trick better. Here
    // both cards count 5 and 3, and the flag itself is read instead of the label.
    p.Hands("AT62.AKQ.AT6.AT", "Q84.JT9.Q84.Q84", "K95.876.K952.K95", "J73.5432.J73.J763");
    p.Played(N, H, 'A');
    p.Played(E, H, '6');
    // The jack (3) and the nine (5) both fall under partner's ace (0), so North wins the trick in
    // either record.
    p.Judge(2, Rec(5, 3).card(H, 'J').won(N), Rec(5, 3).card(H, '9').won(N));
    EXPECT_EQ(p.G().cmp.SuitSolid, 1);
}

}  // namespace
}  // namespace mbtest
