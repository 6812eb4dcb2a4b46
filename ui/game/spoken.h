#pragma once

#include "core/number.h"

#include <QString>

// Everything a screen reader says of the game window that the window does not show as
// it is: the names and descriptions of its controls, and the news it gives when the
// player's focus arrives or a game ends. Labels are not named here: a label's
// accessible name is its visible text.
namespace quilovanta::game::spoken {

// Counts in words: "cap mort", "1 mort", "2 morts"; "cap ferit", "1 ferit", "3 ferits".
QString morts(Number count);
QString ferits(Number count);

// A scored row: "Jugada 1: 1 mort, 2 ferits".
QString scoredRow(int row, Number morts, Number ferits);

// The reminder line, without the blanks that centre it on the screen.
QString reminder();

// What a box says when the focus arrives with news: "<news>. <name>".
QString withNews(const QString& news, const QString& name);

// The boxes, counted from the left, 1 to 4, in the order they are filled.
QString guessBoxName(int row, int position);
QString guessBoxDescription(int row, int position);
QString codeBoxName(int position);
QString codeBoxDescription(int position);

// A tally box says its name and its value, 0 included: "Partides guanyades: 0".
QString wonTally(Number won);
QString lostTally(Number lost);
QString wonTallyDescription();
QString lostTallyDescription();

// The end of a game, at once: the verdict as the panel shows it, the last row's counts,
// both tallies, and the panel's question with its two answers and their keys.
QString gameOver(const QString& verdict, int row, Number morts, Number ferits, Number won,
                 Number lost);

// The object that carries the news of a game's end.
QString announcerName();
QString announcerDescription();

// The window and the descriptions of its other controls.
QString windowDescription();
QString boardName();
QString boardDescription();
QString startButtonDescription();
QString wonCaptionDescription();
QString lostCaptionDescription();
QString solutionFrameDescription();
QString solutionButtonDescription();
QString verdictFrameDescription();
QString verdictDescription();
QString questionFrameDescription();
QString yesButtonDescription();
QString noButtonDescription();
QString columnsDescription();
QString reminderDescription();
QString rowNumberDescription(int row);
QString mortsDescription(int row);
QString feritsDescription(int row);

} // namespace quilovanta::game::spoken
