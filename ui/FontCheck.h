// When the program's face is missing, or speaks another language than English: does every text
// stay whole?
#pragma once

class TKeyBox;

// Measures every chart label, list item and caption of the three windows against its box in
// the face now in use, and names on stderr, in one line, those that are cut off.
void reportTextsCutOff(TKeyBox &keyBox);
