<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ChartFile</name>
        <message>
            <source>the image could not be encoded</source>
            <translation>‹thé îmágé çóúld ñót bé éñçódéd·théîmágéç›</translation>
        </message>
        <message>
            <source>the drawing could not be made</source>
            <translation>‹thé dráwîñg çóúld ñót bé mádé·thédráwîñ›</translation>
        </message>
    </context>
    <context>
        <name>ChartWords</name>
        <message>
            <source>ray %1</source>
            <extracomment>A box's rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer's box words.</extracomment>
            <translation>‹ráý %1·r›</translation>
        </message>
        <message>
            <source>rays %1</source>
            <translation>‹ráýš %1·r›</translation>
        </message>
        <message>
            <source>%1: %2.</source>
            <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
            <translation>‹%1: %2.·›</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>Two entries of a description's list that are lists themselves.</extracomment>
            <translation>‹%1; %2·›</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>One sentence of the description, then the next.</extracomment>
            <translation>‹%1 %2·›</translation>
        </message>
        <message numerus="yes">
            <source>%1 rulerships</source>
            <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems' names joined as a list; the form agrees with their number, which is not shown.</extracomment>
            <translation>
                <numerusform>‹%1 rúléršhîpš·rúl›</numerusform>
                <numerusform>‹%1 rúléršhîpš·rúl›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 Rulerships</source>
            <comment>summary</comment>
            <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
            <translation>
                <numerusform>‹%1 Rúléršhîpš·Rúl›</numerusform>
                <numerusform>‹%1 Rúléršhîpš·Rúl›</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 decanates</source>
            <extracomment>The heading of one decanate system's sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system's name.</extracomment>
            <translation>‹%1 déçáñátéš·déç›</translation>
        </message>
        <message>
            <source>1 sign</source>
            <extracomment>The signs that the summary's lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
            <translation>‹1 šîgñ·š›</translation>
        </message>
        <message numerus="yes">
            <source>%n signs</source>
            <translation>
                <numerusform>‹%n šîgñš·š›</numerusform>
                <numerusform>‹%n šîgñš·š›</numerusform>
            </translation>
        </message>
        <message>
            <source>1 planet</source>
            <extracomment>The planets that the summary's lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
            <translation>‹1 pláñét·pl›</translation>
        </message>
        <message numerus="yes">
            <source>%n planets</source>
            <translation>
                <numerusform>‹%n pláñétš·pl›</numerusform>
                <numerusform>‹%n pláñétš·pl›</numerusform>
            </translation>
        </message>
        <message>
            <source>No system</source>
            <extracomment>The caption when no system is ticked.</extracomment>
            <translation>‹Ñó šýštém·Ñó›</translation>
        </message>
        <message>
            <source>%1 — signs: %2; planets: %3</source>
            <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
            <translation>‹%1 — šîgñš: %2; pláñétš: %3·šîgñšp›</translation>
        </message>
        <message>
            <source>No lines are drawn.</source>
            <translation>‹Ñó lîñéš áré dráwñ.·Ñólîñé›</translation>
        </message>
        <message>
            <source>1 line of %1 joins %2 to %3.</source>
            <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary's &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
            <translation>‹1 lîñé óf %1 jóîñš %2 tó %3.·lîñéófj›</translation>
        </message>
        <message numerus="yes">
            <source>%n lines of %1 join %2 to %3.</source>
            <translation>
                <numerusform>‹%n lîñéš óf %1 jóîñ %2 tó %3.·lîñéšó›</numerusform>
                <numerusform>‹%n lîñéš óf %1 jóîñ %2 tó %3.·lîñéšó›</numerusform>
            </translation>
        </message>
        <message>
            <source>No lines are drawn and no box is striped.</source>
            <extracomment>The whole description when no line is drawn: then no box has its rays' stripes.</extracomment>
            <translation>‹Ñó lîñéš áré dráwñ áñd ñó bóx îš štrîpéd.·Ñólîñéšárédrá›</translation>
        </message>
        <message>
            <source>%1 Rulerships</source>
            <extracomment>The heading of one rulership system's sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system's name, as its list shows it.</extracomment>
            <translation>‹%1 Rúléršhîpš·Rúl›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>A sign and its decanates' rulers, an item of a decanate system's list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
            <translation>‹%1, %2·›</translation>
        </message>
        <message>
            <source>%1 with %2</source>
            <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
            <translation>‹%1 wîth %2·w›</translation>
        </message>
        <message>
            <source>Striped signs</source>
            <extracomment>The heading of the list of signs drawn with stripes in their rays' colours (striped, not struck through).</extracomment>
            <translation>‹Štrîpéd šîgñš·Štrî›</translation>
        </message>
        <message>
            <source>Striped planets</source>
            <translation>‹Štrîpéd pláñétš·Štrî›</translation>
        </message>
        <message>
            <source>Non-sacred planets, named in italics</source>
            <translation>‹Ñóñ-šáçréd pláñétš, ñáméd îñ îtálîçš·Ñóñšáçrédpl›</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>A ray's number and its colour in words: &quot;1 (red)&quot;.</extracomment>
            <translation>‹%1 (%2)·›</translation>
        </message>
        <message>
            <source>%1 — %2; non-sacred; takes part</source>
            <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
            <translation>‹%1 — %2; ñóñ-šáçréd; tákéš párt·ñóñšáçré›</translation>
        </message>
        <message>
            <source>%1 — %2; non-sacred; takes no part</source>
            <translation>‹%1 — %2; ñóñ-šáçréd; tákéš ñó párt·ñóñšáçréd›</translation>
        </message>
        <message>
            <source>%1 — %2; takes part</source>
            <translation>‹%1 — %2; tákéš párt·táké›</translation>
        </message>
        <message>
            <source>%1 — %2; takes no part</source>
            <translation>‹%1 — %2; tákéš ñó párt·tákéš›</translation>
        </message>
        <message>
            <source>%1 rules %2 — %3</source>
            <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
            <translation>‹%1 rúléš %2 — %3·rúl›</translation>
        </message>
        <message>
            <source>%1 rules the 1st decanate of %2 — %3</source>
            <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate's sign, %3 the decanate system's name.</extracomment>
            <translation>‹%1 rúléš thé 1št déçáñáté óf %2 — %3·rúléšthéš›</translation>
        </message>
        <message>
            <source>%1 rules the 2nd decanate of %2 — %3</source>
            <translation>‹%1 rúléš thé 2ñd déçáñáté óf %2 — %3·rúléšthéñ›</translation>
        </message>
        <message>
            <source>%1 rules the 3rd decanate of %2 — %3</source>
            <translation>‹%1 rúléš thé 3rd déçáñáté óf %2 — %3·rúléšthér›</translation>
        </message>
        <message>
            <source>all</source>
            <comment>signs</comment>
            <extracomment>In the caption, every sign: &quot;signs: all&quot;.</extracomment>
            <translation>‹áll·›</translation>
        </message>
        <message>
            <source>none</source>
            <comment>signs</comment>
            <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
            <translation>‹ñóñé·ñ›</translation>
        </message>
        <message>
            <source>all</source>
            <comment>planets</comment>
            <translation>‹áll·›</translation>
        </message>
        <message>
            <source>none</source>
            <comment>planets</comment>
            <translation>‹ñóñé·ñ›</translation>
        </message>
        <message>
            <source>%1 decanates</source>
            <comment>caption</comment>
            <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system's name.</extracomment>
            <translation>‹%1 déçáñátéš·déç›</translation>
        </message>
        <message>
            <source>%1 decanates</source>
            <comment>summary</comment>
            <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
            <translation>‹%1 déçáñátéš·déç›</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <comment>sign</comment>
            <extracomment>A sign and the planet that rules it under one system, an item of that system's list in the description: &quot;Esoteric Rulerships: Aries to Mercury, Taurus to Vulcan and Pisces to Pluto.&quot; %1 the sign, %2 the planet.</extracomment>
            <translation>‹%1 tó %2·t›</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <comment>decanate</comment>
            <extracomment>A decanate and the planet that rules it: &quot;1st Decanate to Mars&quot;. %1 the decanate (&quot;1st Decanate&quot;), %2 the planet; a sign's three are joined as a list and fill %2 of the sign's &quot;%1, %2&quot;.</extracomment>
            <translation>‹%1 tó %2·t›</translation>
        </message>
    </context>
    <context>
        <name>CheckItemAccessible</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>An item's place in its list: &quot;9 of 12&quot;.</extracomment>
            <translation>‹%1 óf %2·ó›</translation>
        </message>
    </context>
    <context>
        <name>Color</name>
        <message>
            <source>black</source>
            <translation>‹bláçk·b›</translation>
        </message>
        <message>
            <source>white</source>
            <translation>‹whîté·w›</translation>
        </message>
        <message>
            <source>grey</source>
            <translation>‹gréý·g›</translation>
        </message>
        <message>
            <source>light grey</source>
            <translation>‹lîght gréý·lîg›</translation>
        </message>
        <message>
            <source>red</source>
            <translation>‹réd·›</translation>
        </message>
        <message>
            <source>dark red</source>
            <translation>‹dárk réd·dá›</translation>
        </message>
        <message>
            <source>green</source>
            <translation>‹grééñ·g›</translation>
        </message>
        <message>
            <source>light green</source>
            <translation>‹lîght grééñ·lîg›</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>‹blúé·b›</translation>
        </message>
        <message>
            <source>dark blue</source>
            <translation>‹dárk blúé·dá›</translation>
        </message>
        <message>
            <source>light blue</source>
            <translation>‹lîght blúé·lîg›</translation>
        </message>
        <message>
            <source>teal</source>
            <translation>‹téál·t›</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>‹ýéllów·ý›</translation>
        </message>
        <message>
            <source>orange</source>
            <translation>‹óráñgé·ó›</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>‹mágéñtá·má›</translation>
        </message>
        <message>
            <source>purple</source>
            <translation>‹púrplé·p›</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>show this help and exit</source>
            <translation>‹šhów thîš hélp áñd éxît·šhówthî›</translation>
        </message>
        <message>
            <source>print the version and exit</source>
            <translation>‹prîñt thé véršîóñ áñd éxît·prîñtthé›</translation>
        </message>
        <message>
            <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
            <translation>‹dráw thé çhárt îñtó á .pñg, .švg ór .pdf FÎLÉ (- fór thé štáñdárd óútpút) áñd éxît·dráwthéçhártîñtóápñgšvgórpd›</translation>
        </message>
        <message>
            <source>png, svg or pdf, where the FILE's name does not say</source>
            <translation>‹pñg, švg ór pdf, whéré thé FÎLÉ'š ñámé dóéš ñót šáý·pñgšvgórpdfwhéré›</translation>
        </message>
        <message>
            <source>print the chart in words, without a display, and exit</source>
            <translation>‹prîñt thé çhárt îñ wórdš, wîthóút á dîšpláý, áñd éxît·prîñtthéçhártîñwó›</translation>
        </message>
        <message>
            <source>the signs to tick, or all or none</source>
            <translation>‹thé šîgñš tó tîçk, ór áll ór ñóñé·théšîgñštó›</translation>
        </message>
        <message>
            <source>the planets to tick, or all or none</source>
            <translation>‹thé pláñétš tó tîçk, ór áll ór ñóñé·thépláñétšt›</translation>
        </message>
        <message>
            <source>the rulership systems to tick, or all (as the All button) or none</source>
            <translation>‹thé rúléršhîp šýštémš tó tîçk, ór áll (áš thé Áll búttóñ) ór ñóñé·thérúléršhîpšýštémštó›</translation>
        </message>
        <message>
            <source>the decanate system to tick, or none</source>
            <translation>‹thé déçáñáté šýštém tó tîçk, ór ñóñé·thédéçáñáté›</translation>
        </message>
        <message>
            <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
            <translation>‹dévîçé pîxélš pér pîxél óf á PÑG îmágé, 1 tó 4 (1)·dévîçépîxélšpérp›</translation>
        </message>
        <message>
            <source>the language to speak, as below</source>
            <translation>‹thé láñgúágé tó špéák, áš bélów·théláñgúág›</translation>
        </message>
        <message>
            <source>%1; see 'quorvane --help'</source>
            <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
            <translation>‹%1; šéé 'qúórváñé --hélp'·šééqúór›</translation>
        </message>
        <message>
            <source>--%1 does not take '%2'; it takes %3</source>
            <extracomment>An error: %1 the option's name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language's code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
            <translation>‹--%1 dóéš ñót táké '%2'; ît tákéš %3·dóéšñóttá›</translation>
        </message>
        <message>
            <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
            <translation>‹Úšágé: qúórváñé [óptîóñš]
