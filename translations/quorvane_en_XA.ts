<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ChartFile</name>
        <message>
            <source>the image could not be encoded</source>
            <translation>‹thé îmágé çóúld ñót bé éñçódédthéîmágéçó›</translation>
        </message>
        <message>
            <source>the drawing could not be made</source>
            <translation>‹thé dráwîñg çóúld ñót bé mádéthédráwîñg›</translation>
        </message>
    </context>
    <context>
        <name>ChartWords</name>
        <message>
            <source>ray %1</source>
            <extracomment>A box's rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;.</extracomment>
            <translation>‹ráý %1rá›</translation>
        </message>
        <message>
            <source>rays %1</source>
            <translation>‹ráýš %1rá›</translation>
        </message>
        <message>
            <source>%1: %2.</source>
            <extracomment>A sentence of the description: its subject, then its list. &quot;Striped signs: ...&quot;.</extracomment>
            <translation>‹%1: %2.~›</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>Two entries of a description's list that are lists themselves.</extracomment>
            <translation>‹%1; %2~›</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>One sentence of the description, then the next.</extracomment>
            <translation>‹%1 %2~›</translation>
        </message>
        <message>
            <source>all</source>
            <extracomment>In the caption, every sign or every planet: &quot;signs: all&quot;.</extracomment>
            <translation>‹állá›</translation>
        </message>
        <message>
            <source>none</source>
            <extracomment>In the caption, no sign or no planet: &quot;planets: none&quot;.</extracomment>
            <translation>‹ñóñéñó›</translation>
        </message>
        <message>
            <source>%1 rulerships</source>
            <extracomment>The ticked rulership systems, joined as a list, in the one-line caption: &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;.</extracomment>
            <translation>‹%1 rúléršhîpšrúlé›</translation>
        </message>
        <message>
            <source>%1 Rulerships</source>
            <comment>summary</comment>
            <translation>‹%1 RúléršhîpšRúlé›</translation>
        </message>
        <message>
            <source>%1 decanates</source>
            <extracomment>A ticked decanate system: &quot;Chaldean (Sepharial) decanates&quot;.</extracomment>
            <translation>‹%1 déçáñátéšdéçá›</translation>
        </message>
        <message>
            <source>1 sign</source>
            <translation>‹1 šîgñšî›</translation>
        </message>
        <message numerus="yes">
            <source>%n signs</source>
            <translation>
                <numerusform>‹%n šîgñššî›</numerusform>
                <numerusform>‹%n šîgñššî›</numerusform>
            </translation>
        </message>
        <message>
            <source>1 planet</source>
            <translation>‹1 pláñétplá›</translation>
        </message>
        <message numerus="yes">
            <source>%n planets</source>
            <translation>
                <numerusform>‹%n pláñétšplá›</numerusform>
                <numerusform>‹%n pláñétšplá›</numerusform>
            </translation>
        </message>
        <message>
            <source>No system</source>
            <extracomment>The caption when no system is ticked.</extracomment>
            <translation>‹Ñó šýštémÑóš›</translation>
        </message>
        <message>
            <source>%1 — signs: %2; planets: %3</source>
            <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
            <translation>‹%1 — šîgñš: %2; pláñétš: %3šîgñšpl›</translation>
        </message>
        <message>
            <source>No lines are drawn.</source>
            <translation>‹Ñó lîñéš áré dráwñ.Ñólîñéš›</translation>
        </message>
        <message>
            <source>1 line of %1 joins %2 to %3.</source>
            <extracomment>The chart in one sentence: its lines' systems, and how many signs and planets they join.</extracomment>
            <translation>‹1 lîñé óf %1 jóîñš %2 tó %3.lîñéófjó›</translation>
        </message>
        <message numerus="yes">
            <source>%n lines of %1 join %2 to %3.</source>
            <translation>
                <numerusform>‹%n lîñéš óf %1 jóîñ %2 tó %3.lîñéšóf›</numerusform>
                <numerusform>‹%n lîñéš óf %1 jóîñ %2 tó %3.lîñéšóf›</numerusform>
            </translation>
        </message>
        <message>
            <source>No lines are drawn and no box is striped.</source>
            <translation>‹Ñó lîñéš áré dráwñ áñd ñó bóx îš štrîpéd.Ñólîñéšárédráw›</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <extracomment>A sign and the planet that rules it: &quot;Aries to Mars&quot;.</extracomment>
            <translation>‹%1 tó %2tó›</translation>
        </message>
        <message>
            <source>%1 Rulerships</source>
            <extracomment>The heading of one rulership system's sentence: &quot;Esoteric Rulerships&quot;.</extracomment>
            <translation>‹%1 RúléršhîpšRúlé›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>A sign and its decanates' rulers: &quot;Aries, 1st Decanate to Mars, ...&quot;.</extracomment>
            <translation>‹%1, %2~›</translation>
        </message>
        <message>
            <source>%1 with %2</source>
            <extracomment>A striped box and its rays: &quot;Aries with rays 1 and 7&quot;.</extracomment>
            <translation>‹%1 wîth %2wî›</translation>
        </message>
        <message>
            <source>Striped signs</source>
            <translation>‹Štrîpéd šîgñšŠtrîp›</translation>
        </message>
        <message>
            <source>Striped planets</source>
            <translation>‹Štrîpéd pláñétšŠtrîp›</translation>
        </message>
        <message>
            <source>Non-sacred planets, named in italics</source>
            <translation>‹Ñóñ-šáçréd pláñétš, ñáméd îñ îtálîçšÑóñšáçrédplá›</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>A ray's number and its colour in words: &quot;1 (red)&quot;.</extracomment>
            <translation>‹%1 (%2)~›</translation>
        </message>
        <message>
            <source>%1 — %2; non-sacred; takes part</source>
            <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
            <translation>‹%1 — %2; ñóñ-šáçréd; tákéš pártñóñšáçréd›</translation>
        </message>
        <message>
            <source>%1 — %2; non-sacred; takes no part</source>
            <translation>‹%1 — %2; ñóñ-šáçréd; tákéš ñó pártñóñšáçrédt›</translation>
        </message>
        <message>
            <source>%1 — %2; takes part</source>
            <translation>‹%1 — %2; tákéš párttákéš›</translation>
        </message>
        <message>
            <source>%1 — %2; takes no part</source>
            <translation>‹%1 — %2; tákéš ñó párttákéšñ›</translation>
        </message>
        <message>
            <source>%1 rules %2 — %3</source>
            <extracomment>A line under the pointer: the planet, the sign it rules, and the systems that say so.</extracomment>
            <translation>‹%1 rúléš %2 — %3rúlé›</translation>
        </message>
        <message>
            <source>%1 rules the 1st decanate of %2 — %3</source>
            <extracomment>A decanate line under the pointer: the planet, the decanate's sign, the system.</extracomment>
            <translation>‹%1 rúléš thé 1št déçáñáté óf %2 — %3rúléšthéšt›</translation>
        </message>
        <message>
            <source>%1 rules the 2nd decanate of %2 — %3</source>
            <translation>‹%1 rúléš thé 2ñd déçáñáté óf %2 — %3rúléšthéñd›</translation>
        </message>
        <message>
            <source>%1 rules the 3rd decanate of %2 — %3</source>
            <translation>‹%1 rúléš thé 3rd déçáñáté óf %2 — %3rúléšthérd›</translation>
        </message>
    </context>
    <context>
        <name>CheckItemAccessible</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>An item's place in its list: &quot;9 of 12&quot;.</extracomment>
            <translation>‹%1 óf %2óf›</translation>
        </message>
    </context>
    <context>
        <name>Color</name>
        <message>
            <source>black</source>
            <translation>‹bláçkbl›</translation>
        </message>
        <message>
            <source>white</source>
            <translation>‹whîtéwh›</translation>
        </message>
        <message>
            <source>grey</source>
            <translation>‹gréýgr›</translation>
        </message>
        <message>
            <source>light grey</source>
            <translation>‹lîght gréýlîgh›</translation>
        </message>
        <message>
            <source>red</source>
            <translation>‹rédr›</translation>
        </message>
        <message>
            <source>dark red</source>
            <translation>‹dárk réddár›</translation>
        </message>
        <message>
            <source>green</source>
            <translation>‹grééñgr›</translation>
        </message>
        <message>
            <source>light green</source>
            <translation>‹lîght grééñlîgh›</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>‹blúébl›</translation>
        </message>
        <message>
            <source>dark blue</source>
            <translation>‹dárk blúédár›</translation>
        </message>
        <message>
            <source>light blue</source>
            <translation>‹lîght blúélîgh›</translation>
        </message>
        <message>
            <source>teal</source>
            <translation>‹téálté›</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>‹ýéllówýé›</translation>
        </message>
        <message>
            <source>orange</source>
            <translation>‹óráñgéór›</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>‹mágéñtámág›</translation>
        </message>
        <message>
            <source>purple</source>
            <translation>‹púrplépú›</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>show this help and exit</source>
            <translation>‹šhów thîš hélp áñd éxîtšhówthîš›</translation>
        </message>
        <message>
            <source>print the version and exit</source>
            <translation>‹prîñt thé véršîóñ áñd éxîtprîñtthév›</translation>
        </message>
        <message>
            <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
            <translation>‹dráw thé çhárt îñtó á .pñg, .švg ór .pdf FÎLÉ (- fór thé štáñdárd óútpút) áñd éxîtdráwthéçhártîñtóápñgšvgórpdf›</translation>
        </message>
        <message>
            <source>png, svg or pdf, where the FILE's name does not say</source>
            <translation>‹pñg, švg ór pdf, whéré thé FÎLÉ'š ñámé dóéš ñót šáýpñgšvgórpdfwhérét›</translation>
        </message>
        <message>
            <source>print the chart in words, without a display, and exit</source>
            <translation>‹prîñt thé çhárt îñ wórdš, wîthóút á dîšpláý, áñd éxîtprîñtthéçhártîñwór›</translation>
        </message>
        <message>
            <source>the signs to tick, or all or none</source>
            <translation>‹thé šîgñš tó tîçk, ór áll ór ñóñéthéšîgñštót›</translation>
        </message>
        <message>
            <source>the planets to tick, or all or none</source>
            <translation>‹thé pláñétš tó tîçk, ór áll ór ñóñéthépláñétštó›</translation>
        </message>
        <message>
            <source>the rulership systems to tick, or all (as the All button) or none</source>
            <translation>‹thé rúléršhîp šýštémš tó tîçk, ór áll (áš thé Áll búttóñ) ór ñóñéthérúléršhîpšýštémštót›</translation>
        </message>
        <message>
            <source>the decanate system to tick, or none</source>
            <translation>‹thé déçáñáté šýštém tó tîçk, ór ñóñéthédéçáñátéš›</translation>
        </message>
        <message>
            <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
            <translation>‹dévîçé pîxélš pér pîxél óf á PÑG îmágé, 1 tó 4 (1)dévîçépîxélšpérpî›</translation>
        </message>
        <message>
            <source>the language to speak, as below</source>
            <translation>‹thé láñgúágé tó špéák, áš bélówthéláñgúágé›</translation>
        </message>
        <message>
            <source>%1; see 'quorvane --help'</source>
            <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
            <translation>‹%1; šéé 'qúórváñé --hélp'šééqúórv›</translation>
        </message>
        <message>
            <source>--%1 does not take '%2'; it takes %3</source>
            <extracomment>The option, the value given, and what the option takes.</extracomment>
            <translation>‹--%1 dóéš ñót táké '%2'; ît tákéš %3dóéšñótták›</translation>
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

