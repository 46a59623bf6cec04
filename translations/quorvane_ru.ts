<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChartFile</name>
    <message>
        <source>the image could not be encoded</source>
        <translation>не удалось закодировать изображение</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>не удалось построить рисунок</translation>
    </message>
</context>
<context>
    <name>ChartWords</name>
    <message>
        <source>ray %1</source>
        <extracomment>A box&apos;s rays, the numbers joined as a list: &quot;ray 4&quot;, &quot;rays 1 and 7&quot;. Fills %2 of &quot;%1 with %2&quot; in the description and of the pointer&apos;s box words.</extracomment>
        <translation>луч %1</translation>
    </message>
    <message>
        <source>rays %1</source>
        <translation>лучи %1</translation>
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
        <translation>все</translation>
    </message>
    <message>
        <source>none</source>
        <comment>signs</comment>
        <extracomment>In the caption, no sign: &quot;signs: none&quot;.</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>all</source>
        <comment>planets</comment>
        <translation>все</translation>
    </message>
    <message>
        <source>none</source>
        <comment>planets</comment>
        <translation>нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 rulerships</source>
        <extracomment>The ticked rulership systems in the one-line caption of a saved or printed chart (its title): &quot;Exoteric (Modern), Esoteric and Hierarchical rulerships&quot;. %1 is one to five systems&apos; names joined as a list; the form agrees with their number, which is not shown.</extracomment>
        <translation>
            <numerusform>Управители: %1</numerusform>
            <numerusform>Управители: %1</numerusform>
            <numerusform>Управители: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Rulerships</source>
        <comment>summary</comment>
        <extracomment>The same in the one-sentence summary that a screen reader says on reaching the chart: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, so it may carry the case or preposition that sentence needs there.</extracomment>
        <translation>
            <numerusform>управители: %1</numerusform>
            <numerusform>управители: %1</numerusform>
            <numerusform>управители: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>caption</comment>
        <extracomment>The ticked decanate system in the caption, the title of a saved or printed chart: &quot;Chaldean (Sepharial) decanates&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Деканаты: %1</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <comment>summary</comment>
        <extracomment>The same in the summary: it fills %1 of &quot;36 lines of %1 join %2 to %3.&quot;, with the case or preposition needed there.</extracomment>
        <translation>деканаты: %1</translation>
    </message>
    <message>
        <source>1 sign</source>
        <extracomment>The signs that the summary&apos;s lines join: %2 of &quot;36 lines of %1 join %2 to %3.&quot;, the object of &quot;join&quot;, and used nowhere else.</extracomment>
        <translation>1 знак</translation>
    </message>
    <message numerus="yes">
        <source>%n signs</source>
        <translation>
            <numerusform>%n знак</numerusform>
            <numerusform>%n знака</numerusform>
            <numerusform>%n знаков</numerusform>
        </translation>
    </message>
    <message>
        <source>1 planet</source>
        <extracomment>The planets that the summary&apos;s lines join the signs to: %3 of &quot;36 lines of %1 join %2 to %3.&quot;, after &quot;to&quot;, and used nowhere else.</extracomment>
        <translation>1 планетой</translation>
    </message>
    <message numerus="yes">
        <source>%n planets</source>
        <translation>
            <numerusform>%n планетой</numerusform>
            <numerusform>%n планетами</numerusform>
            <numerusform>%n планетами</numerusform>
        </translation>
    </message>
    <message>
        <source>No system</source>
        <extracomment>The caption when no system is ticked.</extracomment>
        <translation>Ни одной системы</translation>
    </message>
    <message>
        <source>%1 — signs: %2; planets: %3</source>
        <extracomment>The one-line caption of a printed chart: the ticked systems, signs and planets.</extracomment>
        <translation>%1 — знаки: %2; планеты: %3</translation>
    </message>
    <message>
        <source>No lines are drawn.</source>
        <translation>Линии не нарисованы.</translation>
    </message>
    <message>
        <source>1 line of %1 joins %2 to %3.</source>
        <extracomment>The chart in one sentence, which a screen reader says on reaching it: the number of lines, then %1 the ticked systems (&quot;Esoteric Rulerships&quot;, from the summary&apos;s &quot;%1 Rulerships&quot; or &quot;%1 decanates&quot;), %2 the signs (&quot;12 signs&quot;) and %3 the planets (&quot;7 planets&quot;) that the lines join. Order the parts as the language does.</extracomment>
        <translation>1 линия соединяет %2 с %3; %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 join %2 to %3.</source>
        <translation>
            <numerusform>%n линия соединяет %2 с %3; %1.</numerusform>
            <numerusform>%n линии соединяют %2 с %3; %1.</numerusform>
            <numerusform>%n линий соединяют %2 с %3; %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No lines are drawn and no box is striped.</source>
        <extracomment>The whole description when no line is drawn: then no box has its rays&apos; stripes.</extracomment>
        <translation>Линии не нарисованы, и ни одна клетка не раскрашена полосами.</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The heading of one rulership system&apos;s sentence in the description, before its colon: &quot;Esoteric Rulerships: Aries to Mercury, ...&quot;. %1 is one system&apos;s name, as its list shows it.</extracomment>
        <translation>Управители по системе «%1»</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A sign and its decanates&apos; rulers, an item of a decanate system&apos;s list, which semicolons divide: &quot;Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd Decanate to Venus&quot;. %1 the sign, %2 its decanates joined as a list.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 decanates</source>
        <extracomment>The heading of one decanate system&apos;s sentence in the description, before its colon: &quot;Chaldean (Sepharial) decanates: Aries, ...&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Деканаты по системе «%1»</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <extracomment>A striped box and its rays, an item of the &quot;Striped signs&quot; or &quot;Striped planets&quot; list: &quot;Aries with rays 1 and 7&quot;. %1 the sign or planet, %2 &quot;ray 4&quot; or &quot;rays 1 and 7&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Striped signs</source>
        <extracomment>The heading of the list of signs drawn with stripes in their rays&apos; colours (striped, not struck through).</extracomment>
        <translation>Знаки в полосах</translation>
    </message>
    <message>
        <source>Striped planets</source>
        <translation>Планеты в полосах</translation>
    </message>
    <message>
        <source>Non-sacred planets, named in italics</source>
        <translation>Несвященные планеты (названия курсивом)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A ray&apos;s number and its colour in words: &quot;1 (red)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes part</source>
        <extracomment>A box under the pointer: its name, its rays, and whether a drawn line joins it.</extracomment>
        <translation>%1 — %2; несвященная; участвует</translation>
    </message>
    <message>
        <source>%1 — %2; non-sacred; takes no part</source>
        <translation>%1 — %2; несвященная; не участвует</translation>
    </message>
    <message>
        <source>%1 — %2; takes part</source>
        <translation>%1 — %2; участвует</translation>
    </message>
    <message>
        <source>%1 — %2; takes no part</source>
        <translation>%1 — %2; не участвует</translation>
    </message>
    <message>
        <source>%1 rules %2 — %3</source>
        <extracomment>A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules, %3 the systems that say so, their names joined by commas.</extracomment>
        <translation>%1 управляет знаком %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 1st decanate of %2 — %3</source>
        <extracomment>A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the decanate&apos;s sign, %3 the decanate system&apos;s name.</extracomment>
        <translation>%1 управляет 1-м деканатом знака %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 2nd decanate of %2 — %3</source>
        <translation>%1 управляет 2-м деканатом знака %2 — %3</translation>
    </message>
    <message>
        <source>%1 rules the 3rd decanate of %2 — %3</source>
        <translation>%1 управляет 3-м деканатом знака %2 — %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>sign</comment>
        <extracomment>A sign and the planet that rules it under one system, an item of that system&apos;s list in the description: &quot;Esoteric Rulerships: Aries to Mercury, Taurus to Vulcan and Pisces to Pluto.&quot; %1 the sign, %2 the planet.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>decanate</comment>
        <extracomment>A decanate and the planet that rules it: &quot;1st Decanate to Mars&quot;. %1 the decanate (&quot;1st Decanate&quot;), %2 the planet; a sign&apos;s three are joined as a list and fill %2 of the sign&apos;s &quot;%1, %2&quot;.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>CheckItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An item&apos;s place in its list: &quot;9 of 12&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and exit</source>
        <translation>нарисовать диаграмму в файл FILE .png, .svg или .pdf (- для стандартного вывода) и выйти</translation>
    </message>
    <message>
        <source>png, svg or pdf, where the FILE&apos;s name does not say</source>
        <translation>png, svg или pdf, если имя FILE этого не говорит</translation>
    </message>
    <message>
        <source>print the chart in words, without a display, and exit</source>
        <translation>описать диаграмму словами, без дисплея, и выйти</translation>
    </message>
    <message>
        <source>the signs to tick, or all or none</source>
        <translation>отмечаемые знаки, или all, или none</translation>
    </message>
    <message>
        <source>the planets to tick, or all or none</source>
        <translation>отмечаемые планеты, или all, или none</translation>
    </message>
    <message>
        <source>the rulership systems to tick, or all (as the All button) or none</source>
        <translation>отмечаемые системы управителей, или all (как кнопка Все), или none</translation>
    </message>
    <message>
        <source>the decanate system to tick, or none</source>
        <translation>отмечаемая система деканатов, или none</translation>
    </message>
    <message>
        <source>device pixels per pixel of a PNG image, 1 to 4 (1)</source>
        <translation>пикселей устройства на пиксель изображения PNG, от 1 до 4 (1)</translation>
    </message>
    <message>
        <source>the language to speak, as below</source>
        <translation>язык программы, см. ниже</translation>
    </message>
    <message>
        <source>%1; see &apos;quorvane --help&apos;</source>
        <extracomment>What is wrong with the command line, then where to read what it takes.</extracomment>
        <translation>%1; см. &apos;quorvane --help&apos;</translation>
    </message>
    <message>
        <source>--%1 does not take &apos;%2&apos;; it takes %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the value given, %3 what the option takes, one of the phrases &quot;one of %1, or none&quot;, &quot;names separated by commas from %1, or all or none&quot;, &quot;one of %1&quot; (a language&apos;s code), &quot;png, svg or pdf&quot;, &quot;1, 2, 3 or 4&quot; and &quot;the name of a file to write: .png, .svg or .pdf&quot;. Let this sentence introduce them so that each reads well after it.</extracomment>
        <translation>--%1 не принимает &apos;%2&apos;; допустимы %3</translation>
    </message>
    <message>
        <source>Usage: quorvane [options]
Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and
decanates under the rulership systems you tick, with a key to its colours.