Qúórváñé Vîéwîñg Útîlîtý: á çhárt óf whîçh pláñétš rúlé whîçh žódîáç šîgñš áñd
déçáñátéš úñdér thé rúléršhîp šýštémš ýóú tîçk, wîth á kéý tó îtš çólóúrš.

Óptîóñš:·ÚšágéqúórváñéóptîóñšQúórváñéVîéwîñgÚtîlîtýáçhártófwhîçhpláñét›
</translation>
        </message>
        <message>
            <source>
With --render or --describe the chart starts as the window does, then each of
--signs, --planets, --systems and --decanates ticks its list in the order given,
by the window's rules: ticking a decanate system unticks every rulership system
and the other decanate systems, ticking a rulership system unticks the decanate
systems, and of the first three rulership systems only one stays ticked. A LIST
is names separated by commas, in any case; a unique beginning of a name will do.
</source>
            <extracomment>Translators: say here, too, that the names in English are taken as well.</extracomment>
            <translation>
‹Wîth --réñdér ór --déšçrîbé thé çhárt štártš áš thé wîñdów dóéš, théñ éáçh óf
--šîgñš, --pláñétš, --šýštémš áñd --déçáñátéš tîçkš îtš lîšt îñ thé órdér gîvéñ,
bý thé wîñdów'š rúléš: tîçkîñg á déçáñáté šýštém úñtîçkš évérý rúléršhîp šýštém
áñd thé óthér déçáñáté šýštémš, tîçkîñg á rúléršhîp šýštém úñtîçkš thé déçáñáté
šýštémš, áñd óf thé fîršt thréé rúléršhîp šýštémš óñlý óñé štáýš tîçkéd. Á LÎŠT
îš ñáméš šépárátéd bý çómmáš, îñ áñý çášé; á úñîqúé bégîññîñg óf á ñámé wîll dó.·Wîthréñdérórdéšçrîbéthéçhártštártšášthéwîñdówdóéšthéñéáçhófšîgñšpláñétššýštémšáñddéçáñátéštîçkšîtšlîštîñthéórdérgîvéñbýthéwîñdówšrúléštîçkîñgádéçáñátéšýštémú›
</translation>
        </message>
        <message>
            <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
            <extracomment>The names each list takes, aligned.</extracomment>
            <translation>  ‹šîgñš:     %1
  pláñétš:   %2
  šýštémš:   %3
  déçáñátéš: %4·šîgñšpláñétššýšt›