Óptîóñš:ÚšágéqúórváñéóptîóñšQúórváñéVîéwîñgÚtîlîtýáçhártófwhîçhpláñétš›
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
îš ñáméš šépárátéd bý çómmáš, îñ áñý çášé; á úñîqúé bégîññîñg óf á ñámé wîll dó.Wîthréñdérórdéšçrîbéthéçhártštártšášthéwîñdówdóéšthéñéáçhófšîgñšpláñétššýštémšáñddéçáñátéštîçkšîtšlîštîñthéórdérgîvéñbýthéwîñdówšrúléštîçkîñgádéçáñátéšýštémúñ›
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
  déçáñátéš: %4šîgñšpláñétššýšté›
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
çómpóšîtór (WÁYLÁÑD_DÎŠPLÁY). --réñdér áñd --déšçrîbé ñééd ñóñé.FóréxámpléqúórváñéréñdérçhártpñgšýštémšéšótérîçšçáléQtšówñóptîóñššúçhášplátfórmÑÁMÉdîšpláýÑÁMÉáñdqwîñdówgéó›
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
  %1ThéláñgúágéîšthédéšktópšLÁÑGÚÁGÉLCÁLLLCMÉŠŠÁGÉŠ›
</translation>
        </message>
        <message>
            <source>one of %1, or none</source>
            <extracomment>The decanate systems' names, joined by &quot;or&quot;.</extracomment>
            <translation>‹óñé óf %1, ór ñóñéóñéófó›</translation>
        </message>
        <message>
            <source>names separated by commas from %1, or all or none</source>
            <extracomment>A list's names, joined by &quot;or&quot;.</extracomment>
            <translation>‹ñáméš šépárátéd bý çómmáš fróm %1, ór áll ór ñóñéñáméššépárátédbý›</translation>
        </message>
        <message>
            <source>--%1 '%2' could be %3</source>
            <extracomment>The option, the beginning of a name given, and the names it begins.</extracomment>
            <translation>‹--%1 '%2' çóúld bé %3çóúld›</translation>
        </message>
        <message>
            <source>png, svg or pdf</source>
            <translation>‹pñg, švg ór pdfpñgšv›</translation>
        </message>
        <message>
            <source>'%1' does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
            <extracomment>The file's name as given.</extracomment>
            <translation>‹'%1' dóéš ñót éñd îñ .pñg, .švg ór .pdf: gîvé --fórmát pñg, švg ór pdfdóéšñótéñdîñpñgšvgórpdf›</translation>
        </message>
        <message>
            <source>the name of a file to write: .png, .svg or .pdf</source>
            <translation>‹thé ñámé óf á fîlé tó wrîté: .pñg, .švg ór .pdfthéñáméófáfîlétó›</translation>
        </message>
        <message>
            <source>--render - and --describe would both write to the standard output</source>
            <translation>‹--réñdér - áñd --déšçrîbé wóúld bóth wrîté tó thé štáñdárd óútpútréñdéráñddéšçrîbéwóúld›</translation>
        </message>
        <message>
            <source>--scale applies to a PNG image only</source>
            <translation>‹--šçálé ápplîéš tó á PÑG îmágé óñlýšçáléápplîéš›</translation>
        </message>
        <message>
            <source>1, 2, 3 or 4</source>
            <translation>‹1, 2, 3 ór 4órór›</translation>
        </message>
        <message>
            <source>option '%1' needs a value</source>
            <translation>‹óptîóñ '%1' ñéédš á válúéóptîóññé›</translation>
        </message>
        <message>
            <source>unknown option '%1'</source>
            <translation>‹úñkñówñ óptîóñ '%1'úñkñów›</translation>
        </message>
        <message>
            <source>unexpected argument '%1': the program opens no files</source>
            <translation>‹úñéxpéçtéd árgúméñt '%1': thé prógrám ópéñš ñó fîléšúñéxpéçtédárgúméñ›</translation>
        </message>
        <message>
            <source>--%1 is given twice</source>
            <translation>‹--%1 îš gîvéñ twîçéîšgîvé›</translation>
        </message>
        <message>
            <source>one of %1</source>
            <extracomment>The languages' codes, joined by &quot;or&quot;.</extracomment>
            <translation>‹óñé óf %1óñé›</translation>
        </message>
        <message>
            <source>--format goes with --render</source>
            <translation>‹--fórmát góéš wîth --réñdérfórmátgóé›</translation>
        </message>
        <message>
            <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
            <translation>‹--šîgñš, --pláñétš, --šýštémš, --déçáñátéš áñd --šçálé gó wîth --réñdér ór --déšçrîbéšîgñšpláñétššýštémšdéçáñátéšá›</translation>
        </message>
    </context>
    <context>
        <name>Decanate</name>
        <message>
            <source>1st Decanate</source>
            <translation>‹1št DéçáñátéštDé›</translation>
        </message>
        <message>
            <source>2nd Decanate</source>
            <translation>‹2ñd DéçáñátéñdDé›</translation>
        </message>
        <message>
            <source>3rd Decanate</source>
            <translation>‹3rd DéçáñátérdDé›</translation>
        </message>
    </context>
    <context>
        <name>DecanateSystem</name>
        <message>
            <source>Chaldean (Sepharial)</source>
            <translation>‹Cháldéáñ (Šéphárîál)Cháldéá›</translation>
        </message>
        <message>
            <source>Indian (Leo)</source>
            <translation>‹Îñdîáñ (Léó)Îñdî›</translation>
        </message>
        <message>
            <source>Esoteric (DK)</source>
            <translation>‹Éšótérîç (DK)Éšóté›</translation>
        </message>
    </context>
    <context>
        <name>DisplayCheck</name>
        <message>
            <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with 'xvfb-run -a quorvane'</source>
            <translation>‹çáññót ópéñ á dîšpláý: šét DÎŠPLÁY (X11) ór WÁYLÁÑD_DÎŠPLÁY (Wáýláñd) tó á rúññîñg óñé, ór štárt thé prógrám úñdér á vîrtúál óñé wîth 'xvfb-rúñ -á qúórváñé'çáññótópéñádîšpláýšétDÎŠPLÁYXórWÁYLÁÑDDÎŠPLÁYWáýláñd›</translation>
        </message>
        <message>
            <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
            <extracomment>The plugin's name, then the Debian package's.</extracomment>
            <translation>‹thé Qt plátfórm plúgîñ &quot;%1&quot; îš ñót îñštálléd: thé Débîáñ páçkágé %2 próvîdéš îtthéQtplátfórmplúgîñîšñótî›</translation>
        </message>
        <message>
            <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
            <extracomment>The plugin asked for, then the names of those installed.</extracomment>
            <translation>‹théré îš ñó Qt plátfórm plúgîñ &quot;%1&quot;; îñštálléd áré: %2théréîšñóQtplátfó›</translation>
        </message>
        <message>
            <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
            <translation>‹çáññót ópéñ thé X11 dîšpláý &quot;%1&quot;: ñó X šérvér áñšwérš théré, ór ît réfúšéš thîš prógrámçáññótópéñthéXdîšpláýñóXšérvé›</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
            <translation>‹çáññót çóññéçt tó thé Wáýláñd çómpóšîtór &quot;%1&quot;: ñó çómpóšîtór áñšwérš théré (XDG_RÚÑTÎMÉ_DÎR, thé fóldér óf îtš šóçkét, îš ñót šét)çáññótçóññéçttóthéWáýláñdçómpóšîtórñóçómpóš›</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
            <translation>‹çáññót çóññéçt tó thé Wáýláñd çómpóšîtór &quot;%1&quot;: ñó çómpóšîtór áñšwérš théréçáññótçóññéçttóthéWáýláñ›</translation>
        </message>
    </context>
    <context>
        <name>Element</name>
        <message>
            <source>Fire</source>
            <translation>‹FîréFî›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹ÉárthÉá›</translation>
        </message>
        <message>
            <source>Air</source>
            <translation>‹ÁîrÁ›</translation>
        </message>
        <message>
            <source>Water</source>
            <translation>‹WátérWá›</translation>
        </message>
    </context>
    <context>
        <name>FontCheck</name>
        <message>
            <source>%1 (chart)</source>
            <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
            <translation>‹%1 (çhárt)çhá›</translation>
        </message>
        <message>
            <source>in that face these texts do not fit their boxes: %1</source>
            <extracomment>The texts that do not fit, joined as a list.</extracomment>
            <translation>‹îñ thát fáçé théšé téxtš dó ñót fît théîr bóxéš: %1îñthátfáçéthéšété›</translation>
        </message>
    </context>
    <context>
        <name>Fonts</name>
        <message>
            <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
            <extracomment>The missing face's name, then the stand-in's.</extracomment>
            <translation>‹fóñt &quot;%1&quot; îš ñót îñštálléd; úšîñg &quot;%2&quot; îñštéádfóñtîšñótîñštá›</translation>
        </message>
    </context>
    <context>
        <name>Mode</name>
        <message>
            <source>Cardinal</source>
            <translation>‹CárdîñálCár›</translation>
        </message>
        <message>
            <source>Fixed</source>
            <translation>‹FîxédFî›</translation>
        </message>
        <message>
            <source>Mutable</source>
            <translation>‹MútábléMút›</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>cannot write to the standard output: %1</source>
            <extracomment>The C library's reason follows.</extracomment>
            <translation>‹çáññót wrîté tó thé štáñdárd óútpút: %1çáññótwrîtétó›</translation>
        </message>
    </context>
    <context>
        <name>Planet</name>
        <message>
            <source>Moon</source>
            <translation>‹MóóñMó›</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>‹ŠúñŠ›</translation>
        </message>
        <message>
            <source>Vulcan</source>
            <translation>‹VúlçáñVú›</translation>
        </message>
        <message>
            <source>Mercury</source>
            <translation>‹MérçúrýMér›</translation>
        </message>
        <message>
            <source>Venus</source>
            <translation>‹VéñúšVé›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹ÉárthÉá›</translation>
        </message>
        <message>
            <source>Mars</source>
            <translation>‹MáršMá›</translation>
        </message>
        <message>
            <source>Jupiter</source>
            <translation>‹JúpîtérJúp›</translation>
        </message>
        <message>
            <source>Saturn</source>
            <translation>‹ŠátúrñŠá›</translation>
        </message>
        <message>
            <source>Uranus</source>
            <translation>‹ÚráñúšÚr›</translation>
        </message>
        <message>
            <source>Neptune</source>
            <translation>‹ÑéptúñéÑép›</translation>
        </message>
        <message>
            <source>Pluto</source>
            <translation>‹PlútóPl›</translation>
        </message>
    </context>
    <context>
        <name>PlanetLabel</name>
        <message>
            <source>Moon</source>
            <translation>‹MóóñMó›</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>‹ŠúñŠ›</translation>
        </message>
        <message>
            <source>Vulcan</source>
            <translation>‹VúlçáñVú›</translation>
        </message>
        <message>
            <source>Mercury</source>
            <translation>‹MérçúrýMér›</translation>
        </message>
        <message>
            <source>Venus</source>
            <translation>‹VéñúšVé›</translation>
        </message>
        <message>
            <source>Earth</source>
            <translation>‹ÉárthÉá›</translation>
        </message>
        <message>
            <source>Mars</source>
            <translation>‹MáršMá›</translation>
        </message>
        <message>
            <source>Jupiter</source>
            <translation>‹JúpîtérJúp›</translation>
        </message>
        <message>
            <source>Saturn</source>
            <translation>‹ŠátúrñŠá›</translation>
        </message>
        <message>
            <source>Uranus</source>
            <translation>‹ÚráñúšÚr›</translation>
        </message>
        <message>
            <source>Neptune</source>
            <translation>‹ÑéptúñéÑép›</translation>
        </message>
        <message>
            <source>Pluto</source>
            <translation>‹PlútóPl›</translation>
        </message>
    </context>
    <context>
        <name>RenderChart</name>
        <message>
            <source>no face can draw the chart's labels: install %1 (Debian package fonts-liberation)</source>
            <extracomment>The face's name follows.</extracomment>
            <translation>‹ñó fáçé çáñ dráw thé çhárt'š lábélš: îñštáll %1 (Débîáñ páçkágé fóñtš-lîbérátîóñ)ñófáçéçáñdráwthéçhártšlábél›</translation>
        </message>
        <message>
            <source>cannot write '%1': %2</source>
            <extracomment>The file's name as given, then the reason.</extracomment>
            <translation>‹çáññót wrîté '%1': %2çáññót›</translation>
        </message>
    </context>
    <context>
        <name>RulershipSystem</name>
        <message>
            <source>Ancient/Traditional</source>
            <translation>‹Áñçîéñt/TrádîtîóñálÁñçîéñt›</translation>
        </message>
        <message>
            <source>Exoteric (DK)</source>
            <translation>‹Éxótérîç (DK)Éxóté›</translation>
        </message>
        <message>
            <source>Exoteric (Modern)</source>
            <translation>‹Éxótérîç (Módérñ)Éxótér›</translation>
        </message>
        <message>
            <source>Esoteric</source>
            <translation>‹ÉšótérîçÉšó›</translation>
        </message>
        <message>
            <source>Hierarchical</source>
            <translation>‹HîérárçhîçálHîér›</translation>
        </message>
    </context>
    <context>
        <name>Sign</name>
        <message>
            <source>Aries</source>
            <translation>‹ÁrîéšÁr›</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>‹TáúrúšTá›</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>‹GémîñîGé›</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>‹CáñçérCá›</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>‹LéóL›</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>‹VîrgóVî›</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>‹LîbráLî›</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>‹ŠçórpîóŠçó›</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>‹ŠágîttárîúšŠágî›</translation>
        </message>
        <message>
            <source>Capricorn</source>
            <translation>‹CáprîçórñCáp›</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>‹ÁqúárîúšÁqú›</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>‹PîšçéšPî›</translation>
        </message>
    </context>
    <context>
        <name>SignLabel</name>
        <message>
            <source>Aries</source>
            <translation>‹ÁrîéšÁr›</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>‹TáúrúšTá›</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>‹GémîñîGé›</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>‹CáñçérCá›</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>‹LéóL›</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>‹VîrgóVî›</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>‹LîbráLî›</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>‹ŠçórpîóŠçó›</translation>
        </message>
        <message>
            <source>Sagitt.</source>
            <translation>‹Šágîtt.Šág›</translation>
        </message>
        <message>
            <source>Capric.</source>
            <translation>‹Cáprîç.Cáp›</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>‹ÁqúárîúšÁqú›</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>‹PîšçéšPî›</translation>
        </message>
    </context>
    <context>
        <name>TAboutBox</name>
        <message>
            <source>About</source>
            <translation>‹ÁbóútÁb›</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>‹Ábóút QúórváñéÁbóút›</translation>
        </message>
        <message>
            <source>Quorvane logo</source>
            <translation>‹Qúórváñé lógóQúórv›</translation>
        </message>
        <message>
            <source>Quorvane Viewing Utility</source>
            <translation>‹Qúórváñé Vîéwîñg ÚtîlîtýQúórváñé›</translation>
        </message>
        <message>
            <source>Click to send email</source>
            <translation>‹Clîçk tó šéñd émáîlClîçktó›</translation>
        </message>
        <message>
            <source>Click to visit website</source>
            <translation>‹Clîçk tó vîšît wébšîtéClîçktóv›</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>‹ÓKÓ›</translation>
        </message>
        <message>
            <source>Copyright © 2026 The Quorvane authors</source>
            <translation>‹Cópýrîght © 2026 Thé Qúórváñé áúthóršCópýrîghtThéQ›</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>‹Véršîóñ %1Vér›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>The About box's product line and version, read as one: &quot;Quorvane Viewing Utility, Version 1.0&quot;.</extracomment>
            <translation>‹%1, %2~›</translation>
        </message>
    </context>
    <context>
        <name>TChartActions</name>
        <message>
            <source>Chart</source>
            <translation>‹ChártCh›</translation>
        </message>
        <message>
            <source>&amp;Copy Chart</source>
            <translation>‹&amp;Cópý ChártCópý›</translation>
        </message>
        <message>
            <source>&amp;Save Chart As…</source>
            <translation>‹&amp;Sávé Chárt Áš…SávéC›</translation>
        </message>
        <message>
            <source>&amp;Print Chart…</source>
            <translation>‹&amp;Prîñt Chárt…Prîñ›</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>‹PÑG îmágé (*.pñg)PÑGîmá›</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>‹ŠVG dráwîñg (*.švg)ŠVGdráw›</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>‹PDF dóçúméñt (*.pdf)PDFdóçú›</translation>
        </message>
        <message>
            <source>Save Chart As</source>
            <translation>‹Šávé Chárt ÁšŠávéC›</translation>
        </message>
        <message>
            <source>The chart could not be saved as %1: %2</source>
            <extracomment>The file's name, then the reason in the C library's words.</extracomment>
            <translation>‹Thé çhárt çóúld ñót bé šávéd áš %1: %2Théçhártçóúl›</translation>
        </message>
        <message>
            <source>Print Chart</source>
            <translation>‹Prîñt ChártPrîñ›</translation>
        </message>
        <message>
            <source>The chart could not be printed to %1: %2</source>
            <translation>‹Thé çhárt çóúld ñót bé prîñtéd tó %1: %2Théçhártçóúl›</translation>
        </message>
        <message>
            <source>The chart could not be printed on %1.</source>
            <extracomment>The printer's name, or the file it prints to.</extracomment>
            <translation>‹Thé çhárt çóúld ñót bé prîñtéd óñ %1.Théçhártçóúl›</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Quorvane</source>
            <translation>‹QúórváñéQúó›</translation>
        </message>
        <message>
            <source>The rulership chart above; below it, the lists of signs, planets and systems that choose what it shows.</source>
            <translation>‹Thé rúléršhîp çhárt ábóvé; bélów ît, thé lîštš óf šîgñš, pláñétš áñd šýštémš thát çhóóšé whát ît šhówš.Thérúléršhîpçhártábóvébélówîtthélîš›</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>‹ChártCh›</translation>
        </message>
        <message>
            <source>Rulership chart</source>
            <translation>‹Rúléršhîp çhártRúlér›</translation>
        </message>
        <message>
            <source>Signs</source>
            <translation>‹ŠîgñšŠî›</translation>
        </message>
        <message>
            <source> Signs </source>
            <translation> ‹ŠîgñšŠî› </translation>
        </message>
        <message>
            <source>All signs</source>
            <translation>‹Áll šîgñšÁll›</translation>
        </message>
        <message>
            <source>All</source>
            <translation>‹ÁllÁ›</translation>
        </message>
        <message>
            <source>None of the signs</source>
            <translation>‹Ñóñé óf thé šîgñšÑóñéóf›</translation>
        </message>
        <message>
            <source>None</source>
            <translation>‹ÑóñéÑó›</translation>
        </message>
        <message>
            <source>Modes</source>
            <translation>‹MódéšMó›</translation>
        </message>
        <message>
            <source>Elements</source>
            <translation>‹ÉléméñtšÉlé›</translation>
        </message>
        <message>
            <source>Planets</source>
            <translation>‹PláñétšPlá›</translation>
        </message>
        <message>
            <source> Planets </source>
            <translation> ‹PláñétšPlá› </translation>
        </message>
        <message>
            <source>All planets</source>
            <translation>‹Áll pláñétšÁllp›</translation>
        </message>
        <message>
            <source>None of the planets</source>
            <translation>‹Ñóñé óf thé pláñétšÑóñéóft›</translation>
        </message>
        <message>
            <source>Sign Rulerships</source>
            <translation>‹Šîgñ RúléršhîpšŠîgñR›</translation>
        </message>
        <message>
            <source> Sign Rulerships </source>
            <translation> ‹Šîgñ RúléršhîpšŠîgñR› </translation>
        </message>
        <message>
            <source>Sign rulership systems</source>
            <translation>‹Šîgñ rúléršhîp šýštémšŠîgñrúlé›</translation>
        </message>
        <message>
            <source>All rulership systems</source>
            <translation>‹Áll rúléršhîp šýštémšÁllrúlé›</translation>
        </message>
        <message>
            <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
            <translation>‹Tîçkš Éxótérîç (Módérñ), Éšótérîç áñd HîérárçhîçálTîçkšÉxótérîçMódé›</translation>
        </message>
        <message>
            <source>None of the rulership systems</source>
            <translation>‹Ñóñé óf thé rúléršhîp šýštémšÑóñéófthér›</translation>
        </message>
        <message>
            <source>About</source>
            <translation>‹ÁbóútÁb›</translation>
        </message>
        <message>
            <source>About...</source>
            <translation>‹Ábóút...Ábó›</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>‹ÉxîtÉx›</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>‹É&amp;xîtÉx›</translation>
        </message>
        <message>
            <source>Key</source>
            <translation>‹KéýK›</translation>
        </message>
        <message>
            <source>Key...</source>
            <translation>‹Kéý...Ké›</translation>
        </message>
        <message>
            <source>Decanate Rulerships</source>
            <translation>‹Déçáñáté RúléršhîpšDéçáñát›</translation>
        </message>
        <message>
            <source> Decanate Rulerships </source>
            <translation> ‹Déçáñáté RúléršhîpšDéçáñát› </translation>
        </message>
        <message>
            <source>Decanate systems</source>
            <translation>‹Déçáñáté šýštémšDéçáñá›</translation>
        </message>
        <message>
            <source>No item is current; Down goes to the first.</source>
            <translation>‹Ñó îtém îš çúrréñt; Dówñ góéš tó thé fîršt.Ñóîtémîšçúrréñt›</translation>
        </message>
    </context>
    <context>
        <name>TKeyBox</name>
        <message>
            <source>Key</source>
            <translation>‹KéýK›</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>‹ÓKÓ›</translation>
        </message>
        <message>
            <source>Line colours</source>
            <translation>‹Lîñé çólóúršLîñé›</translation>
        </message>
        <message>
            <source>Ray colours</source>
            <translation>‹Ráý çólóúršRáýç›</translation>
        </message>
        <message>
            <source>Ray 1</source>
            <translation>‹Ráý 1Rá›</translation>
        </message>
        <message>
            <source>Ray 2</source>
            <translation>‹Ráý 2Rá›</translation>
        </message>
        <message>
            <source>Ray 3</source>
            <translation>‹Ráý 3Rá›</translation>
        </message>
        <message>
            <source>Ray 4</source>
            <translation>‹Ráý 4Rá›</translation>
        </message>
        <message>
            <source>Ray 5</source>
            <translation>‹Ráý 5Rá›</translation>
        </message>
        <message>
            <source>Ray 6</source>
            <translation>‹Ráý 6Rá›</translation>
        </message>
        <message>
            <source>Ray 7</source>
            <translation>‹Ráý 7Rá›</translation>
        </message>
        <message>
            <source>Sacred Planet</source>
            <translation>‹Šáçréd PláñétŠáçré›</translation>
        </message>
        <message>
            <source>Non-sacred Planet</source>
            <translation>‹Ñóñ-šáçréd PláñétÑóñšáç›</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
            <translation>‹%1, %2~›</translation>
        </message>
        <message>
            <source>name upright</source>
            <translation>‹ñámé úprîghtñámé›</translation>
        </message>
        <message>
            <source>name in italics</source>
            <translation>‹ñámé îñ îtálîçšñáméî›</translation>
        </message>
        <message>
            <source>%1 Rulerships</source>
            <extracomment>The Key's caption of a rulership system's line colour: &quot;Esoteric Rulerships&quot;.</extracomment>
            <translation>‹%1 RúléršhîpšRúlé›</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>Two entries of the Key's whole legend, spoken when it opens.</extracomment>
            <translation>‹%1; %2~›</translation>
        </message>
        <message>
            <source>%1.</source>
            <extracomment>The end of the Key's whole legend.</extracomment>
            <translation>‹%1.~›</translation>
        </message>
    </context>
    <context>
        <name>TicksChange</name>
        <message numerus="yes">
            <source>All %n signs ticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñš tîçkéd.Állšîg›</numerusform>
                <numerusform>‹Áll %n šîgñš tîçkéd.Állšîg›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n signs unticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñš úñtîçkéd.Állšîgñ›</numerusform>
                <numerusform>‹Áll %n šîgñš úñtîçkéd.Állšîgñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n signs ticked.</source>
            <translation>
                <numerusform>‹%n šîgñš tîçkéd.šîgñš›</numerusform>
                <numerusform>‹%n šîgñš tîçkéd.šîgñš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n signs unticked.</source>
            <translation>
                <numerusform>‹%n šîgñš úñtîçkéd.šîgñšú›</numerusform>
                <numerusform>‹%n šîgñš úñtîçkéd.šîgñšú›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n planets ticked.</source>
            <translation>
                <numerusform>‹Áll %n pláñétš tîçkéd.Állpláñ›</numerusform>
                <numerusform>‹Áll %n pláñétš tîçkéd.Állpláñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n planets unticked.</source>
            <translation>
                <numerusform>‹Áll %n pláñétš úñtîçkéd.Állpláñé›</numerusform>
                <numerusform>‹Áll %n pláñétš úñtîçkéd.Állpláñé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n planets ticked.</source>
            <translation>
                <numerusform>‹%n pláñétš tîçkéd.pláñét›</numerusform>
                <numerusform>‹%n pláñétš tîçkéd.pláñét›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n planets unticked.</source>
            <translation>
                <numerusform>‹%n pláñétš úñtîçkéd.pláñét›</numerusform>
                <numerusform>‹%n pláñétš úñtîçkéd.pláñét›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n modes ticked.</source>
            <translation>
                <numerusform>‹Áll %n módéš tîçkéd.Állmód›</numerusform>
                <numerusform>‹Áll %n módéš tîçkéd.Állmód›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n modes unticked.</source>
            <translation>
                <numerusform>‹Áll %n módéš úñtîçkéd.Állmódé›</numerusform>
                <numerusform>‹Áll %n módéš úñtîçkéd.Állmódé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n modes ticked.</source>
            <translation>
                <numerusform>‹%n módéš tîçkéd.módéš›</numerusform>
                <numerusform>‹%n módéš tîçkéd.módéš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n modes unticked.</source>
            <translation>
                <numerusform>‹%n módéš úñtîçkéd.módéšú›</numerusform>
                <numerusform>‹%n módéš úñtîçkéd.módéšú›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n elements ticked.</source>
            <translation>
                <numerusform>‹Áll %n éléméñtš tîçkéd.Állélém›</numerusform>
                <numerusform>‹Áll %n éléméñtš tîçkéd.Állélém›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n elements unticked.</source>
            <translation>
                <numerusform>‹Áll %n éléméñtš úñtîçkéd.Állélémé›</numerusform>
                <numerusform>‹Áll %n éléméñtš úñtîçkéd.Állélémé›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n elements ticked.</source>
            <translation>
                <numerusform>‹%n éléméñtš tîçkéd.éléméñ›</numerusform>
                <numerusform>‹%n éléméñtš tîçkéd.éléméñ›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n elements unticked.</source>
            <translation>
                <numerusform>‹%n éléméñtš úñtîçkéd.éléméñt›</numerusform>
                <numerusform>‹%n éléméñtš úñtîçkéd.éléméñt›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n sign rulership systems ticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš tîçkéd.Állšîgñrúlér›</numerusform>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš tîçkéd.Állšîgñrúlér›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n sign rulership systems unticked.</source>
            <translation>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš úñtîçkéd.Állšîgñrúlérš›</numerusform>
                <numerusform>‹Áll %n šîgñ rúléršhîp šýštémš úñtîçkéd.Állšîgñrúlérš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n sign rulership systems ticked.</source>
            <translation>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš tîçkéd.šîgñrúléršh›</numerusform>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš tîçkéd.šîgñrúléršh›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n sign rulership systems unticked.</source>
            <translation>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš úñtîçkéd.šîgñrúléršh›</numerusform>
                <numerusform>‹%n šîgñ rúléršhîp šýštémš úñtîçkéd.šîgñrúléršh›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n decanate systems ticked.</source>
            <translation>
                <numerusform>‹Áll %n déçáñáté šýštémš tîçkéd.Álldéçáñát›</numerusform>
                <numerusform>‹Áll %n déçáñáté šýštémš tîçkéd.Álldéçáñát›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>All %n decanate systems unticked.</source>
            <translation>
                <numerusform>‹Áll %n déçáñáté šýštémš úñtîçkéd.Álldéçáñáté›</numerusform>
                <numerusform>‹Áll %n déçáñáté šýštémš úñtîçkéd.Álldéçáñáté›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n decanate systems ticked.</source>
            <translation>
                <numerusform>‹%n déçáñáté šýštémš tîçkéd.déçáñátéš›</numerusform>
                <numerusform>‹%n déçáñáté šýštémš tîçkéd.déçáñátéš›</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n decanate systems unticked.</source>
            <translation>
                <numerusform>‹%n déçáñáté šýštémš úñtîçkéd.déçáñátéš›</numerusform>
                <numerusform>‹%n déçáñáté šýštémš úñtîçkéd.déçáñátéš›</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 ticked.</source>
            <extracomment>Up to three items of a list, named, that the action ticked: &quot;Aries and Leo ticked.&quot;</extracomment>
            <translation>‹%1 tîçkéd.tîç›</translation>
        </message>
        <message>
            <source>%1 unticked.</source>
            <translation>‹%1 úñtîçkéd.úñtî›</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>One announcement of what an action changed, then the next.</extracomment>
            <translation>‹%1 %2~›</translation>
        </message>
    </context>
    <context>
        <name>WordList</name>
        <message>
            <source>%1, %2</source>
            <extracomment>Two items of a list before its last: &quot;Aries, Taurus&quot;.</extracomment>
            <translation>‹%1, %2~›</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <extracomment>The last two items of a list: &quot;Aries, Taurus and Gemini&quot;.</extracomment>
            <translation>‹%1 áñd %2áñ›</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
            <translation>‹%1 ór %2ór›</translation>
        </message>
    </context>
</TS>