Options:
</source>
        <translation>Использование: quorvane [параметры]
Программа просмотра Quorvane: диаграмма того, какие планеты управляют какими
знаками зодиака и деканатами в отмеченных системах управителей, с легендой её
цветов.

Параметры:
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
С --render или --describe диаграмма начинается как в окне, затем каждый из
параметров --signs, --planets, --systems и --decanates отмечает свой список в
заданном порядке по правилам окна: отметка системы деканатов снимает отметки со
всех систем управителей и других систем деканатов, отметка системы управителей
снимает отметки с систем деканатов, а из первых трёх систем управителей отмеченной
остаётся только одна. LIST — это имена через запятую, в любом регистре; достаточно
однозначного начала имени. Английские имена тоже принимаются.
</translation>
    </message>
    <message>
        <source>  signs:     %1
  planets:   %2
  systems:   %3
  decanates: %4
</source>
        <extracomment>The names each list takes, aligned.</extracomment>
        <translation>  знаки:     %1
  планеты:   %2
  системы:   %3
  деканаты:  %4
</translation>
    </message>
    <message>
        <source>For example: quorvane --render chart.png --systems esoteric --scale 2

Qt&apos;s own options, such as -platform NAME, -display NAME and -qwindowgeometry
WxH+X+Y, work as well for the window.

