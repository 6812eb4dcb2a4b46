/*
 * Builds every phrase a screen reader speaks for the game window as UTF-16 Text: the names and
 * descriptions of controls, worded counts, tallies and the end-of-game announcement. Numbers go
 * through std::to_string and then fromAscii. counted picks the word form for a count. scoredRow,
 * tally and gameOver join those pieces into sentences. Fixed descriptions are plain literals, and
 * the per-row and per-position ones splice their numbers into the text.
 */
#include "behaviour/spoken.h"

#include <string>

namespace quilovanta::behaviour::spoken {

namespace {

// std::to_string yields only ASCII digits and a possible leading '-', so widening byte by byte is
// enough: 12 becomes u"12".
Text number(int value) {
    return fromAscii(std::to_string(value));
}

// "cap <singular>" for 0, "1 <singular>", "<n> <plural>" for more.
Text counted(Number count, TextView singular, TextView plural) {
    // Zero is spoken as a word rather than a digit. Otherwise exactly 1 takes the singular form
    // and any other count takes the plural: counted(1, "mort", "morts") gives "1 mort", and
    // counted(2, ...) gives "2 morts".
    if (count == 0)
        return u"cap " + Text(singular);
    return number(count) + u' ' + Text(count == 1 ? singular : plural);
}

// Unlike counted, a zero stays a digit here, so the result is "<name>: 0". Both the tally boxes
// and gameOver are built from this.
Text tally(TextView name, Number value) {
    return Text(name) + u": " + number(value);
}

} // namespace

Text morts(Number count) {
    return counted(count, u"mort", u"morts");
}

Text ferits(Number count) {
    return counted(count, u"ferit", u"ferits");
}

// The parameters shadow the morts and ferits functions, hence the spoken:: qualification. For
// example, scoredRow(3, 0, 2) gives "Jugada 3: cap mort, 2 ferits".
Text scoredRow(int row, Number morts, Number ferits) {
    return u"Jugada " + number(row) + u": " + spoken::morts(morts) + u", " + spoken::ferits(ferits);
}

Text reminder() {
    return u"Recorda que els nombres que introdueixis no es poden repetir";
}

Text withNews(TextView news, TextView name) {
    return Text(news) + u". " + Text(name);
}

// Row and position are inserted as given, with no range check. guessBoxName(2, 4) gives "Casella 4
// de la jugada 2".
Text guessBoxName(int row, int position) {
    return u"Casella " + number(position) + u" de la jugada " + number(row);
}

Text guessBoxDescription(int row, int position) {
    return u"Xifra " + number(position) + u" de 4 de la jugada " + number(row) +
           u", comptant des de l'esquerra; una sola entrada";
}

Text codeBoxName(int position) {
    return u"Casella " + number(position) + u" del codi secret";
}

Text codeBoxDescription(int position) {
    return u"Xifra " + number(position) +
           u" de 4 del codi amagat, comptant des de l'esquerra; es mostra com un asterisc";
}

Text wonTally(Number won) {
    return tally(u"Partides guanyades", won);
}

Text lostTally(Number lost) {
    return tally(u"Partides perdudes", lost);
}

Text wonTallyDescription() {
    return u"Nombre de partides guanyades des que s'ha obert la finestra";
}

Text lostTallyDescription() {
    return u"Nombre de partides perdudes des que s'ha obert la finestra";
}

// Only a final '.' is tested, so a verdict ending in "..." is kept as it is, and any other verdict
// gets one full stop added.
Text gameOver(TextView verdict, int row, Number morts, Number ferits, Number won, Number lost) {
    // "Otra vez sera..." ends its own sentence; "El mejor" takes a full stop. The focus is
    // on "&Si" then, so Enter answers yes.
    const Text sentence = verdict.ends_with(u'.') ? Text(verdict) : Text(verdict) + u'.';
    // The tallies here use shorter names than wonTally and lostTally. With verdict "V.", row 5, 4
    // morts, 0 ferits, 1 won and 0 lost, the result is "V. Jugada 5: 4 morts, cap ferit.
    // Guanyades: 1. Perdudes: 0. Mes partides? ...".
    return sentence + u' ' + scoredRow(row, morts, ferits) + u". " + tally(u"Guanyades", won) +
           u". " + tally(u"Perdudes", lost) + u". Mes partides? Si, Retorn. No, Alt+N.";
}

Text announcerName() {
    return u"Avisos del joc";
}

Text announcerDescription() {
    return u"Anuncia el final de cada partida";
}

Text windowDescription() {
    return u"Finestra del joc: endevina les quatre xifres amagades";
}

Text boardName() {
    return u"Tauler de joc";
}

Text boardDescription() {
    return u"Codi amagat, jugades, resultat i comptadors de partides";
}

Text startButtonDescription() {
    return u"Comença una partida nova";
}

Text wonCaptionDescription() {
    return u"Títol del comptador de partides guanyades";
}

Text lostCaptionDescription() {
    return u"Títol del comptador de partides perdudes";
}

Text solutionFrameDescription() {
    return u"Grup del botó que mostra el codi secret";
}

Text solutionButtonDescription() {
    return u"Mostra el codi secret";
}

Text verdictFrameDescription() {
    return u"Grup amb el resultat de la partida acabada";
}

Text verdictDescription() {
    return u"Resultat de la partida";
}

Text questionFrameDescription() {
    return u"Pregunta si vols jugar una altra partida";
}

Text yesButtonDescription() {
    return u"Juga una altra partida";
}

Text noButtonDescription() {
    return u"Surt del programa";
}

Text columnsDescription() {
    return u"Capçalera de les columnes de morts i ferits";
}

Text reminderDescription() {
    return u"Recordatori: les xifres d'una jugada han de ser diferents";
}

Text rowNumberDescription(int row) {
    return u"Número de la jugada " + number(row);
}

Text mortsDescription(int row) {
    return u"Morts de la jugada " + number(row);
}

Text feritsDescription(int row) {
    return u"Ferits de la jugada " + number(row);
}

} // namespace quilovanta::behaviour::spoken
