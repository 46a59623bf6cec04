// When the program's face is missing: does the stand-in leave every text whole?
#pragma once

class TKeyBox;

// Measures every chart label, list item and caption of the three windows against its box in
// the face now in use, and names on stderr, in one line, those that are cut off.
void reportTextsCutOff(TKeyBox &keyBox);
