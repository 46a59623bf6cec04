<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>de afbeelding kon niet worden gecodeerd</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>de tekening kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>straal %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>stralen %1</translation>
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
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>geen</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Heerschappijen in het systeem %1</numerusform>
            <numerusform>Heerschappijen in de systemen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>de heerschappijen in het systeem %1</numerusform>
            <numerusform>de heerschappijen in de systemen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decanaten in het systeem %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>de decanaten in het systeem %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 teken</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 planeet</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n planeet</numerusform>
            <numerusform>%n planeten</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Geen systeem</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — tekens: %2; planeten: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Er zijn geen lijnen getekend.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 lijn van %1 verbindt %2 met %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n lijn van %1 verbindt %2 met %3.</numerusform>
            <numerusform>%n lijnen van %1 verbinden %2 met %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Er zijn geen lijnen getekend en geen vakken gestreept.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Heerschappijen in het systeem %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decanaten in het systeem %1</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Gestreepte tekens</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Gestreepte planeten</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Niet-heilige planeten, cursief gezet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; niet heilig; doet mee</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; niet heilig; doet niet mee</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; doet mee</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; doet niet mee</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 heerst over %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 heerst over het 1e decanaat van %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 heerst over het 2e decanaat van %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 heerst over het 3e decanaat van %2 — %3</translation>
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
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lichtgroen</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en stoppen</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>het diagram tekenen in een .png-, .svg- of .pdf-bestand FILE (- voor de standaarduitvoer) en stoppen</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg of pdf, waar de naam van FILE het niet zegt</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>het diagram in woorden tonen, zonder beeldscherm, en stoppen</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>de aan te vinken tekens, of all of none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>de aan te vinken planeten, of all of none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>de aan te vinken heersersystemen, of all (zoals de knop Alle) of none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>het aan te vinken decanaatsysteem, of none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>apparaatpixels per pixel van een PNG-afbeelding, 1 tot 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>de taal van het programma, zie hieronder</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; zie &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 accepteert &apos;%2&apos; niet; verwacht: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Gebruik: quorvane [opties]
Quorvane-viewer: een diagram van welke planeten over welke tekens van de
dierenriem en welke decanaten heersen volgens de aangevinkte heersersystemen,
met een legenda van de kleuren.

Opties:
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
Met --render of --describe begint het diagram zoals in het venster; daarna vinkt
elk van --signs, --planets, --systems en --decanates zijn lijst aan in de
gegeven volgorde, volgens de regels van het venster: een decanaatsysteem
aanvinken vinkt elk heersersysteem en de andere decanaatsystemen uit, een
heersersysteem aanvinken vinkt de decanaatsystemen uit, en van de eerste drie
heersersystemen blijft er maar één aangevinkt. Een LIST is een reeks namen
gescheiden door komma&apos;s, in hoofd- of kleine letters; een eenduidig begin van
een naam volstaat. De Engelse namen gelden ook.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  tekens:    %1
  planeten:  %2
  systemen:  %3
  decanaten: %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Bijvoorbeeld: quorvane --render diagram.png --systems esoteric --scale 2

De eigen opties van Qt, zoals -platform NAME, -display NAME en -qwindowgeometry
WxH+X+Y, gelden ook voor het venster.

