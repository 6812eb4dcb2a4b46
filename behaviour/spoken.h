#pragma once

#include "behaviour/text.h"
#include "core/number.h"

// Everything a screen reader says of the game window that the window does not show as
// it is: the names and descriptions of its controls, and the news it gives when the
// player's focus arrives or a game ends. Labels are not named here: a label's
// accessible name is its visible text.
namespace quilovanta::behaviour::spoken {

// Counts in words: "cap mort", "1 mort", "2 morts"; "cap ferit", "1 ferit", "3 ferits".
Text morts(Number count);
Text ferits(Number count);

// A scored row: "Jugada 1: 1 mort, 2 ferits".
Text scoredRow(int row, Number morts, Number ferits);

// The reminder line, without the blanks that centre it on the screen.
Text reminder();

// What a box says when the focus arrives with news: "<news>. <name>".
Text withNews(TextView news, TextView name);

// The boxes, counted from the left, 1 to 4, in the order they are filled.
Text guessBoxName(int row, int position);
Text guessBoxDescription(int row, int position);
Text codeBoxName(int position);
Text codeBoxDescription(int position);

// A tally box says its name and its value, 0 included: "Partides guanyades: 0".
Text wonTally(Number won);
Text lostTally(Number lost);
Text wonTallyDescription();
Text lostTallyDescription();

// The end of a game, at once: the verdict as the panel shows it, the last row's counts,
// both tallies, and the panel's question with its two answers and their keys.
Text gameOver(TextView verdict, int row, Number morts, Number ferits, Number won, Number lost);

// The object that carries the news of a game's end.
Text announcerName();
Text announcerDescription();

// The window and the descriptions of its other controls.
Text windowDescription();
Text boardName();
Text boardDescription();
Text startButtonDescription();
Text wonCaptionDescription();
Text lostCaptionDescription();
Text solutionFrameDescription();
Text solutionButtonDescription();
Text verdictFrameDescription();
Text verdictDescription();
Text questionFrameDescription();
Text yesButtonDescription();
Text noButtonDescription();
Text columnsDescription();
Text reminderDescription();
Text rowNumberDescription(int row);
Text mortsDescription(int row);
Text feritsDescription(int row);

} // namespace quilovanta::behaviour::spoken