The window needs a graphical display: an X11 display (DISPLAY) or a Wayland
compositor (WAYLAND_DISPLAY). --render and --describe need none.
</source>
        <translation>Например: quorvane --render diagramma.png --systems esoteric --scale 2

Собственные параметры Qt, такие как -platform NAME, -display NAME и -qwindowgeometry
WxH+X+Y, тоже действуют для окна.

Окну нужен графический дисплей: дисплей X11 (DISPLAY) или композитор Wayland
(WAYLAND_DISPLAY). Для --render и --describe дисплей не нужен.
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
Язык берётся с рабочего стола (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), если есть
перевод, иначе английский; --language CODE выбирает один из
  %1
</translation>
    </message>
    <message>
        <source>one of %1, or none</source>
        <extracomment>What --decanates takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the decanate systems&apos; names, joined by &quot;or&quot;.</extracomment>
        <translation>значения %1, а также none</translation>
    </message>
    <message>
        <source>names separated by commas from %1, or all or none</source>
        <extracomment>What --signs, --planets or --systems takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the list&apos;s names, joined by &quot;or&quot;.</extracomment>
        <translation>имена через запятую из списка: %1; а также all или none</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; could be %3</source>
        <extracomment>An error: %1 the option&apos;s name (without its dashes), %2 the beginning of a name given, %3 the names it begins, joined by &quot;or&quot;.</extracomment>
        <translation>--%1: &apos;%2&apos; подходит к нескольким именам: %3</translation>
    </message>
    <message>
        <source>png, svg or pdf</source>
        <translation>png, svg или pdf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .png, .svg or .pdf: give --format png, svg or pdf</source>
        <extracomment>The file&apos;s name as given.</extracomment>
        <translation>&apos;%1&apos; не оканчивается на .png, .svg или .pdf: укажите --format png, svg или pdf</translation>
    </message>
    <message>
        <source>the name of a file to write: .png, .svg or .pdf</source>
        <translation>имена записываемых файлов .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>--render - and --describe would both write to the standard output</source>
        <translation>--render - и --describe не могут оба писать в стандартный вывод</translation>
    </message>
    <message>
        <source>--scale applies to a PNG image only</source>
        <translation>--scale относится только к изображению PNG</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 или 4</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру &apos;%1&apos; нужно значение</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program opens no files</source>
        <translation>неожиданный аргумент &apos;%1&apos;: программа не открывает файлы</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 задан дважды</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>What --language takes, %3 of &quot;--%1 does not take &apos;%2&apos;; it takes %3&quot;: %1 the languages&apos; codes, joined by &quot;or&quot;.</extracomment>
        <translation>коды %1</translation>
    </message>
    <message>
        <source>--format goes with --render</source>
        <translation>--format задаётся вместе с --render</translation>
    </message>
    <message>
        <source>--signs, --planets, --systems, --decanates and --scale go with --render or --describe</source>
        <translation>--signs, --planets, --systems, --decanates и --scale задаются вместе с --render или --describe</translation>
    </message>
    <message>
        <source>the chart&apos;s colours: original, distinct (told apart by every eye) or mono (black and white)</source>
        <translation>цвета диаграммы: original, distinct (различимые любым глазом) или mono (чёрно-белые)</translation>
    </message>
    <message>
        <source>--colours goes with --render</source>
        <translation>--colours задаётся вместе с --render</translation>
    </message>
