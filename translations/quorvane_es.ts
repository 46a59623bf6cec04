<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>no se pudo hacer el dibujo</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>rayo %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>rayos %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of a description&apos;s list that are lists themselves.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One sentence of the description, then the next.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>all</source>
        <comment>signs</comment>
        <extracomment>In the caption, every sign: &quot;signs: all&quot;.</extracomment>
        <translation>todos</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>todos</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Regencias del sistema %1</numerusform>
            <numerusform>Regencias de los sistemas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>las regencias del sistema %1</numerusform>
            <numerusform>las regencias de los sistemas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decanatos del sistema %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>los decanatos del sistema %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 signo</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n signo</numerusform>
            <numerusform>%n signos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 planeta</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n planeta</numerusform>
            <numerusform>%n planetas</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Ningún sistema</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — signos: %2; planetas: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>No se dibuja ninguna línea.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 línea de %1 une %2 con %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n línea de %1 une %2 con %3.</numerusform>
            <numerusform>%n líneas de %1 unen %2 con %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>No se dibuja ninguna línea ni hay casillas con franjas.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Regencias del sistema %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decanatos del sistema %1</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Signos con franjas</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Planetas con franjas</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Planetas no sagrados, con el nombre en cursiva</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; no sagrado; participa</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; no sagrado; no participa</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; participa</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; no participa</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 rige %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 rige el 1.er decanato de %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 rige el 2.º decanato de %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 rige el 3.er decanato de %2 — %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>sign</comment>
        <extracomment>A sign and the planet that rules it under one system, an item of that system&apos;s list in the description: &quot;Esoteric Rulerships: Aries to Mercury, Taurus to Vulcan and Pisces to Pluto.&quot; %1 the sign, %2 the planet.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>decanate</comment>
        <extracomment>A decanate and the planet that rules it: &quot;1st Decanate to Mars&quot;. %1 the decanate (&quot;1st Decanate&quot;), %2 the planet; a sign&apos;s three are joined as a list and fill %2 of the sign&apos;s &quot;%1, %2&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>CheckItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An item&apos;s place in its list: &quot;9 of 12&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>dibujar el diagrama en un archivo FILE .png, .svg o .pdf (- para la salida estándar) y salir</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg o pdf, donde el nombre de FILE no lo indica</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>escribir el diagrama en palabras, sin pantalla, y salir</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>los signos que marcar, o all o none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>los planetas que marcar, o all o none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>los sistemas de regencias que marcar, o all (como el botón Todos) o none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>el sistema de decanatos que marcar, o none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>píxeles del dispositivo por píxel de una imagen PNG, de 1 a 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>el idioma del programa (véase abajo)</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; vea &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 no admite &apos;%2&apos;; se espera %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Uso: quorvane [opciones]
Visor Quorvane: un diagrama de qué planetas rigen qué signos del zodiaco y qué
decanatos según los sistemas de regencias que marque, con una leyenda de sus
colores.

Opciones:
</translation>
    </message>
    <message>
        <source>
With --render or --describe the chart starts as the window does, then each of
--signs, --planets, --systems and --decanates ticks its list in the order given,
by the window&apos;s rules: ticking a decanate system unticks every rulership system
and the other decanate systems, ticking a rulership system unticks the decanate
systems, and of the first three rulership systems only one stays ticked. A LIST
is names separated by commas, in any case; a unique beginning of a name will do.
</source>
        <extracomment>Translators: say here, too, that the names in English are taken as well.</extracomment>
        <translation>
Con --render o --describe el diagrama empieza como en la ventana, y luego cada una de
--signs, --planets, --systems y --decanates marca su lista en el orden dado,
según las reglas de la ventana: marcar un sistema de decanatos desmarca todos los
sistemas de regencias y los demás sistemas de decanatos, marcar un sistema de
regencias desmarca los sistemas de decanatos, y de los tres primeros sistemas de
regencias solo uno queda marcado. Una LIST son nombres separados por comas, en
mayúsculas o minúsculas; basta con un comienzo inequívoco de un nombre. También
valen los nombres en inglés.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  signos:    %1
  planetas:  %2
  sistemas:  %3
  decanatos: %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Por ejemplo: quorvane --render diagrama.png --systems esoteric --scale 2