</translation>
        </message>
        <message>
            <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt's own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
            <translation>‹Fór éxámplé: qúórváñé --réñdér çhárt.pñg --šýštémš éšótérîç --šçálé 2

Qt'š ówñ óptîóñš, šúçh áš -plátfórm ÑÁMÉ, -dîšpláý ÑÁMÉ áñd -qwîñdówgéómétrý
WxH+X+Y, wórk áš wéll fór thé wîñdów.

Thé wîñdów ñéédš á gráphîçál dîšpláý: áñ X11 dîšpláý (DÎŠPLÁY) ór á Wáýláñd
çómpóšîtór (WÁYLÁÑD_DÎŠPLÁY). --réñdér áñd --déšçrîbé ñééd ñóñé.·FóréxámpléqúórváñéréñdérçhártpñgšýštémšéšótérîçšçáléQtšówñóptîóñššúçhášplátfórmÑÁMÉdîšpláýÑÁMÉáñdqwîñdówgé›
</translation>
        </message>
        <message>
            <source>
The language is the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where it is
translated, or else English; --language CODE chooses one of
  %1
</source>
            <extracomment>The languages' codes, joined as a list, go on a line of their own.</extracomment>
            <translation>
‹Thé láñgúágé îš thé déšktóp'š (LÁÑGÚÁGÉ, LC_ÁLL, LC_MÉŠŠÁGÉŠ, LÁÑG), whéré ît îš
tráñšlátéd, ór élšé Éñglîšh; --láñgúágé CÓDÉ çhóóšéš óñé óf
  %1·ThéláñgúágéîšthédéšktópšLÁÑGÚÁGÉLCÁLLLCMÉŠŠÁGÉ›