</context>
<context>
    <name>Decanate</name>
    <message>
        <source>1st Decanate</source>
        <translation>1-й деканат</translation>
    </message>
    <message>
        <source>2nd Decanate</source>
        <translation>2-й деканат</translation>
    </message>
    <message>
        <source>3rd Decanate</source>
        <translation>3-й деканат</translation>
    </message>
</context>
<context>
    <name>DecanateSystem</name>
    <message>
        <source>Chaldean (Sepharial)</source>
        <translation>Халдейский (Сефариал)</translation>
    </message>
    <message>
        <source>Indian (Leo)</source>
        <translation>Индийский (Лео)</translation>
    </message>
    <message>
        <source>Esoteric (DK)</source>
        <translation>Эзотерический (ДК)</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or start the program under a virtual one with &apos;xvfb-run -a quorvane&apos;</source>
        <translation>не удаётся открыть дисплей: укажите в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) работающий дисплей или запустите программу на виртуальном с помощью &apos;xvfb-run -a quorvane&apos;</translation>
    </message>
    <message>
        <source>the Qt platform plugin &quot;%1&quot; is not installed: the Debian package %2 provides it</source>
        <extracomment>The plugin&apos;s name, then the Debian package&apos;s.</extracomment>
        <translation>модуль платформы Qt &quot;%1&quot; не установлен: его содержит пакет Debian %2</translation>
    </message>
    <message>
        <source>there is no Qt platform plugin &quot;%1&quot;; installed are: %2</source>
        <extracomment>The plugin asked for, then the names of those installed.</extracomment>
        <translation>модуля платформы Qt &quot;%1&quot; нет; установлены: %2</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;: no X server answers there, or it refuses this program</source>
        <translation>не удаётся открыть дисплей X11 &quot;%1&quot;: там не отвечает X-сервер, или он отказывает этой программе</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there (XDG_RUNTIME_DIR, the folder of its socket, is not set)</source>
        <translation>не удаётся подключиться к композитору Wayland &quot;%1&quot;: там не отвечает композитор (XDG_RUNTIME_DIR, папка его сокета, не задана)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;: no compositor answers there</source>
        <translation>не удаётся подключиться к композитору Wayland &quot;%1&quot;: там не отвечает композитор</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1 (chart)</source>
        <extracomment>A chart label that its box cuts off, in the list of those that do not fit.</extracomment>
        <translation>%1 (диаграмма)</translation>
    </message>
    <message>
        <source>in that face these texts do not fit their boxes: %1</source>
        <extracomment>The texts that do not fit, joined as a list.</extracomment>
        <translation>в этом шрифте эти тексты не помещаются в свои клетки: %1</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>font &quot;%1&quot; is not installed; using &quot;%2&quot; instead</source>
        <extracomment>The missing face&apos;s name, then the stand-in&apos;s.</extracomment>
        <translation>шрифт &quot;%1&quot; не установлен; вместо него используется &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>An entry&apos;s place in its menu: &quot;2 of 3&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 menu, %2</source>
        <extracomment>The menu&apos;s name, then the entry&apos;s place in it: &quot;Chart menu, 2 of 3&quot;.</extracomment>
        <translation>Меню «%1», %2</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Cardinal</source>
        <translation>Кардинальный</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Мутабельный</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write to the standard output: %1</source>
        <extracomment>The C library&apos;s reason follows.</extracomment>
        <translation>не удаётся писать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>solid line</source>
        <translation>сплошная линия</translation>
    </message>
    <message>
        <source>long dashes</source>
        <translation>длинные штрихи</translation>
    </message>
    <message>
        <source>short dashes</source>
        <translation>короткие штрихи</translation>
    </message>
    <message>
        <source>dashes and dots</source>
        <translation>штрихи и точки</translation>
    </message>
    <message>
        <source>dotted line</source>
        <translation>точечная линия</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>штрихи</translation>
    </message>
    <message>
        <source>upright lines</source>
        <translation>вертикальные линии</translation>
    </message>
    <message>
        <source>level lines</source>
        <translation>горизонтальные линии</translation>
    </message>
    <message>
        <source>rising lines</source>
        <translation>восходящие линии</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>клетки</translation>
    </message>
    <message>
        <source>falling lines</source>
        <translation>нисходящие линии</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ромбы</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>точки</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурий</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
