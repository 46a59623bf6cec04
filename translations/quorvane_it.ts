<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>non è stato possibile codificare l&apos;immagine</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>non è stato possibile creare il disegno</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>raggio %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>raggi %1</translation>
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
        <translation>tutti</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>tutti</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>nessuno</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Governatori nel sistema %1</numerusform>
            <numerusform>Governatori nei sistemi %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>dei governatori nel sistema %1</numerusform>
            <numerusform>dei governatori nei sistemi %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decani nel sistema %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>dei decani nel sistema %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 segno</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n segno</numerusform>
            <numerusform>%n segni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 pianeta</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n pianeta</numerusform>
            <numerusform>%n pianeti</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Nessun sistema</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — segni: %2; pianeti: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Non è tracciata alcuna linea.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 linea %1 unisce %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n linea %1 unisce %2 a %3.</numerusform>
            <numerusform>%n linee %1 uniscono %2 a %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Non è tracciata alcuna linea e nessuna casella è a strisce.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Governatori nel sistema %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Decani nel sistema %1</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Segni a strisce</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Pianeti a strisce</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Pianeti non sacri, scritti in corsivo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; non sacro; partecipa</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; non sacro; non partecipa</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; partecipa</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; non partecipa</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 governa il segno %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 governa il 1º decano del segno %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 governa il 2º decano del segno %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 governa il 3º decano del segno %2 — %3</translation>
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
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>stampa la versione ed esce</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>disegna il grafico in un file FILE .png, .svg o .pdf (- per lo standard output) ed esce</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg o pdf, dove il nome di FILE non lo dice</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>stampa il grafico a parole, senza schermo, ed esce</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>i segni da selezionare, o all o none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>i pianeti da selezionare, o all o none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>i sistemi di governatori da selezionare, o all (come il pulsante Tutti) o none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>il sistema dei decani da selezionare, o none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>pixel del dispositivo per pixel di un&apos;immagine PNG, da 1 a 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>la lingua del programma (vedi sotto)</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; vedi &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 non accetta &apos;%2&apos;; valori ammessi: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Uso: quorvane [opzioni]
Visualizzatore Quorvane: un grafico di quali pianeti governano quali segni dello
zodiaco e quali decani secondo i sistemi di governatori selezionati, con una
legenda dei suoi colori.

Opzioni:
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
Con --render o --describe il grafico parte come nella finestra, poi ognuna di
--signs, --planets, --systems e --decanates seleziona la sua lista nell&apos;ordine
dato, secondo le regole della finestra: selezionare un sistema dei decani
deseleziona tutti i sistemi di governatori e gli altri sistemi dei decani,
selezionare un sistema di governatori deseleziona i sistemi dei decani, e dei
primi tre sistemi di governatori ne resta selezionato uno solo. Una LIST è un
elenco di nomi separati da virgole, maiuscoli o minuscoli; basta l&apos;inizio non
ambiguo di un nome. Valgono anche i nomi inglesi.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  segni:     %1
  pianeti:   %2
  sistemi:   %3
  decani:    %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Per esempio: quorvane --render grafico.png --systems esoteric --scale 2

Le opzioni proprie di Qt, come -platform NAME, -display NAME e -qwindowgeometry
WxH+X+Y, valgono anche per la finestra.

