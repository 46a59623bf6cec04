<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>das Bild ließ sich nicht kodieren</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>die Zeichnung ließ sich nicht erstellen</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>Strahl %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>Strahlen %1</translation>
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
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Herrschersystem %1</numerusform>
            <numerusform>Herrschersysteme %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>des Herrschersystems %1</numerusform>
            <numerusform>der Herrschersysteme %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Dekanatsherrscher nach System %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 Planeten</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n Planeten</numerusform>
            <numerusform>%n Planeten</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Kein System</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — Zeichen: %2; Planeten: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Es sind keine Linien gezeichnet.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 Linie %1 verbindet %2 mit %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n Linie %1 verbindet %2 mit %3.</numerusform>
            <numerusform>%n Linien %1 verbinden %2 mit %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Es sind keine Linien gezeichnet und keine Felder gestreift.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Herrscher nach System %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Gestreifte Zeichen</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Gestreifte Planeten</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Nicht-heilige Planeten, kursiv geschrieben</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; nicht heilig; beteiligt</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; nicht heilig; nicht beteiligt</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; beteiligt</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; nicht beteiligt</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 regiert %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 regiert das 1. Dekanat von %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 regiert das 2. Dekanat von %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 regiert das 3. Dekanat von %2 — %3</translation>
    </message>
    <message>
        <source>all</source>
        <comment>signs</comment>
        <extracomment>In the caption, every sign: &quot;signs: all&quot;.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Dekanatsystem %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>des Dekanatsystems %1</translation>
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
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>das Diagramm in eine .png-, .svg- oder .pdf-Datei FILE zeichnen (- für die Standardausgabe) und beenden</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg oder pdf, wo der Name von FILE es nicht sagt</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>das Diagramm in Worten ausgeben, ohne Anzeige, und beenden</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>die anzukreuzenden Zeichen, oder all oder none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>die anzukreuzenden Planeten, oder all oder none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>die anzukreuzenden Herrschersysteme, oder all (wie die Schaltfläche Alle) oder none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>das anzukreuzende Dekanatsystem, oder none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>Gerätepixel je Pixel eines PNG-Bildes, 1 bis 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>die Sprache des Programms, siehe unten</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; siehe &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 akzeptiert &apos;%2&apos; nicht; erwartet: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Aufruf: quorvane [Optionen]
Quorvane-Betrachter: ein Diagramm, welche Planeten welche Tierkreiszeichen und
Dekanate nach den angekreuzten Herrschersystemen regieren, mit einer Legende
seiner Farben.

Optionen:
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
Mit --render oder --describe beginnt das Diagramm wie im Fenster; dann kreuzt
jede der Optionen --signs, --planets, --systems und --decanates ihre Liste in der
gegebenen Reihenfolge an, nach den Regeln des Fensters: Ein Dekanatsystem
anzukreuzen entfernt das Kreuz bei jedem Herrschersystem und den anderen
Dekanatsystemen, ein Herrschersystem anzukreuzen entfernt es bei den
Dekanatsystemen, und von den ersten drei Herrschersystemen bleibt nur eines
angekreuzt. Eine LIST besteht aus durch Kommas getrennten Namen, in beliebiger
Schreibung; ein eindeutiger Anfang eines Namens genügt. Die englischen Namen
gelten ebenso.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  Zeichen:   %1
  Planeten:  %2
  Systeme:   %3
  Dekanate:  %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Zum Beispiel: quorvane --render diagramm.png --systems esoteric --scale 2

Qts eigene Optionen wie -platform NAME, -display NAME und -qwindowgeometry
WxH+X+Y gelten ebenso für das Fenster.