</context>
<context>
    <name>PlanetLabel</name>
    <message>
        <source>Moon</source>
        <translation>Луна</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Вулкан</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркур.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Венера</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Марс</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Юпитер</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Сатурн</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Нептун</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Плутон</translation>
    </message>
</context>
<context>
    <name>RenderChart</name>
    <message>
        <source>no face can draw the chart&apos;s labels: install %1 (Debian package fonts-liberation)</source>
        <extracomment>The face&apos;s name follows.</extracomment>
        <translation>ни один шрифт не может нарисовать надписи диаграммы: установите %1 (пакет Debian fonts-liberation)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>The file&apos;s name as given, then the reason.</extracomment>
        <translation>не удаётся записать &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>RulershipSystem</name>
    <message>
        <source>Ancient/Traditional</source>
        <translation>Древний/традиционный</translation>
    </message>
    <message>
        <source>Exoteric (DK)</source>
        <translation>Экзотерический (ДК)</translation>
    </message>
    <message>
        <source>Exoteric (Modern)</source>
        <translation>Экзотерический (совр.)</translation>
    </message>
    <message>
        <source>Esoteric</source>
        <translation>Эзотерический</translation>
    </message>
    <message>
        <source>Hierarchical</source>
        <translation>Иерархический</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <source>Aries</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близнецы</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорпион</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
