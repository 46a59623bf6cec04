#pragma once

// Makes assistive technologies see the program's own controls for what they are: check-list
// boxes as lists of check boxes, the chart picture as an image with its words, focusable labels
// as links, shapes as images, announcements as notifications, panels as groupings, a plain
// top-level widget as a window, and a popup menu's entries with their menu and place; where Qt has
// no bridge to the system's assistive technologies (the browser), starts the program's. Runs by
// itself when the application object is made; calling it again does nothing.
void installAccessibleFactory();
