// Starts Quorvane in the page: checks that the browser can run it, downloads the program with a
// progress bar, and hands emscripten the compiled module, the canvas to draw on and the
// browser's languages as LANGUAGE, which the program reads as it does on Linux.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const message = document.getElementById("message");
  const canvas = document.getElementById("screen");

  function fail(text) {
    progress.hidden = true;
    message.textContent = text;
    message.hidden = false;
    loading.hidden = false;
  }

  function webGlWorks() {
    const probe = document.createElement("canvas");
    return Boolean(probe.getContext("webgl2") || probe.getContext("webgl"));
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
    fail("Quorvane cannot run in this browser: it needs WebAssembly, which this browser does " +
         "not have or has turned off.");
    return;
  }
  // The program's size as built, for the bar: a server that compresses it says only the
  // compressed size.
  const expected = Number(document.body.dataset.wasmBytes) || 0;
  const unreachable = "Quorvane could not be loaded from this site; reload the page to try " +
                      "again.";

  // Counts the bytes as they arrive while the browser compiles them as they stream in.
  function countedResponse(response) {
    if (!response.ok) {
      throw new Error(response.status + " " + response.statusText);
    }
    if (!response.body || typeof response.body.tee !== "function") {
      return response;
    }
    const [counted, compiled] = response.body.tee();
    const reader = counted.getReader();
    let received = 0;
    (function read() {
      reader.read().then(function (chunk) {
        if (chunk.done) {
          progress.value = 1;
          return;
        }
        received += chunk.value.length;
        if (expected > 0) {
          progress.value = Math.min(received / expected, 1);
        }
        read();
      });
    })();
    return new Response(compiled, {headers: {"Content-Type": "application/wasm"}});
  }

  const compiledModule = fetch("quorvane.wasm")
    .then(countedResponse)
    .then(function (response) {
      return WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(response)
        : response.arrayBuffer().then(WebAssembly.compile);
    });

  // Whether WebGL works, asked off the page's thread where the browser can; a worker that could
  // not make a context is checked here as well, as some browsers have WebGL on the page alone.
  const webGl = new Promise(function (resolve) {
    if (typeof Worker !== "function" || typeof OffscreenCanvas !== "function") {
      resolve(webGlWorks());
      return;
    }
    const worker = new Worker("webgl.js");
    worker.onmessage = function (event) {
      worker.terminate();
      resolve(event.data || webGlWorks());
    };
    worker.onerror = function () {
      worker.terminate();
      resolve(webGlWorks());
    };
  });
  const noWebGl = "Quorvane cannot run in this browser: it needs WebGL, which this browser " +
                  "does not have or has turned off (look for hardware acceleration in its " +
                  "settings).";
  let stopped = false;

  function stop(text) {
    stopped = true;
    fail(text);
  }

  function start() {
    if (typeof createQtAppInstance !== "function") {
      stop(unreachable);
      return;
    }
    // The program starts while the answer is awaited: it needs WebGL only for its first frame.
    // Without it, the page says so, and the program's frames fail on the console.
    webGl.then(function (works) {
      if (!works) {
        stop(noWebGl);
      }
    });
    createQtAppInstance({
      qtContainerElements: [canvas],
      instantiateWasm: function (imports, ready) {
        compiledModule
          .then(function (module) {
            return WebAssembly.instantiate(module, imports).then(function (instance) {
              ready(instance, module);
            });
          })
          .catch(function (error) {
            console.error(error);
            stop(unreachable);
          });
        return {};
      },
      preRun: [function (module) {
        const languages = navigator.languages || [navigator.language];
        module.ENV.LANGUAGE = languages.join(":").replace(/-/g, "_");
      }],
      postRun: [function () {
        if (!stopped) {
          loading.hidden = true;
        }
      }],
      print: function (text) {
        console.log(text);
      },
      printErr: function (text) {
        console.warn(text);
      },
      onAbort: function () {
        webGl.then(function (works) {
          stop(works ? "Quorvane stopped with an error; reload the page to start it again."
                     : noWebGl);
        });
      },
    });
  }

  // quorvane.js, deferred after this script, has run once the document is parsed.
  document.addEventListener("DOMContentLoaded", start);
})();