</context>
<context>
    <name>SignLabel</name>
    <message>
        <source>Aries</source>
        <translation>Овен</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Телец</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Близн.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Рак</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Дева</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Скорп.</translation>
    </message>
    <message>
        <source>Sagitt.</source>
        <translation>Стрелец</translation>
    </message>
    <message>
        <source>Capric.</source>
        <translation>Козерог</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Водолей</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Рыбы</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>О программе Quorvane</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Логотип Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Viewing Utility</source>
        <translation>Программа просмотра Quorvane</translation>
    </message>
    <message>
        <source>Click to send email</source>
        <translation>Нажмите, чтобы написать письмо</translation>
    </message>
    <message>
        <source>Click to visit website</source>
        <translation>Нажмите, чтобы открыть сайт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quorvane authors</source>
        <translation>Copyright © 2026 Авторы Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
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
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Копировать диаграмму</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Сохранить диаграмму как…</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>&amp;Печать диаграммы…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Сохранить диаграмму как</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2</source>
        <extracomment>The file&apos;s name, then the reason in the C library&apos;s words.</extracomment>
        <translation>Не удалось сохранить диаграмму как %1: %2</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Печать диаграммы</translation>
    </message>
    <message>
        <source>The chart could not be printed to %1: %2</source>
        <translation>Не удалось напечатать диаграмму в %1: %2</translation>
    </message>
    <message>
        <source>The chart could not be printed on %1.</source>
        <extracomment>The printer&apos;s name, or the file it prints to.</extracomment>
        <translation>Не удалось напечатать диаграмму на %1.</translation>
    </message>
    <message>
        <source>C&amp;olours</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Исходные</translation>
    </message>
    <message>
        <source>&amp;Distinct Colours</source>
        <translation>&amp;Различимые цвета</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Копировать сс&amp;ылку</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Чёрно-белые</translation>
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
        <translation>Вверху диаграмма управителей; под ней списки знаков, планет и систем, которые выбирают, что она показывает.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Rulership chart</source>
        <translation>Диаграмма управителей</translation>
    </message>
    <message>
        <source>Signs</source>
        <translation>Знаки</translation>
    </message>
    <message>
        <source> Signs </source>
        <translation> Знаки </translation>
    </message>
    <message>
        <source>All signs</source>
        <translation>Все знаки</translation>
    </message>
    <message>
        <source>All</source>
        <comment>signs</comment>
        <translation>Все</translation>
    </message>
    <message>
        <source>None of the signs</source>
        <translation>Ни одного знака</translation>
    </message>
    <message>
        <source>None</source>
        <comment>signs</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Кресты</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Стихии</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Планеты</translation>
    </message>
    <message>
        <source> Planets </source>
        <translation> Планеты </translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Все планеты</translation>
    </message>
    <message>
        <source>All</source>
        <comment>planets</comment>
        <translation>Все</translation>
    </message>
    <message>
        <source>None of the planets</source>
        <translation>Ни одной планеты</translation>
    </message>
    <message>
        <source>None</source>
        <comment>planets</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sign Rulerships</source>
        <translation>Управители знаков</translation>
    </message>
    <message>
        <source> Sign Rulerships </source>
        <translation> Управители знаков </translation>
    </message>
    <message>
        <source>Sign rulership systems</source>
        <translation>Системы управителей знаков</translation>
    </message>
    <message>
        <source>All rulership systems</source>
        <translation>Все системы управителей</translation>
    </message>
    <message>
        <source>Ticks Exoteric (Modern), Esoteric and Hierarchical</source>
        <translation>Отмечает Экзотерический (совр.), Эзотерический и Иерархический</translation>
    </message>
    <message>
        <source>All</source>
        <comment>rulership systems</comment>
        <translation>Все</translation>
    </message>
    <message>
        <source>None of the rulership systems</source>
        <translation>Ни одной системы управителей</translation>
    </message>
    <message>
        <source>None</source>
        <comment>rulership systems</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>Key...</source>
        <translation>Легенда...</translation>
    </message>
    <message>
        <source>Decanate Rulerships</source>
        <translation>Управители деканатов</translation>
    </message>
    <message>
        <source> Decanate Rulerships </source>
        <translation> Управители деканатов </translation>
    </message>
    <message>
        <source>Decanate systems</source>
        <translation>Системы деканатов</translation>
    </message>
    <message>
        <source>No item is current; Down goes to the first.</source>
        <translation>Текущего элемента нет; стрелка вниз ведёт к первому.</translation>
    </message>
