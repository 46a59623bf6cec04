// When the program's face is missing, or speaks another language than English: does every text
// stay whole?
#pragma once

class TKeyBox;

// Measures every list item and caption of the three windows against its box in the face now in
// use, draws every chart label in its box at the ratio of the main window's screen, and names
// on stderr, in one line, those that are cut off.
void reportTextsCutOff(TKeyBox &keyBox);