Het venster heeft een grafisch beeldscherm nodig: een X11-beeldscherm (DISPLAY) of
een Wayland-compositor (WAYLAND_DISPLAY). --render en --describe hebben er geen nodig.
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
De taal is die van het bureaublad (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) als die
vertaald is, anders Engels; --language CODE kiest er een uit
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>een van %1, of none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>namen gescheiden door komma&apos;s uit %1, of all of none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; kan %3 zijn</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg of pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; eindigt niet op .png, .svg of .pdf: geef --format png, svg of pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>de naam van een te schrijven bestand: .png, .svg of .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - en --describe zouden allebei naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale geldt alleen voor een PNG-afbeelding</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 of 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie &apos;%1&apos; heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>onverwacht argument &apos;%1&apos;: het programma opent geen bestanden</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>een van %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format hoort bij --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates en --scale horen bij --render of --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>de kleuren van het diagram: original, distinct (voor elk oog te onderscheiden) of mono (zwart-wit)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours hoort bij --render</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1e decanaat</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2e decanaat</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3e decanaat</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Chaldeeuws (Sepharial)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Indiaas (Leo)</translation>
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
        <translation>kan geen beeldscherm openen: zet DISPLAY (X11) of WAYLAND_DISPLAY (Wayland) op een draaiend beeldscherm, of start het programma op een virtueel met &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>de Qt-platformplug-in &quot;%1&quot; is niet geïnstalleerd: het Debian-pakket %2 levert hem</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>er is geen Qt-platformplug-in &quot;%1&quot;; geïnstalleerd zijn: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>kan het X11-beeldscherm &quot;%1&quot; niet openen: daar antwoordt geen X-server, of hij weigert dit programma</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>kan geen verbinding maken met de Wayland-compositor &quot;%1&quot;: daar antwoordt geen compositor (XDG_RUNTIME_DIR, de map van zijn socket, is niet ingesteld)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>kan geen verbinding maken met de Wayland-compositor &quot;%1&quot;: daar antwoordt geen compositor</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (diagram)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>in dat lettertype passen deze teksten niet in hun vakken: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>lettertype &quot;%1&quot; is niet geïnstalleerd; in plaats daarvan wordt &quot;%2&quot; gebruikt</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>Menu %1, %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>Kardinaal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Beweeglijk</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>doorgetrokken lijn</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>lange streepjes</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>korte streepjes</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>streepjes en stippen</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>stippellijn</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>streepjes</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>verticale lijnen</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>horizontale lijnen</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>stijgende lijnen</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>hokjes</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>dalende lijnen</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>stippen</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcanus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurius</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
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
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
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
        <translation>Maan</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcanus</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercur.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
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
        <translation>Saturnus</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptunus</translation>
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
        <translation>geen lettertype kan de labels van het diagram tekenen: installeer %1 (Debian-pakket fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Oud/Traditioneel</translation>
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
        <translation>Hiërarchisch</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Tweelingen</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Kreeft</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Maagd</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Weegschaal</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Schorpioen</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Boogschutter</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steenbok</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Waterman</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Vissen</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Tweel.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Kreeft</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Maagd</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Weegs.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Schorp.</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Boogsch.</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Steenb.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Waterm.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Vissen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Over Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane-logo</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Quorvane-viewer</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Klik om een e-mail te sturen</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Klik om de website te bezoeken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 De auteurs van Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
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
        <translation>Diagram</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>Diagram &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>Diagram opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Diagram af&amp;drukken…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagram opslaan als</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Het diagram kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Diagram afdrukken</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Het diagram kon niet worden afgedrukt naar %1: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Het diagram kon niet worden afgedrukt op %1.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>Kleu&amp;ren</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Origineel</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>Onder&amp;scheidbare kleuren</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>&amp;Link kopiëren</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Zwart-wit</translation>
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
        <translation>Boven het heerschappijdiagram; daaronder de lijsten van tekens, planeten en systemen die kiezen wat het toont.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Heerschappijdiagram</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Tekens </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Alle tekens</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Geen van de tekens</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Kruizen</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementen</translation>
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
        <translation>Alle planeten</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Geen van de planeten</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Heerschappijen van tekens</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Heerschappijen van tekens </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Systemen van tekenheersers</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Alle heersersystemen</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Vinkt Exoterisch (modern), Esoterisch en Hiërarchisch aan</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Geen van de heersersystemen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Legenda...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Heerschappijen van decanaten</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Heerschappijen van decanaten </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Decanaatsystemen</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Geen actief item; pijl omlaag gaat naar het eerste.</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Lijnkleuren</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Straalkleuren</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Straal 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Straal 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Straal 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Straal 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Straal 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Straal 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Straal 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Heilige planeet</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Niet-heilige planeet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>naam rechtop</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>naam cursief</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Heerschappijen in het systeem %1</translation>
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
            <numerusform>%n teken aangevinkt.</numerusform>
            <numerusform>Alle %n tekens aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>%n teken uitgevinkt.</numerusform>
            <numerusform>Alle %n tekens uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>%n teken aangevinkt.</numerusform>
            <numerusform>%n tekens aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>%n teken uitgevinkt.</numerusform>
            <numerusform>%n tekens uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>%n planeet aangevinkt.</numerusform>
            <numerusform>Alle %n planeten aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>%n planeet uitgevinkt.</numerusform>
            <numerusform>Alle %n planeten uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>%n planeet aangevinkt.</numerusform>
            <numerusform>%n planeten aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>%n planeet uitgevinkt.</numerusform>
            <numerusform>%n planeten uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>%n kruis aangevinkt.</numerusform>
            <numerusform>Alle %n kruizen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>%n kruis uitgevinkt.</numerusform>
            <numerusform>Alle %n kruizen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>%n kruis aangevinkt.</numerusform>
            <numerusform>%n kruizen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>%n kruis uitgevinkt.</numerusform>
            <numerusform>%n kruizen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>%n element aangevinkt.</numerusform>
            <numerusform>Alle %n elementen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>%n element uitgevinkt.</numerusform>
            <numerusform>Alle %n elementen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>%n element aangevinkt.</numerusform>
            <numerusform>%n elementen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>%n element uitgevinkt.</numerusform>
            <numerusform>%n elementen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n systeem van tekenheersers aangevinkt.</numerusform>
            <numerusform>Alle %n systemen van tekenheersers aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n systeem van tekenheersers uitgevinkt.</numerusform>
            <numerusform>Alle %n systemen van tekenheersers uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n systeem van tekenheersers aangevinkt.</numerusform>
            <numerusform>%n systemen van tekenheersers aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n systeem van tekenheersers uitgevinkt.</numerusform>
            <numerusform>%n systemen van tekenheersers uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>%n decanaatsysteem aangevinkt.</numerusform>
            <numerusform>Alle %n decanaatsystemen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>%n decanaatsysteem uitgevinkt.</numerusform>
            <numerusform>Alle %n decanaatsystemen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>%n decanaatsysteem aangevinkt.</numerusform>
            <numerusform>%n decanaatsystemen aangevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>%n decanaatsysteem uitgevinkt.</numerusform>
            <numerusform>%n decanaatsystemen uitgevinkt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>%1 aangevinkt.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>%1 uitgevinkt.</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
</TS>