</context>
<context>
    <name>TKeyBox</name>
    <message>
        <source>Key</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Line colours</source>
        <translation>Цвета линий</translation>
    </message>
    <message>
        <source>Ray colours</source>
        <translation>Цвета лучей</translation>
    </message>
    <message>
        <source>Ray 1</source>
        <translation>Луч 1</translation>
    </message>
    <message>
        <source>Ray 2</source>
        <translation>Луч 2</translation>
    </message>
    <message>
        <source>Ray 3</source>
        <translation>Луч 3</translation>
    </message>
    <message>
        <source>Ray 4</source>
        <translation>Луч 4</translation>
    </message>
    <message>
        <source>Ray 5</source>
        <translation>Луч 5</translation>
    </message>
    <message>
        <source>Ray 6</source>
        <translation>Луч 6</translation>
    </message>
    <message>
        <source>Ray 7</source>
        <translation>Луч 7</translation>
    </message>
    <message>
        <source>Sacred Planet</source>
        <translation>Священная планета</translation>
    </message>
    <message>
        <source>Non-sacred Planet</source>
        <translation>Несвященная планета</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour bar of the Key, spoken: its caption, then its colour: &quot;Ray 1, red&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>name upright</source>
        <translation>название прямым шрифтом</translation>
    </message>
    <message>
        <source>name in italics</source>
        <translation>название курсивом</translation>
    </message>
    <message>
        <source>%1 Rulerships</source>
        <extracomment>The Key&apos;s caption beside a rulership system&apos;s line colour, one short line: &quot;Esoteric Rulerships&quot;. %1 is one system&apos;s name.</extracomment>
        <translation>Управители по системе «%1»</translation>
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
            <numerusform>Отмечены все %n знак.</numerusform>
            <numerusform>Отмечены все %n знака.</numerusform>
            <numerusform>Отмечены все %n знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n signs unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n знака.</numerusform>
            <numerusform>Снята отметка со всех %n знаков.</numerusform>
            <numerusform>Снята отметка со всех %n знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs ticked.</source>
        <translation>
            <numerusform>Отмечен %n знак.</numerusform>
            <numerusform>Отмечены %n знака.</numerusform>
            <numerusform>Отмечено %n знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signs unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n знака.</numerusform>
            <numerusform>Снята отметка с %n знаков.</numerusform>
            <numerusform>Снята отметка с %n знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets ticked.</source>
        <translation>
            <numerusform>Отмечены все %n планета.</numerusform>
            <numerusform>Отмечены все %n планеты.</numerusform>
            <numerusform>Отмечены все %n планет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n planets unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n планеты.</numerusform>
            <numerusform>Снята отметка со всех %n планет.</numerusform>
            <numerusform>Снята отметка со всех %n планет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets ticked.</source>
        <translation>
            <numerusform>Отмечена %n планета.</numerusform>
            <numerusform>Отмечены %n планеты.</numerusform>
            <numerusform>Отмечено %n планет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n planets unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n планеты.</numerusform>
            <numerusform>Снята отметка с %n планет.</numerusform>
            <numerusform>Снята отметка с %n планет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes ticked.</source>
        <translation>
            <numerusform>Отмечены все %n крест.</numerusform>
            <numerusform>Отмечены все %n креста.</numerusform>
            <numerusform>Отмечены все %n крестов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n modes unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n креста.</numerusform>
            <numerusform>Снята отметка со всех %n крестов.</numerusform>
            <numerusform>Снята отметка со всех %n крестов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes ticked.</source>
        <translation>
            <numerusform>Отмечен %n крест.</numerusform>
            <numerusform>Отмечены %n креста.</numerusform>
            <numerusform>Отмечено %n крестов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n modes unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n креста.</numerusform>
            <numerusform>Снята отметка с %n крестов.</numerusform>
            <numerusform>Снята отметка с %n крестов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements ticked.</source>
        <translation>
            <numerusform>Отмечены все %n стихия.</numerusform>
            <numerusform>Отмечены все %n стихии.</numerusform>
            <numerusform>Отмечены все %n стихий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n elements unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n стихии.</numerusform>
            <numerusform>Снята отметка со всех %n стихий.</numerusform>
            <numerusform>Снята отметка со всех %n стихий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements ticked.</source>
        <translation>
            <numerusform>Отмечена %n стихия.</numerusform>
            <numerusform>Отмечены %n стихии.</numerusform>
            <numerusform>Отмечено %n стихий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n elements unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n стихии.</numerusform>
            <numerusform>Снята отметка с %n стихий.</numerusform>
            <numerusform>Снята отметка с %n стихий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Отмечены все %n система управителей знаков.</numerusform>
            <numerusform>Отмечены все %n системы управителей знаков.</numerusform>
            <numerusform>Отмечены все %n систем управителей знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n системы управителей знаков.</numerusform>
            <numerusform>Снята отметка со всех %n систем управителей знаков.</numerusform>
            <numerusform>Снята отметка со всех %n систем управителей знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems ticked.</source>
        <translation>
            <numerusform>Отмечена %n система управителей знаков.</numerusform>
            <numerusform>Отмечены %n системы управителей знаков.</numerusform>
            <numerusform>Отмечено %n систем управителей знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sign rulership systems unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n системы управителей знаков.</numerusform>
            <numerusform>Снята отметка с %n систем управителей знаков.</numerusform>
            <numerusform>Снята отметка с %n систем управителей знаков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems ticked.</source>
        <translation>
            <numerusform>Отмечены все %n система деканатов.</numerusform>
            <numerusform>Отмечены все %n системы деканатов.</numerusform>
            <numerusform>Отмечены все %n систем деканатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n decanate systems unticked.</source>
        <translation>
            <numerusform>Снята отметка со всех %n системы деканатов.</numerusform>
            <numerusform>Снята отметка со всех %n систем деканатов.</numerusform>
            <numerusform>Снята отметка со всех %n систем деканатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems ticked.</source>
        <translation>
            <numerusform>Отмечена %n система деканатов.</numerusform>
            <numerusform>Отмечены %n системы деканатов.</numerusform>
            <numerusform>Отмечено %n систем деканатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decanate systems unticked.</source>
        <translation>
            <numerusform>Снята отметка с %n системы деканатов.</numerusform>
            <numerusform>Снята отметка с %n систем деканатов.</numerusform>
            <numerusform>Снята отметка с %n систем деканатов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked.</source>
        <extracomment>Up to three items of a list, named, that the action ticked, said to a screen reader as a sentence of its own: &quot;Aries and Leo ticked.&quot; %1 is one to three names joined by &quot;and&quot;, so a form that does not agree with their number or gender reads best.</extracomment>
        <translation>Отмечено: %1.</translation>
    </message>
    <message>
        <source>%1 unticked.</source>
        <translation>Снята отметка: %1.</translation>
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
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a list of choices: &quot;Scorpio or Sagittarius&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
</context>
</TS>
