<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>le dessin n&apos;a pas pu être réalisé</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>rayon %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>rayons %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of a description&apos;s list that are lists themselves.</extracomment>
        <translation>%1&#xa0;; %2</translation>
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
        <translation>tous</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>toutes</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>aucune</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Maîtrises du système %1</numerusform>
            <numerusform>Maîtrises des systèmes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>de maîtrise du système %1</numerusform>
            <numerusform>de maîtrise des systèmes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Décans du système %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>de décan du système %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 signe</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n signe</numerusform>
            <numerusform>%n signes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 planète</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n planète</numerusform>
            <numerusform>%n planètes</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Aucun système</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — signes&#xa0;: %2&#xa0;; planètes&#xa0;: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Aucune ligne n&apos;est tracée.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 ligne %1 relie %2 à %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n ligne %1 relie %2 à %3.</numerusform>
            <numerusform>%n lignes %1 relient %2 à %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Aucune ligne n&apos;est tracée et aucune case n&apos;a de bandes.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Maîtrises du système %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Décans du système %1</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Signes à bandes</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Planètes à bandes</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Planètes non sacrées (noms en italique)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2&#xa0;; non sacrée&#xa0;; participe</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2&#xa0;; non sacrée&#xa0;; ne participe pas</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2&#xa0;; participe</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2&#xa0;; ne participe pas</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1, maître du signe %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1, maître du 1er décan du signe %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1, maître du 2e décan du signe %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1, maître du 3e décan du signe %2 — %3</translation>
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
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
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
        <translation>violet</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>dessiner le diagramme dans un fichier FILE .png, .svg ou .pdf (- pour la sortie standard) et quitter</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg ou pdf, là où le nom de FILE ne le dit pas</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>afficher le diagramme en mots, sans écran, et quitter</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>les signes à cocher, ou all ou none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>les planètes à cocher, ou all ou none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>les systèmes de maîtrises à cocher, ou all (comme le bouton Tous) ou none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>le système de décans à cocher, ou none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>pixels de l&apos;appareil par pixel d&apos;une image PNG, de 1 à 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>la langue du programme (voir plus bas)</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1&#xa0;; voir &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 n&apos;accepte pas &apos;%2&apos;&#xa0;; valeurs possibles&#xa0;: %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Utilisation&#xa0;: quorvane [options]
Utilitaire de visualisation Quorvane&#xa0;: un diagramme des planètes maîtresses de
chaque signe du zodiaque et de chaque décan selon les systèmes de maîtrises
cochés, avec une légende de ses couleurs.

Options&#xa0;:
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
Avec --render ou --describe, le diagramme commence comme dans la fenêtre, puis
chacune des options --signs, --planets, --systems et --decanates coche sa liste
dans l&apos;ordre donné, selon les règles de la fenêtre&#xa0;: cocher un système de décans
décoche tous les systèmes de maîtrises et les autres systèmes de décans, cocher un
système de maîtrises décoche les systèmes de décans, et des trois premiers
systèmes de maîtrises un seul reste coché. Une LIST est une suite de noms séparés
par des virgules, en majuscules ou en minuscules&#xa0;; un début de nom sans
ambiguïté suffit. Les noms anglais sont acceptés aussi.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  signes&#xa0;:    %1
  planètes&#xa0;:  %2
  systèmes&#xa0;:  %3
  décans&#xa0;:    %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Par exemple&#xa0;: quorvane --render diagramme.png --systems esoteric --scale 2

Les options propres à Qt, comme -platform NAME, -display NAME et -qwindowgeometry
WxH+X+Y, valent aussi pour la fenêtre.