Las opciones propias de Qt, como -platform NAME, -display NAME y -qwindowgeometry
WxH+X+Y, valen también para la ventana.

La ventana necesita una pantalla gráfica: una pantalla X11 (DISPLAY) o un
compositor Wayland (WAYLAND_DISPLAY). --render y --describe no necesitan ninguna.
</translation>
    </message>
    <message>
        <source>
The language is the desktop&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where it is
translated, or else English; --language CODE chooses one of
  %1
</source>
        <extracomment>The languages&apos; codes, joined as a list, go on a line of their own.</extracomment>
        <translation>
El idioma es el del escritorio (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) si está
traducido, y si no el inglés; --language CODE elige uno de
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>uno de %1, o none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>nombres separados por comas de entre %1, o all o none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; podría ser %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg o pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; no termina en .png, .svg o .pdf: indique --format png, svg o pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>el nombre de un archivo que escribir: .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - y --describe escribirían ambos en la salida estándar</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale solo se aplica a una imagen PNG</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>argumento inesperado &apos;%1&apos;: el programa no abre archivos</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 aparece dos veces</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>uno de los códigos %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format va con --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates y --scale van con --render o --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>los colores del diagrama: original, distinct (distinguibles para cualquier ojo) o mono (blanco y negro)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours va con --render</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1.er decanato</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2.º decanato</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3.er decanato</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Caldeo (Sepharial)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Indio (Leo)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Esotérico (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>no se puede abrir una pantalla: ponga en DISPLAY (X11) o en WAYLAND_DISPLAY (Wayland) una que esté en marcha, o inicie el programa en una virtual con &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>el complemento de plataforma de Qt &quot;%1&quot; no está instalado: lo proporciona el paquete Debian %2</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>no hay ningún complemento de plataforma de Qt &quot;%1&quot;; están instalados: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>no se puede abrir la pantalla X11 &quot;%1&quot;: no responde ningún servidor X, o rechaza este programa</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>no se puede conectar con el compositor Wayland &quot;%1&quot;: no responde ningún compositor (XDG_RUNTIME_DIR, la carpeta de su socket, no está definida)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>no se puede conectar con el compositor Wayland &quot;%1&quot;: no responde ningún compositor</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (diagrama)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>con esa fuente estos textos no caben en sus casillas: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>la fuente &quot;%1&quot; no está instalada; se usa &quot;%2&quot; en su lugar</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>Menú %1, %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>línea continua</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>trazos largos</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>trazos cortos</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>trazos y puntos</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>línea de puntos</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>trazos</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>líneas verticales</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>líneas horizontales</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>líneas ascendentes</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>cuadros</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>líneas descendentes</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>rombos</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>puntos</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcano</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>ninguna fuente puede dibujar las etiquetas del diagrama: instale %1 (paquete Debian fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Antiguo/Tradicional</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Exotérico (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Exotérico (moderno)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Esotérico</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Jerárquico</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Capric.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logotipo de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Visor Quorvane</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Pulse para enviar un correo</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Pulse para visitar el sitio web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 Los autores de Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The About box&apos;s product line and version, read as one: &quot;Quorvane Viewing Utility, Version 1.0&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Chart</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Copiar el diagrama</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Guardar el diagrama como…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>&amp;Imprimir el diagrama…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar el diagrama como</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>No se pudo guardar el diagrama como %1: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Imprimir el diagrama</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>No se pudo imprimir el diagrama en %1: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>No se pudo imprimir el diagrama en %1.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>Co&amp;lores</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Originales</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>Colores &amp;distinguibles</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Copiar el en&amp;lace</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Blanco y negro</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>The rulership chart above; below it, the lists of signs, planets and systems that choose what it shows.</source>
        <translation>Arriba, el diagrama de regencias; debajo, las listas de signos, planetas y sistemas que eligen lo que muestra.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Diagrama de regencias</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Signos</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Signos </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Todos los signos</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Ninguno de los signos</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modalidades</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planetas</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Planetas </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Todos los planetas</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Ninguno de los planetas</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Regencias de los signos</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Regencias de los signos </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Sistemas de regencias de los signos</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Todos los sistemas de regencias</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Marca Exotérico (moderno), Esotérico y Jerárquico</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Ninguno de los sistemas de regencias</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Leyenda...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Regencias de decanatos</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Regencias de decanatos </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Sistemas de decanatos</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Ningún elemento activo; la flecha abajo lleva al primero.</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Colores de las líneas</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Colores de los rayos</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Rayo 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Rayo 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Rayo 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Rayo 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Rayo 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Rayo 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Rayo 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Planeta sagrado</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Planeta no sagrado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>nombre en redonda</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>nombre en cursiva</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Regencias del sistema %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of the Key&apos;s whole legend, spoken when it opens.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the Key&apos;s whole legend.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>colour and pattern</comment>
        <extracomment>A sample of the Key in distinct colours, spoken: its colour, then its pattern.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TicksChange</name>
    <message numerus="yes">
        <source>All %n signs ticked.</source>
        <extracomment>Said to a screen reader after an action whose rules ticked a whole list, as a sentence of its own: %n is the list&apos;s number of items. The other sentences of this kind say the same of the items unticked, or of more items than are named (&quot;%n signs ticked.&quot;).</extracomment>
        <translation>
            <numerusform>Se ha marcado %n signo.</numerusform>
            <numerusform>Se han marcado los %n signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n signo.</numerusform>
            <numerusform>Se han desmarcado los %n signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n signo.</numerusform>
            <numerusform>Se han marcado %n signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n signo.</numerusform>
            <numerusform>Se han desmarcado %n signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n planeta.</numerusform>
            <numerusform>Se han marcado los %n planetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n planeta.</numerusform>
            <numerusform>Se han desmarcado los %n planetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n planeta.</numerusform>
            <numerusform>Se han marcado %n planetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n planeta.</numerusform>
            <numerusform>Se han desmarcado %n planetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n modalidad.</numerusform>
            <numerusform>Se han marcado las %n modalidades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n modalidad.</numerusform>
            <numerusform>Se han desmarcado las %n modalidades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n modalidad.</numerusform>
            <numerusform>Se han marcado %n modalidades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n modalidad.</numerusform>
            <numerusform>Se han desmarcado %n modalidades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n elemento.</numerusform>
            <numerusform>Se han marcado los %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n elemento.</numerusform>
            <numerusform>Se han desmarcado los %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n elemento.</numerusform>
            <numerusform>Se han marcado %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n elemento.</numerusform>
            <numerusform>Se han desmarcado %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n sistema de regencias de los signos.</numerusform>
            <numerusform>Se han marcado los %n sistemas de regencias de los signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n sistema de regencias de los signos.</numerusform>
            <numerusform>Se han desmarcado los %n sistemas de regencias de los signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n sistema de regencias de los signos.</numerusform>
            <numerusform>Se han marcado %n sistemas de regencias de los signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n sistema de regencias de los signos.</numerusform>
            <numerusform>Se han desmarcado %n sistemas de regencias de los signos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n sistema de decanatos.</numerusform>
            <numerusform>Se han marcado los %n sistemas de decanatos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n sistema de decanatos.</numerusform>
            <numerusform>Se han desmarcado los %n sistemas de decanatos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>Se ha marcado %n sistema de decanatos.</numerusform>
            <numerusform>Se han marcado %n sistemas de decanatos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>Se ha desmarcado %n sistema de decanatos.</numerusform>
            <numerusform>Se han desmarcado %n sistemas de decanatos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>Marcado: %1.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>Desmarcado: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One announcement of what an action changed, then the next.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a list before its last: &quot;Aries, Taurus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Aries, Taurus and Gemini&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
</TS>