</translation>
        </message>
        <message>
            <source>one of %1, or none</source>
            <extracomment>What --decanates takes, %3 of &quot;--%1 does not take '%2'; it takes %3&quot;: %1 the decanate systems' names, joined by &quot;or&quot;.</extracomment>
            <translation>‹óñé óf %1, ór ñóñé·óñéóf›</translation>
        </message>
        <message>
            <source>names separated by commas from %1, or all or none</source>
            <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take '%2'; it takes %3&quot;: %1 the list's names, joined by &quot;or&quot;.</extracomment>
            <translation>‹ñáméš šépárátéd bý çómmáš fróm %1, ór áll ór ñóñé·ñáméššépárátédb›</translation>
        </message>
        <message>
            <source>--%1 '%2' could be %3</source>
            <extracomment>An error: %1 the option's name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
            <translation>‹--%1 '%2' çóúld bé %3·çóúl›</translation>
        </message>
        <message>
            <source>png, svg or pdf</source>
            <translation>‹pñg, švg ór pdf·pñgš›</translation>
        </message>
        <message>
            <source>'%1' does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
            <extracomment>The file's name as given.</extracomment>
            <translation>‹'%1' dóéš ñót éñd îñ .pñg, .švg ór .pdf: gîvé --fórmát pñg, švg ór pdf·dóéšñótéñdîñpñgšvgórpd›</translation>
        </message>
        <message>
            <source>the name of a file to write: .png, .svg or .pdf</source>
            <translation>‹thé ñámé óf á fîlé tó wrîté: .pñg, .švg ór .pdf·théñáméófáfîlét›</translation>
        </message>
        <message>
            <source>--render - and --describe would both write to the standard output</source>
            <translation>‹--réñdér - áñd --déšçrîbé wóúld bóth wrîté tó thé štáñdárd óútpút·réñdéráñddéšçrîbéwóúl›</translation>
        </message>
        <message>
            <source>--scale applies to a PNG image only</source>
            <translation>‹--šçálé ápplîéš tó á PÑG îmágé óñlý·šçáléápplîé›</translation>
        </message>
        <message>
            <source>1, 2, 3 or 4</source>
            <translation>‹1, 2, 3 ór 4·óró›</translation>
        </message>
        <message>
            <source>option '%1' needs a value</source>
            <translation>‹óptîóñ '%1' ñéédš á válúé·óptîóññ›</translation>
        </message>
        <message>
            <source>unknown option '%1'</source>
            <translation>‹úñkñówñ óptîóñ '%1'·úñkñó›</translation>
        </message>
        <message>
            <source>unexpected argument '%1': the program opens no files</source>
            <translation>‹úñéxpéçtéd árgúméñt '%1': thé prógrám ópéñš ñó fîléš·úñéxpéçtédárgúmé›</translation>
        </message>
        <message>
            <source>--%1 is given twice</source>
            <translation>‹--%1 îš gîvéñ twîçé·îšgîv›</translation>
        </message>
        <message>
            <source>one of %1</source>
            <extracomment>What --language takes, %3 of &quot;--%1 does not take '%2'; it takes %3&quot;: %1 the languages' codes, joined by &quot;or&quot;.</extracomment>
            <translation>‹óñé óf %1·óñ›</translation>
        </message>
        <message>
            <source>--format goes with --render</source>
            <translation>‹--fórmát góéš wîth --réñdér·fórmátgó›</translation>
        </message>
        <message>
            <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
            <translation>‹--šîgñš, --pláñétš, --šýštémš, --déçáñátéš áñd --šçálé gó wîth --réñdér ór --déšçrîbé·šîgñšpláñétššýštémšdéçáñátéš›</translation>
        </message>
        <message>
            <source>the chart's colours: original, distinct (told apart by every eye) or mono (black and white)</source>
            <translation>‹thé çhárt'š çólóúrš: órîgîñál, dîštîñçt (tóld ápárt bý évérý éýé) ór móñó (bláçk áñd whîté)·théçhártšçólóúršórîgîñáldîštîñ›</translation>
        </message>
        <message>
            <source>--colours goes with --render</source>
            <translation>‹--çólóúrš góéš wîth --réñdér·çólóúršgó›</translation>
        </message>
    </context>
    <context>
        <name>Decanate</name>
        <message>
            <source>1st Decanate</source>
            <translation>‹1št Déçáñáté·štD›</translation>
        </message>
        <message>
            <source>2nd Decanate</source>
            <translation>‹2ñd Déçáñáté·ñdD›</translation>
        </message>
        <message>
            <source>3rd Decanate</source>
            <translation>‹3rd Déçáñáté·rdD›</translation>
        </message>
    </context>
    <context>
        <name>DecanateSystem</name>
        <message>
            <source>Chaldean (Sepharial)</source>
            <translation>‹Cháldéáñ (Šéphárîál)·Cháldé›</translation>
        </message>
        <message>
            <source>Indian (Leo)</source>
            <translation>‹Îñdîáñ (Léó)·Îñd›</translation>
        </message>
        <message>
            <source>Esoteric (DK)</source>
            <translation>‹Éšótérîç (DK)·Éšót›</translation>
        </message>
    </context>
    <context>
        <name>DisplayCheck</name>
        <message>
            <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with 'xvfb-run -a quorvane'</source>
            <translation>‹çáññót ópéñ á dîšpláý: šét DÎŠPLÁY (X11) ór WÁYLÁÑD_DÎŠPLÁY (Wáýláñd) tó á rúññîñg óñé, ór štárt thé prógrám úñdér á vîrtúál óñé wîth 'xvfb-rúñ -á qúórváñé'·çáññótópéñádîšpláýšétDÎŠPLÁYXórWÁYLÁÑDDÎŠPLÁYWáýláñ›</translation>
        </message>
        <message>
            <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
            <extracomment>The plugin's name, then the Debian package's.</extracomment>
            <translation>‹thé Qt plátfórm plúgîñ &quot;%1&quot; îš ñót îñštálléd: thé Débîáñ páçkágé %2 próvîdéš ît·théQtplátfórmplúgîñîšñót›</translation>
        </message>
        <message>
            <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
            <extracomment>The plugin asked for, then the names of those installed.</extracomment>
            <translation>‹théré îš ñó Qt plátfórm plúgîñ &quot;%1&quot;; îñštálléd áré: %2·théréîšñóQtplátf›</translation>
        </message>
        <message>
            <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
            <translation>‹çáññót ópéñ thé X11 dîšpláý &quot;%1&quot;: ñó X šérvér áñšwérš théré, ór ît réfúšéš thîš prógrám·çáññótópéñthéXdîšpláýñóXšérv›</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
            <translation>‹çáññót çóññéçt tó thé Wáýláñd çómpóšîtór &quot;%1&quot;: ñó çómpóšîtór áñšwérš théré (XDG_RÚÑTÎMÉ_DÎR, thé fóldér óf îtš šóçkét, îš ñót šét)·çáññótçóññéçttóthéWáýláñdçómpóšîtórñóçómpó›</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
            <translation>‹çáññót çóññéçt tó thé Wáýláñd çómpóšîtór &quot;%1&quot;: ñó çómpóšîtór áñšwérš théré·çáññótçóññéçttóthéWáýlá›</translation>
        </message>
    </context>
    <context>
        <name>Element</name>
        <message>
            <source>Fire</source>
            <translation>‹Fîré·F›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹Éárth·É›</translation>
        </message>
        <message>
            <source>Air</source>
            <translation>‹Áîr·›</translation>
        </message>
        <message>
            <source>Water</source>
            <translation>‹Wátér·W›</translation>
        </message>
    </context>
    <context>
        <name>FontCheck</name>
        <message>
            <source>%1 (chart)</source>
            <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
            <translation>‹%1 (çhárt)·çh›</translation>
        </message>
        <message>
            <source>in that face these texts do not fit their boxes: %1</source>
            <extracomment>The texts that do not fit, joined as a list.</extracomment>
            <translation>‹îñ thát fáçé théšé téxtš dó ñót fît théîr bóxéš: %1·îñthátfáçéthéšét›</translation>
        </message>
    </context>
    <context>
        <name>Fonts</name>
        <message>
            <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
            <extracomment>The missing face's name, then the stand-in's.</extracomment>
            <translation>‹fóñt &quot;%1&quot; îš ñót îñštálléd; úšîñg &quot;%2&quot; îñštéád·fóñtîšñótîñšt›</translation>
        </message>
    </context>
    <context>
        <name>MenuItemAccessible</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>An entry's place in its menu: &quot;2 of 3&quot;.</extracomment>
            <translation>‹%1 óf %2·ó›</translation>
        </message>
        <message>
            <source>%1 menu, %2</source>
            <extracomment>The menu's name, then the entry's place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
            <translation>‹%1 méñú, %2·mé›</translation>
        </message>
    </context>
    <context>
        <name>Mode</name>
        <message>
            <source>Cardinal</source>
            <translation>‹Cárdîñál·Cá›</translation>
        </message>
        <message>
            <source>Fixed</source>
            <translation>‹Fîxéd·F›</translation>
        </message>
        <message>
            <source>Mutable</source>
            <translation>‹Mútáblé·Mú›</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>cannot write to the standard output: %1</source>
            <extracomment>The C library's reason follows.</extracomment>
            <translation>‹çáññót wrîté tó thé štáñdárd óútpút: %1·çáññótwrîtét›</translation>
        </message>
    </context>
    <context>
        <name>Pattern</name>
        <message>
            <source>solid line</source>
            <translation>‹šólîd lîñé·šól›</translation>
        </message>
        <message>
            <source>long dashes</source>
            <translation>‹lóñg dášhéš·lóñ›</translation>
        </message>
        <message>
            <source>short dashes</source>
            <translation>‹šhórt dášhéš·šhó›</translation>
        </message>
        <message>
            <source>dashes and dots</source>
            <translation>‹dášhéš áñd dótš·dášh›</translation>
        </message>
        <message>
            <source>dotted line</source>
            <translation>‹dóttéd lîñé·dót›</translation>
        </message>
        <message>
            <source>dashes</source>
            <translation>‹dášhéš·d›</translation>
        </message>
        <message>
            <source>upright lines</source>
            <translation>‹úprîght lîñéš·úprî›</translation>
        </message>
        <message>
            <source>level lines</source>
            <translation>‹lévél lîñéš·lév›</translation>
        </message>
        <message>
            <source>rising lines</source>
            <translation>‹rîšîñg lîñéš·rîš›</translation>
        </message>
        <message>
            <source>squares</source>
            <translation>‹šqúáréš·šq›</translation>
        </message>
        <message>
            <source>falling lines</source>
            <translation>‹fállîñg lîñéš·fáll›</translation>
        </message>
        <message>
            <source>diamonds</source>
            <translation>‹dîámóñdš·dî›</translation>
        </message>
        <message>
            <source>dots</source>
            <translation>‹dótš·d›</translation>
        </message>
    </context>
    <context>
        <name>Planet</name>
        <message>
            <source>Moon</source>
            <translation>‹Móóñ·M›</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>‹Šúñ·›</translation>
        </message>
        <message>
            <source>Vulcan</source>
            <translation>‹Vúlçáñ·V›</translation>
        </message>
        <message>
            <source>Mercury</source>
            <translation>‹Mérçúrý·Mé›</translation>
        </message>
        <message>
            <source>Venus</source>
            <translation>‹Véñúš·V›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹Éárth·É›</translation>
        </message>
        <message>
            <source>Mars</source>
            <translation>‹Márš·M›</translation>
        </message>
        <message>
            <source>Jupiter</source>
            <translation>‹Júpîtér·Jú›</translation>
        </message>
        <message>
            <source>Saturn</source>
            <translation>‹Šátúrñ·Š›</translation>
        </message>
        <message>
            <source>Uranus</source>
            <translation>‹Úráñúš·Ú›</translation>
        </message>
        <message>
            <source>Neptune</source>
            <translation>‹Ñéptúñé·Ñé›</translation>
        </message>
        <message>
            <source>Pluto</source>
            <translation>‹Plútó·P›</translation>
        </message>
    </context>
    <context>
        <name>PlanetLabel</name>
        <message>
            <source>Moon</source>
            <translation>‹Móóñ·M›</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>‹Šúñ·›</translation>
        </message>
        <message>
            <source>Vulcan</source>
            <translation>‹Vúlçáñ·V›</translation>
        </message>
        <message>
            <source>Mercury</source>
            <translation>‹Mérçúrý·Mé›</translation>
        </message>
        <message>
            <source>Venus</source>
            <translation>‹Véñúš·V›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹Éárth·É›</translation>
        </message>
        <message>
            <source>Mars</source>
            <translation>‹Márš·M›</translation>
        </message>
        <message>
            <source>Jupiter</source>
            <translation>‹Júpîtér·Jú›</translation>
        </message>
        <message>
            <source>Saturn</source>
            <translation>‹Šátúrñ·Š›</translation>
        </message>
        <message>
            <source>Uranus</source>
            <translation>‹Úráñúš·Ú›</translation>
        </message>
        <message>
            <source>Neptune</source>
            <translation>‹Ñéptúñé·Ñé›</translation>
        </message>
        <message>
            <source>Pluto</source>
            <translation>‹Plútó·P›</translation>
        </message>
    </context>
    <context>
        <name>RenderChart</name>
        <message>
            <source>no face can draw the chart's labels: install %1 (Debian package fonts-liberation)</source>
            <extracomment>The face's name follows.</extracomment>
            <translation>‹ñó fáçé çáñ dráw thé çhárt'š lábélš: îñštáll %1 (Débîáñ páçkágé fóñtš-lîbérátîóñ)·ñófáçéçáñdráwthéçhártšlábé›</translation>
        </message>
        <message>
            <source>cannot write '%1': %2</source>
            <extracomment>The file's name as given, then the reason.</extracomment>
            <translation>‹çáññót wrîté '%1': %2·çáññó›</translation>
        </message>
    </context>
    <context>
        <name>RulershipSystem</name>
        <message>
            <source>Ancient/Traditional</source>
            <translation>‹Áñçîéñt/Trádîtîóñál·Áñçîéñ›</translation>
        </message>
        <message>
            <source>Exoteric (DK)</source>
            <translation>‹Éxótérîç (DK)·Éxót›</translation>
        </message>
        <message>
            <source>Exoteric (Modern)</source>
            <translation>‹Éxótérîç (Módérñ)·Éxóté›</translation>
        </message>
        <message>
            <source>Esoteric</source>
            <translation>‹Éšótérîç·Éš›</translation>
        </message>
        <message>
            <source>Hierarchical</source>
            <translation>‹Hîérárçhîçál·Hîé›</translation>
        </message>
    </context>
    <context>
        <name>Sign</name>
        <message>
            <source>Aries</source>
            <translation>‹Árîéš·Á›</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>‹Táúrúš·T›</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>‹Gémîñî·G›</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>‹Cáñçér·C›</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>‹Léó·›</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>‹Vîrgó·V›</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>‹Lîbrá·L›</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>‹Šçórpîó·Šç›</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>‹Šágîttárîúš·Šág›</translation>
        </message>
        <message>
            <source>Capricorn</source>
            <translation>‹Cáprîçórñ·Cá›</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>‹Áqúárîúš·Áq›</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>‹Pîšçéš·P›</translation>
        </message>
    </context>
    <context>
        <name>SignLabel</name>
        <message>
            <source>Aries</source>
            <translation>‹Árîéš·Á›</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>‹Táúrúš·T›</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>‹Gémîñî·G›</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>‹Cáñçér·C›</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>‹Léó·›</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>‹Vîrgó·V›</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>‹Lîbrá·L›</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>‹Šçórpîó·Šç›</translation>
        </message>
        <message>
            <source>Sagitt.</source>
            <translation>‹Šágîtt.·Šá›</translation>
        </message>
        <message>
            <source>Capric.</source>
            <translation>‹Cáprîç.·Cá›</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>‹Áqúárîúš·Áq›</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>‹Pîšçéš·P›</translation>
        </message>
    </context>
    <context>
        <name>TAboutBox</name>
        <message>
            <source>About</source>
            <translation>‹Ábóút·Á›</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>‹Ábóút Qúórváñé·Ábóú›</translation>
        </message>
        <message>
            <source>Quorvane logo</source>
            <translation>‹Qúórváñé lógó·Qúór›</translation>
        </message>
        <message>
            <source>Quorvane Viewing Utility</source>
            <translation>‹Qúórváñé Vîéwîñg Útîlîtý·Qúórváñ›</translation>
        </message>
        <message>
            <source>Click to send email</source>
            <translation>‹Clîçk tó šéñd émáîl·Clîçkt›</translation>
        </message>
        <message>
            <source>Click to visit website</source>
            <translation>‹Clîçk tó vîšît wébšîté·Clîçktó›</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>‹ÓK·›</translation>
        </message>
        <message>
            <source>Copyright © 2026 The Quorvane authors</source>
            <translation>‹Cópýrîght © 2026 Thé Qúórváñé áúthórš·CópýrîghtThé›</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>‹Véršîóñ %1·Vé›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>The About box's product line and version, read as one: &quot;Quorvane Viewing Utility, Version 1.0&quot;.</extracomment>
            <translation>‹%1, %2·›</translation>
        </message>
    </context>
    <context>
        <name>TChartActions</name>
        <message>
            <source>Chart</source>
            <translation>‹Chárt·C›</translation>
        </message>
        <message>
            <source>&amp;Copy Chart</source>
            <translation>‹&amp;Cópý Chárt·Cóp›</translation>
        </message>
        <message>
            <source>&amp;Save Chart As…</source>
            <translation>‹&amp;Šávé Chárt Áš…·Šávé›</translation>
        </message>
        <message>
            <source>&amp;Print Chart…</source>
            <translation>‹&amp;Prîñt Chárt…·Prî›</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>‹PÑG îmágé (*.pñg)·PÑGîm›</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>‹ŠVG dráwîñg (*.švg)·ŠVGdrá›</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>‹PDF dóçúméñt (*.pdf)·PDFdóç›</translation>
        </message>
        <message>
            <source>Save Chart As</source>
            <translation>‹Šávé Chárt Áš·Šávé›</translation>
        </message>
        <message>
            <source>The chart could not be saved as %1: %2</source>
            <extracomment>The file's name, then the reason in the C library's words.</extracomment>
            <translation>‹Thé çhárt çóúld ñót bé šávéd áš %1: %2·Théçhártçóú›</translation>
        </message>
        <message>
            <source>Print Chart</source>
            <translation>‹Prîñt Chárt·Prî›</translation>
        </message>
        <message>
            <source>The chart could not be printed to %1: %2</source>
            <translation>‹Thé çhárt çóúld ñót bé prîñtéd tó %1: %2·Théçhártçóú›</translation>
        </message>
        <message>
            <source>The chart could not be printed on %1.</source>
            <extracomment>The printer's name, or the file it prints to.</extracomment>
            <translation>‹Thé çhárt çóúld ñót bé prîñtéd óñ %1.·Théçhártçóú›</translation>
        </message>
        <message>
            <source>C&amp;olours</source>
            <translation>‹C&amp;ólóúrš·Có›</translation>
        </message>
        <message>
            <source>Colours</source>
            <translation>‹Cólóúrš·Có›</translation>
        </message>
        <message>
            <source>&amp;Original</source>
            <translation>‹&amp;Órîgîñál·Ór›</translation>
        </message>
        <message>
            <source>&amp;Distinct Colours</source>
            <translation>‹&amp;Dîštîñçt Cólóúrš·Dîštî›</translation>
        </message>
        <message>
            <source>Copy &amp;Link</source>
            <translation>‹Cópý &amp;Lîñk·Có›</translation>
        </message>
        <message>
            <source>&amp;Black and White</source>
            <translation>‹&amp;Bláçk áñd Whîté·Bláç›</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Quorvane</source>
            <translation>‹Qúórváñé·Qú›</translation>
        </message>
        <message>
            <source>The rulership chart above; below it, the lists of signs, planets and systems that choose what it shows.</source>
            <translation>‹Thé rúléršhîp çhárt ábóvé; bélów ît, thé lîštš óf šîgñš, pláñétš áñd šýštémš thát çhóóšé whát ît šhówš.·Thérúléršhîpçhártábóvébélówîtthélî›</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>‹Chárt·C›</translation>
        </message>
        <message>
            <source>Rulership chart</source>
            <translation>‹Rúléršhîp çhárt·Rúlé›</translation>
        </message>
        <message>
            <source>Signs</source>
            <translation>‹Šîgñš·Š›</translation>
        </message>
        <message>
            <source> Signs </source>
            <translation> ‹Šîgñš·Š› </translation>
        </message>
        <message>
            <source>All signs</source>
            <translation>‹Áll šîgñš·Ál›</translation>
        </message>
        <message>
            <source>None of the signs</source>
            <translation>‹Ñóñé óf thé šîgñš·Ñóñéó›</translation>
        </message>
        <message>
            <source>Modes</source>
            <translation>‹Módéš·M›</translation>
        </message>
        <message>
            <source>Elements</source>
            <translation>‹Éléméñtš·Él›</translation>
        </message>
        <message>
            <source>Planets</source>
            <translation>‹Pláñétš·Pl›</translation>
        </message>
        <message>
            <source> Planets </source>
            <translation> ‹Pláñétš·Pl› </translation>
        </message>
        <message>
            <source>All planets</source>
            <translation>‹Áll pláñétš·Áll›</translation>
        </message>
        <message>
            <source>None of the planets</source>
            <translation>‹Ñóñé óf thé pláñétš·Ñóñéóf›</translation>
        </message>
        <message>
            <source>Sign Rulerships</source>
            <translation>‹Šîgñ Rúléršhîpš·Šîgñ›</translation>
        </message>
        <message>
            <source> Sign Rulerships </source>
            <translation> ‹Šîgñ Rúléršhîpš·Šîgñ› </translation>
        </message>
        <message>
            <source>Sign rulership systems</source>
            <translation>‹Šîgñ rúléršhîp šýštémš·Šîgñrúl›</translation>
        </message>
        <message>
            <source>All rulership systems</source>
            <translation>‹Áll rúléršhîp šýštémš·Állrúl›</translation>
        </message>
        <message>
            <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
            <translation>‹Tîçkš Éxótérîç (Módérñ), Éšótérîç áñd Hîérárçhîçál·TîçkšÉxótérîçMód›</translation>
        </message>
        <message>
            <source>None of the rulership systems</source>
            <translation>‹Ñóñé óf thé rúléršhîp šýštémš·Ñóñéófthé›</translation>
        </message>
        <message>
            <source>About</source>
            <translation>‹Ábóút·Á›</translation>
        </message>
        <message>
            <source>About...</source>
            <translation>‹Ábóút...·Áb›</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>‹Éxît·É›</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>‹É&amp;xît·É›</translation>
        </message>
        <message>
            <source>Key</source>
            <translation>‹Kéý·›</translation>
        </message>
        <message>
            <source>Key...</source>
            <translation>‹Kéý...·K›</translation>
        </message>
        <message>
            <source>Decanate Rulerships</source>
            <translation>‹Déçáñáté Rúléršhîpš·Déçáñá›</translation>
        </message>
        <message>
            <source> Decanate Rulerships </source>
            <translation> ‹Déçáñáté Rúléršhîpš·Déçáñá› </translation>
        </message>
        <message>
            <source>Decanate systems</source>
            <translation>‹Déçáñáté šýštémš·Déçáñ›</translation>
        </message>
        <message>
            <source>No item is current; Down goes to the first.</source>
            <translation>‹Ñó îtém îš çúrréñt; Dówñ góéš tó thé fîršt.·Ñóîtémîšçúrréñ›</translation>
        </message>
        <message>
            <source>All</source>
            <comment>signs</comment>
            <translation>‹Áll·›</translation>
        </message>
        <message>
            <source>None</source>
            <comment>signs</comment>
            <translation>‹Ñóñé·Ñ›</translation>
        </message>
        <message>
            <source>All</source>
            <comment>planets</comment>
            <translation>‹Áll·›</translation>
        </message>
        <message>
            <source>None</source>
            <comment>planets</comment>
            <translation>‹Ñóñé·Ñ›</translation>
        </message>
        <message>
            <source>All</source>
            <comment>rulership systems</comment>
            <translation>‹Áll·›</translation>
        </message>
        <message>
            <source>None</source>
            <comment>rulership systems</comment>
            <translation>‹Ñóñé·Ñ›</translation>
        </message>
    </context>
    <context>
        <name>TKeyBox</name>
        <message>
            <source>Key</source>
            <translation>‹Kéý·›</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>‹ÓK·›</translation>
        </message>
        <message>
            <source>Line colours</source>
            <translation>‹Lîñé çólóúrš·Lîñ›</translation>
        </message>
        <message>
            <source>Ray colours</source>
            <translation>‹Ráý çólóúrš·Ráý›</translation>
        </message>
        <message>
            <source>Ray 1</source>
            <translation>‹Ráý 1·R›</translation>
        </message>
        <message>
            <source>Ray 2</source>
            <translation>‹Ráý 2·R›</translation>
        </message>
        <message>
            <source>Ray 3</source>
            <translation>‹Ráý 3·R›</translation>
        </message>
        <message>
            <source>Ray 4</source>
            <translation>‹Ráý 4·R›</translation>
        </message>
        <message>
            <source>Ray 5</source>
            <translation>‹Ráý 5·R›</translation>
        </message>
        <message>
            <source>Ray 6</source>
            <translation>‹Ráý 6·R›</translation>
        </message>
        <message>
            <source>Ray 7</source>
            <translation>‹Ráý 7·R›</translation>
        </message>
        <message>
            <source>Sacred Planet</source>
            <translation>‹Šáçréd Pláñét·Šáçr›</translation>
        </message>
        <message>
            <source>Non-sacred Planet</source>
            <translation>‹Ñóñ-šáçréd Pláñét·Ñóñšá›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
            <translation>‹%1, %2·›</translation>
        </message>
        <message>
            <source>name upright</source>
            <translation>‹ñámé úprîght·ñám›</translation>
        </message>
        <message>
            <source>name in italics</source>
            <translation>‹ñámé îñ îtálîçš·ñámé›</translation>
        </message>
        <message>
            <source>%1 Rulerships</source>
            <extracomment>The Key's caption beside a rulership system's line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system's name.</extracomment>
            <translation>‹%1 Rúléršhîpš·Rúl›</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>Two entries of the Key's whole legend, spoken when it opens.</extracomment>
            <translation>‹%1; %2·›</translation>
        </message>
        <message>
            <source>%1.</source>
            <extracomment>The end of the Key's whole legend.</extracomment>
            <translation>‹%1.·›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <comment>colour and pattern</comment>
            <extracomment>A sample of the Key in distinct colours, spoken: its colour, then its pattern.</extracomment>
            <translation>‹%1, %2·›</translation>
        </message>
    </context>
    <context>
        <name>TicksChange</name>
        <message numerus="yes">
            <source>All %n signs ticked.</source>
            <extracomment>Said to a screen reader after an action whose rules ticked a whole list, as a sentence of its own: %n is the list's number of items. The other sentences of this kind say the same of the items unticked, or of more items than are named (&quot;%n signs ticked.&quot;).</extracomment>
            <translation>
                <numerusform>‹Áll %n šîgñš tîçkéd.·Állšî›</numerusform>
                <numerusform>‹Áll %n šîgñš tîçkéd.·Állšî›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n signs unticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñš úñtîçkéd.·Állšîg›</numerusform>
                <numerusform>‹Áll %n šîgñš úñtîçkéd.·Állšîg›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n signs ticked.</source>
            <translation>
                <numerusform>‹%n šîgñš tîçkéd.·šîgñ›</numerusform>
                <numerusform>‹%n šîgñš tîçkéd.·šîgñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n signs unticked.</source>
            <translation>
                <numerusform>‹%n šîgñš úñtîçkéd.·šîgñš›</numerusform>
                <numerusform>‹%n šîgñš úñtîçkéd.·šîgñš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n planets ticked.</source>
            <translation>
                <numerusform>‹Áll %n pláñétš tîçkéd.·Állplá›</numerusform>
                <numerusform>‹Áll %n pláñétš tîçkéd.·Állplá›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n planets unticked.</source>
            <translation>
                <numerusform>‹Áll %n pláñétš úñtîçkéd.·Állpláñ›</numerusform>
                <numerusform>‹Áll %n pláñétš úñtîçkéd.·Állpláñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n planets ticked.</source>
            <translation>
                <numerusform>‹%n pláñétš tîçkéd.·pláñé›</numerusform>
                <numerusform>‹%n pláñétš tîçkéd.·pláñé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n planets unticked.</source>
            <translation>
                <numerusform>‹%n pláñétš úñtîçkéd.·pláñé›</numerusform>
                <numerusform>‹%n pláñétš úñtîçkéd.·pláñé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n modes ticked.</source>
            <translation>
                <numerusform>‹Áll %n módéš tîçkéd.·Állmó›</numerusform>
                <numerusform>‹Áll %n módéš tîçkéd.·Állmó›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n modes unticked.</source>
            <translation>
                <numerusform>‹Áll %n módéš úñtîçkéd.·Állmód›</numerusform>
                <numerusform>‹Áll %n módéš úñtîçkéd.·Állmód›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n modes ticked.</source>
            <translation>
                <numerusform>‹%n módéš tîçkéd.·módé›</numerusform>
                <numerusform>‹%n módéš tîçkéd.·módé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n modes unticked.</source>
            <translation>
                <numerusform>‹%n módéš úñtîçkéd.·módéš›</numerusform>
                <numerusform>‹%n módéš úñtîçkéd.·módéš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n elements ticked.</source>
            <translation>
                <numerusform>‹Áll %n éléméñtš tîçkéd.·Állélé›</numerusform>
                <numerusform>‹Áll %n éléméñtš tîçkéd.·Állélé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n elements unticked.</source>
            <translation>
                <numerusform>‹Áll %n éléméñtš úñtîçkéd.·Állélém›</numerusform>
                <numerusform>‹Áll %n éléméñtš úñtîçkéd.·Állélém›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n elements ticked.</source>
            <translation>
                <numerusform>‹%n éléméñtš tîçkéd.·élémé›</numerusform>
                <numerusform>‹%n éléméñtš tîçkéd.·élémé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n elements unticked.</source>
            <translation>
                <numerusform>‹%n éléméñtš úñtîçkéd.·éléméñ›</numerusform>
                <numerusform>‹%n éléméñtš úñtîçkéd.·éléméñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n sign rulership systems ticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš tîçkéd.·Állšîgñrúlé›</numerusform>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš tîçkéd.·Állšîgñrúlé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n sign rulership systems unticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš úñtîçkéd.·Állšîgñrúlér›</numerusform>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš úñtîçkéd.·Állšîgñrúlér›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n sign rulership systems ticked.</source>
            <translation>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš tîçkéd.·šîgñrúlérš›</numerusform>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš tîçkéd.·šîgñrúlérš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n sign rulership systems unticked.</source>
            <translation>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš úñtîçkéd.·šîgñrúlérš›</numerusform>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš úñtîçkéd.·šîgñrúlérš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n decanate systems ticked.</source>
            <translation>
                <numerusform>‹Áll %n déçáñáté šýštémš tîçkéd.·Álldéçáñá›</numerusform>
                <numerusform>‹Áll %n déçáñáté šýštémš tîçkéd.·Álldéçáñá›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n decanate systems unticked.</source>
            <translation>
                <numerusform>‹Áll %n déçáñáté šýštémš úñtîçkéd.·Álldéçáñát›</numerusform>
                <numerusform>‹Áll %n déçáñáté šýštémš úñtîçkéd.·Álldéçáñát›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n decanate systems ticked.</source>
            <translation>
                <numerusform>‹%n déçáñáté šýštémš tîçkéd.·déçáñáté›</numerusform>
                <numerusform>‹%n déçáñáté šýštémš tîçkéd.·déçáñáté›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n decanate systems unticked.</source>
            <translation>
                <numerusform>‹%n déçáñáté šýštémš úñtîçkéd.·déçáñáté›</numerusform>
                <numerusform>‹%n déçáñáté šýštémš úñtîçkéd.·déçáñáté›</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 ticked.</source>
            <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
            <translation>‹%1 tîçkéd.·tî›</translation>
        </message>
        <message>
            <source>%1 unticked.</source>
            <translation>‹%1 úñtîçkéd.·úñt›</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>One announcement of what an action changed, then the next.</extracomment>
            <translation>‹%1 %2·›</translation>
        </message>
    </context>
    <context>
        <name>WordList</name>
        <message>
            <source>%1, %2</source>
            <extracomment>Two items of a list before its last: &quot;Aries, Taurus&quot;.</extracomment>
            <translation>‹%1, %2·›</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <extracomment>The last two items of a list: &quot;Aries, Taurus and Gemini&quot;.</extracomment>
            <translation>‹%1 áñd %2·á›</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
            <translation>‹%1 ór %2·ó›</translation>
        </message>
    </context>
</TS>
