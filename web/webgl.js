// Tells the page whether this browser draws with WebGL, found on a thread of its own: the first
// context can take a third of a second to make (with a software renderer), which the page's own
// thread spends downloading and starting the program meanwhile.
"use strict";

const probe = new OffscreenCanvas(1, 1);
postMessage(Boolean(probe.getContext("webgl2") || probe.getContext("webgl")));