Das Fenster braucht eine grafische Anzeige: eine X11-Anzeige (DISPLAY) oder einen
Wayland-Compositor (WAYLAND_DISPLAY). --render und --describe brauchen keine.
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
Die Sprache ist die des Desktops (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sofern
übersetzt, sonst Englisch; --language CODE wählt eine von
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>einer der Namen %1, oder none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>durch Kommas getrennte Namen aus %1, oder all oder none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; könnte %3 sein</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg oder pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; endet nicht auf .png, .svg oder .pdf: geben Sie --format png, svg oder pdf an</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>den Namen einer zu schreibenden Datei: .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - und --describe würden beide in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale gilt nur für ein PNG-Bild</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>unerwartetes Argument &apos;%1&apos;: das Programm öffnet keine Dateien</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>einer der Codes %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format gehört zu --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates und --scale gehören zu --render oder --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>die Farben des Diagramms: original, distinct (für jedes Auge unterscheidbar) oder mono (schwarz-weiß)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours gehört zu --render</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1. Dekanat</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2. Dekanat</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3. Dekanat</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Chaldäisch (Sepharial)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Indisch (Leo)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Esoterisch (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>kann keine Anzeige öffnen: setzen Sie DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) auf eine laufende, oder starten Sie das Programm in einer virtuellen mit &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>das Qt-Plattform-Plugin &quot;%1&quot; ist nicht installiert: das Debian-Paket %2 enthält es</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>es gibt kein Qt-Plattform-Plugin &quot;%1&quot;; installiert sind: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>kann die X11-Anzeige &quot;%1&quot; nicht öffnen: dort antwortet kein X-Server, oder er weist dieses Programm ab</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>kann keine Verbindung zum Wayland-Compositor &quot;%1&quot; herstellen: dort antwortet kein Compositor (XDG_RUNTIME_DIR, der Ordner seines Sockets, ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>kann keine Verbindung zum Wayland-Compositor &quot;%1&quot; herstellen: dort antwortet kein Compositor</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (Diagramm)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>in dieser Schrift passen diese Texte nicht in ihre Felder: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>Schrift &quot;%1&quot; ist nicht installiert; stattdessen wird &quot;%2&quot; verwendet</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>Menü %1, %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>Kardinal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Veränderlich</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>durchgezogene Linie</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>lange Striche</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>kurze Striche</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>gepunktete Linie</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>Striche</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>senkrechte Linien</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>waagerechte Linien</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>steigende Linien</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>fallende Linien</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Rauten</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>keine Schrift kann die Beschriftungen des Diagramms zeichnen: installieren Sie %1 (Debian-Paket fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>kann &apos;%1&apos; nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Antik/Traditionell</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Exoterisch (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Exoterisch (modern)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Esoterisch</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Hierarchisch</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Steinb.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassm.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane-Logo</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Quorvane-Betrachter</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Klicken, um eine E-Mail zu senden</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Klicken, um die Website zu besuchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 Die Quorvane-Autoren</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>Diagramm &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Diagramm &amp;drucken…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Das Diagramm konnte nicht nach %1 gedruckt werden: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Das Diagramm konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>&amp;Unterscheidbare Farben</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>&amp;Link kopieren</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Schwarz-weiß</translation>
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
        <translation>Oben das Herrscherdiagramm; darunter die Listen der Zeichen, Planeten und Systeme, die wählen, was es zeigt.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Herrscherdiagramm</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Zeichen </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Alle Zeichen</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Keines der Zeichen</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Qualitäten</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planeten</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Planeten </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Alle Planeten</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Keiner der Planeten</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Zeichenherrscher</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Zeichenherrscher </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Systeme der Zeichenherrscher</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Alle Herrschersysteme</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Kreuzt Exoterisch (modern), Esoterisch und Hierarchisch an</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Keines der Herrschersysteme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Legende...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Dekanatsherrscher</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Dekanatsherrscher </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Dekanatsysteme</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Kein Eintrag hat den Fokus; Pfeil nach unten führt zum ersten.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Linienfarben</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Strahlenfarben</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Strahl 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Strahl 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Strahl 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Strahl 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Strahl 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Strahl 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Strahl 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Heiliger Planet</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Nicht-heiliger Planet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>Name aufrecht</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>Name kursiv</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Herrschersystem %1</translation>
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
            <numerusform>Alle %n Zeichen angekreuzt.</numerusform>
            <numerusform>Alle %n Zeichen angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Zeichen entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Zeichen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>%n Zeichen angekreuzt.</numerusform>
            <numerusform>%n Zeichen angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Zeichen entfernt.</numerusform>
            <numerusform>Kreuz bei %n Zeichen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>%n Planet angekreuzt.</numerusform>
            <numerusform>Alle %n Planeten angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Planeten entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Planeten entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>%n Planet angekreuzt.</numerusform>
            <numerusform>%n Planeten angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Planeten entfernt.</numerusform>
            <numerusform>Kreuz bei %n Planeten entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>%n Qualität angekreuzt.</numerusform>
            <numerusform>Alle %n Qualitäten angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Qualität entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Qualitäten entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>%n Qualität angekreuzt.</numerusform>
            <numerusform>%n Qualitäten angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Qualität entfernt.</numerusform>
            <numerusform>Kreuz bei %n Qualitäten entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>%n Element angekreuzt.</numerusform>
            <numerusform>Alle %n Elemente angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Element entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Elementen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>%n Element angekreuzt.</numerusform>
            <numerusform>%n Elemente angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Element entfernt.</numerusform>
            <numerusform>Kreuz bei %n Elementen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n System der Zeichenherrscher angekreuzt.</numerusform>
            <numerusform>Alle %n Systeme der Zeichenherrscher angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n System der Zeichenherrscher entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Systemen der Zeichenherrscher entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n System der Zeichenherrscher angekreuzt.</numerusform>
            <numerusform>%n Systeme der Zeichenherrscher angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n System der Zeichenherrscher entfernt.</numerusform>
            <numerusform>Kreuz bei %n Systemen der Zeichenherrscher entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>%n Dekanatsystem angekreuzt.</numerusform>
            <numerusform>Alle %n Dekanatsysteme angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Dekanatsystem entfernt.</numerusform>
            <numerusform>Kreuz bei allen %n Dekanatsystemen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>%n Dekanatsystem angekreuzt.</numerusform>
            <numerusform>%n Dekanatsysteme angekreuzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>Kreuz bei %n Dekanatsystem entfernt.</numerusform>
            <numerusform>Kreuz bei %n Dekanatsystemen entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>%1 angekreuzt.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>Kreuz bei %1 entfernt.</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
</TS>