La finestra ha bisogno di uno schermo grafico: uno schermo X11 (DISPLAY) o un
compositor Wayland (WAYLAND_DISPLAY). --render e --describe non ne hanno bisogno.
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
La lingua è quella del desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) se è
tradotta, altrimenti l&apos;inglese; --language CODE ne sceglie una tra
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>uno tra %1, o none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>nomi separati da virgole tra %1, o all o none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; potrebbe essere %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg o pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; non termina con .png, .svg o .pdf: indicare --format png, svg o pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>il nome di un file da scrivere: .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - e --describe scriverebbero entrambi sullo standard output</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale vale solo per un&apos;immagine PNG</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>argomento inatteso &apos;%1&apos;: il programma non apre file</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>l&apos;opzione --%1 compare due volte</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>uno dei codici %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format va con --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates e --scale vanno con --render o --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>i colori del grafico: original, distinct (distinguibili da ogni occhio) o mono (bianco e nero)</translation>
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
        <translation>1º decano</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2º decano</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3º decano</translation>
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
        <translation>Indiano (Leo)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Esoterico (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>impossibile aprire uno schermo: impostare DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) su uno in funzione, o avviare il programma in uno virtuale con &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>il plugin di piattaforma Qt &quot;%1&quot; non è installato: lo fornisce il pacchetto Debian %2</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>non esiste un plugin di piattaforma Qt &quot;%1&quot;; sono installati: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>impossibile aprire lo schermo X11 &quot;%1&quot;: nessun server X risponde, o rifiuta questo programma</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>impossibile collegarsi al compositor Wayland &quot;%1&quot;: nessun compositor risponde (XDG_RUNTIME_DIR, la cartella del suo socket, non è impostata)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>impossibile collegarsi al compositor Wayland &quot;%1&quot;: nessun compositor risponde</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (grafico)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>con quel carattere questi testi non stanno nelle loro caselle: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>il carattere &quot;%1&quot; non è installato; si usa &quot;%2&quot; al suo posto</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 di %2</translation>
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
        <translation>Cardinale</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mobile</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>linea continua</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>tratti lunghi</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>tratti corti</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>tratti e punti</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>linea punteggiata</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>tratteggio</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>linee verticali</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>linee orizzontali</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>linee ascendenti</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>quadretti</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>linee discendenti</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>rombi</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>punti</translation>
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
        <translation>Sole</translation>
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
        <translation>Venere</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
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
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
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
        <translation>Sole</translation>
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
        <translation>Venere</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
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
        <translation>Nettuno</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutone</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>nessun carattere può disegnare le etichette del grafico: installare %1 (pacchetto Debian fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Antico/Tradizionale</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Essoterico (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Essoterico (moderno)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Esoterico</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Gerarchico</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorp.</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Sagitt.</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Capric.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logo di Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Visualizzatore Quorvane</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Fare clic per inviare un&apos;email</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Fare clic per visitare il sito web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 Gli autori di Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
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
        <translation>Grafico</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Copia il grafico</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Salva il grafico come…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>S&amp;tampa il grafico…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Salva il grafico come</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Non è stato possibile salvare il grafico come %1: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Stampa il grafico</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Non è stato possibile stampare il grafico su %1: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Non è stato possibile stampare il grafico con %1.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>C&amp;olori</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Originali</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>Colori &amp;distinguibili</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Copia il co&amp;llegamento</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Bianco e nero</translation>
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
        <translation>In alto il grafico dei governatori; sotto, gli elenchi di segni, pianeti e sistemi che scelgono che cosa mostra.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Grafico dei governatori</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Segni</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Segni </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Tutti i segni</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Nessuno dei segni</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Croci</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Pianeti</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Pianeti </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Tutti i pianeti</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Nessuno dei pianeti</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Governatori dei segni</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Governatori dei segni </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Sistemi di governatori dei segni</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Tutti i sistemi di governatori</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Seleziona Essoterico (moderno), Esoterico e Gerarchico</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Nessuno dei sistemi di governatori</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Niente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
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
        <translation>Governatori dei decani</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Governatori dei decani </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Sistemi dei decani</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Nessuna voce attiva; il tasto Giù porta alla prima.</translation>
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
        <translation>Colori delle linee</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Colori dei raggi</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Raggio 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Raggio 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Raggio 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Raggio 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Raggio 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Raggio 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Raggio 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Pianeta sacro</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Pianeta non sacro</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>nome in tondo</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>nome in corsivo</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Governatori nel sistema %1</translation>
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
            <numerusform>Selezionato %n segno.</numerusform>
            <numerusform>Selezionati tutti i %n segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>Deselezionato %n segno.</numerusform>
            <numerusform>Deselezionati tutti i %n segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>Selezionato %n segno.</numerusform>
            <numerusform>Selezionati %n segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>Deselezionato %n segno.</numerusform>
            <numerusform>Deselezionati %n segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>Selezionato %n pianeta.</numerusform>
            <numerusform>Selezionati tutti i %n pianeti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>Deselezionato %n pianeta.</numerusform>
            <numerusform>Deselezionati tutti i %n pianeti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>Selezionato %n pianeta.</numerusform>
            <numerusform>Selezionati %n pianeti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>Deselezionato %n pianeta.</numerusform>
            <numerusform>Deselezionati %n pianeti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>Selezionata %n croce.</numerusform>
            <numerusform>Selezionate tutte le %n croci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>Deselezionata %n croce.</numerusform>
            <numerusform>Deselezionate tutte le %n croci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>Selezionata %n croce.</numerusform>
            <numerusform>Selezionate %n croci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>Deselezionata %n croce.</numerusform>
            <numerusform>Deselezionate %n croci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>Selezionato %n elemento.</numerusform>
            <numerusform>Selezionati tutti i %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>Deselezionato %n elemento.</numerusform>
            <numerusform>Deselezionati tutti i %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>Selezionato %n elemento.</numerusform>
            <numerusform>Selezionati %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>Deselezionato %n elemento.</numerusform>
            <numerusform>Deselezionati %n elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Selezionato %n sistema di governatori dei segni.</numerusform>
            <numerusform>Selezionati tutti i %n sistemi di governatori dei segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Deselezionato %n sistema di governatori dei segni.</numerusform>
            <numerusform>Deselezionati tutti i %n sistemi di governatori dei segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Selezionato %n sistema di governatori dei segni.</numerusform>
            <numerusform>Selezionati %n sistemi di governatori dei segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Deselezionato %n sistema di governatori dei segni.</numerusform>
            <numerusform>Deselezionati %n sistemi di governatori dei segni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>Selezionato %n sistema dei decani.</numerusform>
            <numerusform>Selezionati tutti i %n sistemi dei decani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>Deselezionato %n sistema dei decani.</numerusform>
            <numerusform>Deselezionati tutti i %n sistemi dei decani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>Selezionato %n sistema dei decani.</numerusform>
            <numerusform>Selezionati %n sistemi dei decani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>Deselezionato %n sistema dei decani.</numerusform>
            <numerusform>Deselezionati %n sistemi dei decani.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>Selezionato: %1.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>Deselezionato: %1.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
</TS>
