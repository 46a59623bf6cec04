# How a program of the web build is linked: the program, and the benchmark's floor beside it,
# with the same flags.
#   - the page's script sets the environment (LANGUAGE) before the program starts: ENV is
#     exported;
#   - no JavaScript is made from strings at run time, so that the page's security policy can
#     forbid it;
#   - none of Qt's own three faces (1 MB, compressed already, a quarter of the download), which
#     Qt's platform brings for programs that bring none: this one brings its own, and the faces
#     of its languages come with the site.
function(quorvane_web_program target)
  set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
  target_link_options(${target} PRIVATE "SHELL:-s DYNAMIC_EXECUTION=0")
  set_target_properties(Qt6::QWasmIntegrationPlugin_resources_1 PROPERTIES
                        IMPORTED_OBJECTS_RELEASE "")
endfunction()
