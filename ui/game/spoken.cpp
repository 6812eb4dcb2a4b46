/*
 * Builds the Catalan text a screen reader speaks for the game window. Most functions return a
 * fixed name or description. A few compose text from row numbers, box positions, counts and
 * tallies. The private counted and tally helpers are reused by scoredRow and gameOver, so the
 * end-of-game news words a row and the tallies the same way the boxes do.
 */
#include "ui/game/spoken.h"

namespace quilovanta::game::spoken {

namespace {

// "cap <singular>" for 0, "1 <singular>", "<n> <plural>" for more.
QString counted(Number count, const QString& singular, const QString& plural) {
    // With zero, no digit is spoken: counted(0, "mort", "morts") gives "cap mort".
    if (count == 0)
        return QStringLiteral("cap ") + singular;
    // Only a count of exactly 1 takes the singular: 1 gives "1 ferit", 3 gives "3 ferits".
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

// The value is always written, 0 included: "Partides guanyades: 0".
QString tally(const QString& name, Number value) {
    return name + QStringLiteral(": ") + QString::number(value);
}

} // namespace

QString morts(Number count) {
    return counted(count, QStringLiteral("mort"), QStringLiteral("morts"));
}

QString ferits(Number count) {
    return counted(count, QStringLiteral("ferit"), QStringLiteral("ferits"));
}

// Inside this function the parameters shadow the morts and ferits functions, hence the spoken::
// qualification. For example, (2, 1, 0) gives "Jugada 2: 1 mort, cap ferit".
QString scoredRow(int row, Number morts, Number ferits) {
    return QStringLiteral("Jugada %1: %2, %3")
        .arg(row)
        .arg(spoken::morts(morts), spoken::ferits(ferits));
}

QString reminder() {
    return QStringLiteral("Recorda que els nombres que introdueixis no es poden repetir");
}

QString withNews(const QString& news, const QString& name) {
    return news + QStringLiteral(". ") + name;
}

// The position is the first placeholder and the row the second: (7, 3) gives "Casella 3 de la
// jugada 7". The position is counted from the left, as buildClientArea passes it.
QString guessBoxName(int row, int position) {
    return QStringLiteral("Casella %1 de la jugada %2").arg(position).arg(row);
}

QString guessBoxDescription(int row, int position) {
    return QStringLiteral("Xifra %1 de 4 de la jugada %2, comptant des de l'esquerra; una sola "
                          "entrada")
        .arg(position)
        .arg(row);
}

QString codeBoxName(int position) {
    return QStringLiteral("Casella %1 del codi secret").arg(position);
}

QString codeBoxDescription(int position) {
    return QStringLiteral("Xifra %1 de 4 del codi amagat, comptant des de l'esquerra; es mostra "
                          "com un asterisc")
        .arg(position);
}

// The full title is used for the box's accessible name; gameOver uses the short "Guanyades" and
// "Perdudes" in the same "name: value" form.
QString wonTally(Number won) {
    return tally(QStringLiteral("Partides guanyades"), won);
}

QString lostTally(Number lost) {
    return tally(QStringLiteral("Partides perdudes"), lost);
}

QString wonTallyDescription() {
    return QStringLiteral("Nombre de partides guanyades des que s'ha obert la finestra");
}

QString lostTallyDescription() {
    return QStringLiteral("Nombre de partides perdudes des que s'ha obert la finestra");
}

QString gameOver(const QString& verdict, int row, Number morts, Number ferits, Number won,
                 Number lost) {
    // "Otra vez sera..." ends its own sentence; "El mejor" takes a full stop. The focus is
    // on "&Si" then, so Enter answers yes.
    const QString sentence = verdict.endsWith(u'.') ? verdict : verdict + u'.';
    // The multi-argument arg fills %1 to %4 in one pass, so a placeholder-like sequence inside the
    // verdict is never substituted again. For example, ("El mejor", 4, 4, 0, 1, 0) gives "El
    // mejor. Jugada 4: 4 morts, cap ferit. Guanyades: 1. Perdudes: 0. Mes partides? Si, Retorn.
    // No, Alt+N."
    return QStringLiteral("%1 %2. %3. %4. Mes partides? Si, Retorn. No, Alt+N.")
        .arg(sentence, scoredRow(row, morts, ferits), tally(QStringLiteral("Guanyades"), won),
             tally(QStringLiteral("Perdudes"), lost));
}

QString announcerName() {
    return QStringLiteral("Avisos del joc");
}

QString announcerDescription() {
    return QStringLiteral("Anuncia el final de cada partida");
}

QString windowDescription() {
    return QStringLiteral("Finestra del joc: endevina les quatre xifres amagades");
}

QString boardName() {
    return QStringLiteral("Tauler de joc");
}

QString boardDescription() {
    return QStringLiteral("Codi amagat, jugades, resultat i comptadors de partides");
}

QString startButtonDescription() {
    return QStringLiteral("Comença una partida nova");
}

QString wonCaptionDescription() {
    return QStringLiteral("Títol del comptador de partides guanyades");
}

QString lostCaptionDescription() {
    return QStringLiteral("Títol del comptador de partides perdudes");
}

QString solutionFrameDescription() {
    return QStringLiteral("Grup del botó que mostra el codi secret");
}

QString solutionButtonDescription() {
    return QStringLiteral("Mostra el codi secret");
}

QString verdictFrameDescription() {
    return QStringLiteral("Grup amb el resultat de la partida acabada");
}

QString verdictDescription() {
    return QStringLiteral("Resultat de la partida");
}

QString questionFrameDescription() {
    return QStringLiteral("Pregunta si vols jugar una altra partida");
}

QString yesButtonDescription() {
    return QStringLiteral("Juga una altra partida");
}

QString noButtonDescription() {
    return QStringLiteral("Surt del programa");
}

QString columnsDescription() {
    return QStringLiteral("Capçalera de les columnes de morts i ferits");
}

QString reminderDescription() {
    return QStringLiteral("Recordatori: les xifres d'una jugada han de ser diferents");
}

// Rows are numbered from 1 here; buildClientArea passes k + 1 for array slot k.
QString rowNumberDescription(int row) {
    return QStringLiteral("Número de la jugada %1").arg(row);
}

QString mortsDescription(int row) {
    return QStringLiteral("Morts de la jugada %1").arg(row);
}

QString feritsDescription(int row) {
    return QStringLiteral("Ferits de la jugada %1").arg(row);
}

} // namespace quilovanta::game::spoken