La fenêtre a besoin d&apos;un affichage graphique&#xa0;: un affichage X11 (DISPLAY) ou un
compositeur Wayland (WAYLAND_DISPLAY). --render et --describe n&apos;en ont pas besoin.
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
La langue est celle du bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) si elle est
traduite, sinon l&apos;anglais&#xa0;; --language CODE en choisit une parmi
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>l&apos;un des noms %1, ou none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>des noms séparés par des virgules parmi %1, ou all ou none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1 &apos;%2&apos; pourrait désigner %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg ou pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; ne se termine pas par .png, .svg ou .pdf&#xa0;: indiquez --format png, svg ou pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>le nom d&apos;un fichier à écrire&#xa0;: .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - et --describe écriraient tous deux sur la sortie standard</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale ne s&apos;applique qu&apos;à une image PNG</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>argument inattendu &apos;%1&apos;&#xa0;: le programme n&apos;ouvre aucun fichier</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>l&apos;option --%1 est donnée deux fois</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>l&apos;un des codes %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format va avec --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates et --scale vont avec --render ou --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>les couleurs du diagramme&#xa0;: original, distinct (distinguées par tous les yeux) ou mono (noir et blanc)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours va avec --render</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1er décan</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2e décan</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3e décan</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Chaldéen (Sepharial)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Indien (Leo)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Ésotérique (DK)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>impossible d&apos;ouvrir un affichage&#xa0;: donnez à DISPLAY (X11) ou à WAYLAND_DISPLAY (Wayland) un affichage en marche, ou lancez le programme dans un affichage virtuel avec &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>le greffon de plateforme Qt &quot;%1&quot; n&apos;est pas installé&#xa0;: le paquet Debian %2 le fournit</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>il n&apos;y a pas de greffon de plateforme Qt &quot;%1&quot;&#xa0;; sont installés&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage X11 &quot;%1&quot;&#xa0;: aucun serveur X n&apos;y répond, ou il refuse ce programme</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>impossible de se connecter au compositeur Wayland &quot;%1&quot;&#xa0;: aucun compositeur n&apos;y répond (XDG_RUNTIME_DIR, le dossier de sa socket, n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>impossible de se connecter au compositeur Wayland &quot;%1&quot;&#xa0;: aucun compositeur n&apos;y répond</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (diagramme)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>dans cette police, ces textes ne tiennent pas dans leur case&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>la police &quot;%1&quot; n&apos;est pas installée&#xa0;; &quot;%2&quot; la remplace</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 sur %2</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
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
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>trait plein</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>tirets longs</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>tirets courts</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>tirets et points</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>pointillés</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>tirets</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>lignes verticales</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>lignes horizontales</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>lignes montantes</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>quadrillage</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>lignes descendantes</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>losanges</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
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
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulcain</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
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
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>aucune police ne peut dessiner les étiquettes du diagramme&#xa0;: installez %1 (paquet Debian fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>impossible d&apos;écrire &apos;%1&apos;&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Ancien/Traditionnel</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Exotérique (DK)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Exotérique (moderne)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Ésotérique</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Hiérarchique</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gém.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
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
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logo de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Utilitaire de visualisation Quorvane</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Cliquer pour envoyer un courriel</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Cliquer pour visiter le site web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 Les auteurs de Quorvane</translation>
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
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Copier le diagramme</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Enregistrer le diagramme sous…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>&amp;Imprimer le diagramme…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le diagramme sous</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Le diagramme n&apos;a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Imprimer le diagramme</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Le diagramme n&apos;a pas pu être imprimé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Le diagramme n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>Co&amp;uleurs</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Originales</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>Couleurs &amp;distinctes</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Noir et blanc</translation>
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
        <translation>Le diagramme des maîtrises en haut&#xa0;; en dessous, les listes des signes, des planètes et des systèmes qui choisissent ce qu&apos;il montre.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Diagramme des maîtrises</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Signes</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Signes </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Tous les signes</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Aucun des signes</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planètes</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Planètes </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Toutes les planètes</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Aucune des planètes</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Maîtrises des signes</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Maîtrises des signes </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Systèmes de maîtrises des signes</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Tous les systèmes de maîtrises</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Coche Exotérique (moderne), Ésotérique et Hiérarchique</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Aucun des systèmes de maîtrises</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Légende...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Maîtrises des décans</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Maîtrises des décans </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Systèmes de décans</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Aucun élément actif&#xa0;; la flèche vers le bas mène au premier.</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Couleurs des lignes</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Couleurs des rayons</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Rayon 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Rayon 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Rayon 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Rayon 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Rayon 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Rayon 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Rayon 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Planète sacrée</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Planète non sacrée</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>nom en romain</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>nom en italique</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Maîtrises du système %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two entries of the Key&apos;s whole legend, spoken when it opens.</extracomment>
        <translation>%1&#xa0;; %2</translation>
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
            <numerusform>%n signe a été coché.</numerusform>
            <numerusform>Les %n signes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>%n signe a été décoché.</numerusform>
            <numerusform>Les %n signes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>%n signe a été coché.</numerusform>
            <numerusform>%n signes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>%n signe a été décoché.</numerusform>
            <numerusform>%n signes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>%n planète a été cochée.</numerusform>
            <numerusform>Les %n planètes ont été cochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>%n planète a été décochée.</numerusform>
            <numerusform>Les %n planètes ont été décochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>%n planète a été cochée.</numerusform>
            <numerusform>%n planètes ont été cochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>%n planète a été décochée.</numerusform>
            <numerusform>%n planètes ont été décochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>%n mode a été coché.</numerusform>
            <numerusform>Les %n modes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>%n mode a été décoché.</numerusform>
            <numerusform>Les %n modes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>%n mode a été coché.</numerusform>
            <numerusform>%n modes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>%n mode a été décoché.</numerusform>
            <numerusform>%n modes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>%n élément a été coché.</numerusform>
            <numerusform>Les %n éléments ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>%n élément a été décoché.</numerusform>
            <numerusform>Les %n éléments ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>%n élément a été coché.</numerusform>
            <numerusform>%n éléments ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>%n élément a été décoché.</numerusform>
            <numerusform>%n éléments ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n système de maîtrises des signes a été coché.</numerusform>
            <numerusform>Les %n systèmes de maîtrises des signes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n système de maîtrises des signes a été décoché.</numerusform>
            <numerusform>Les %n systèmes de maîtrises des signes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>%n système de maîtrises des signes a été coché.</numerusform>
            <numerusform>%n systèmes de maîtrises des signes ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>%n système de maîtrises des signes a été décoché.</numerusform>
            <numerusform>%n systèmes de maîtrises des signes ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>%n système de décans a été coché.</numerusform>
            <numerusform>Les %n systèmes de décans ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>%n système de décans a été décoché.</numerusform>
            <numerusform>Les %n systèmes de décans ont été décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>%n système de décans a été coché.</numerusform>
            <numerusform>%n systèmes de décans ont été cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>%n système de décans a été décoché.</numerusform>
            <numerusform>%n systèmes de décans ont été décochés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>Coché&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>Décoché&#xa0;: %1.</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
</context>
</TS>
